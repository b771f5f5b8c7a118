/*
 * Manages buyers in export.dbf through the shared AddressRows helper. Long mail and web addresses
 * are kept in memo rows keyed by the buyer ID plus the suffix "am" or "ah". Buyers are looked up
 * by ID or by designation. add reuses an existing buyer with the same trimmed designation and
 * returns that buyer's ID. Reading a buyer fills the plain columns first and then takes mail and
 * web from the memos. Deleting drops the memos before the row. The text helpers format a buyer's
 * name and address as lines, plain text or HTML.
 */
#include "AbnehmerRecords.h"

#include "ADRESSE_.h"
#include "AddressRows.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
// Built once on first use and shared by every call.
const AddressRows::MemoSuffixes &suffixes()
{
    static const AddressRows::MemoSuffixes memos{QStringLiteral("am"), QStringLiteral("ah")};
    return memos;
}
} // namespace

AbnehmerRecords::AbnehmerRecords(StoreCore &core, AddressRows &addresses) : m_core(core), m_addresses(addresses)
{
}

bool AbnehmerRecords::hasName(const QString &designation)
{
    return m_core.hasKey(Id::Export, tag::BEZ, col::BEZ, designation);
}

QString AbnehmerRecords::add(const ADRESSE_ &buyer, bool designationOnly)
{
    // The designation is stored trimmed, so blanks around it must not make a second buyer.
    if (hasName(buyer.bez.trimmed()))
        return idByName(buyer.bez.trimmed());
    // The extra writer sets only the designation, trimmed, and only when it is not null;
    // appendWithMemos writes everything else.
    return m_addresses.appendWithMemos(store::IdCounter::Abnehmer, buyer, designationOnly, suffixes(),
                                       [&](rows::FieldWriter &w) {
                                           if (!buyer.bez.isNull())
                                               w.text(col::BEZ, buyer.bez.trimmed());
                                       });
}

void AbnehmerRecords::mod(const ADRESSE_ &buyer)
{
    // No columns are written beyond those overwriteWithMemos writes itself.
    m_addresses.overwriteWithMemos(Id::Export, buyer, suffixes(), [](rows::FieldWriter &) {});
}

bool AbnehmerRecords::del(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Export, tag::ID, col::ID, id);
    if (!row)
        return false;
    // The row is deleted by its stored, padded ID, while dropMemos builds the memo keys from the
    // trimmed form.
    const QString stored = rows::stored(*row, col::ID);
    m_addresses.dropMemos(stored, suffixes());
    return m_core.dropKeyRow(Id::Export, tag::ID, col::ID, stored, true);
}

ADRESSE_ AbnehmerRecords::get(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Export, tag::ID, col::ID, id);
    // An unknown ID gives an address of empty texts whose ID and designation are empty too.
    return row ? fromRow(*row) : AddressRows::emptyAddress(QString(), QString());
}

ADRESSE_ AbnehmerRecords::getByName(const QString &designation)
{
    const xbase::Table *row = nullptr;
    // byName reports the row it found, so memos are read only for a buyer that exists.
    ADRESSE_ buyer = m_addresses.byName(Id::Export, designation, &row);
    if (row)
        m_addresses.readWithMemos(*row, buyer, suffixes());
    return buyer;
}

ADRESSE_ AbnehmerRecords::fromRow(const xbase::Table &row)
{
    ADRESSE_ buyer = AddressRows::address(row);
    buyer.id = rows::stored(row, col::ID);
    m_addresses.readWithMemos(row, buyer, suffixes());
    return buyer;
}

QString AbnehmerRecords::name(const QString &id)
{
    return m_addresses.name(Id::Export, id);
}

QString AbnehmerRecords::idByName(const QString &designation)
{
    return m_addresses.idByName(Id::Export, designation, true);
}

QList<ADRESSE_> AbnehmerRecords::list()
{
    QList<ADRESSE_> buyers;
    m_addresses.forEachByTag(Id::Export, tag::BEZ,
                             [&](xbase::Table &row) { buyers.append(AddressRows::listed(fromRow(row))); });
    return buyers;
}

QStringList AbnehmerRecords::names()
{
    // Buyers with an empty designation are left out.
    return m_addresses.names(Id::Export, tag::BEZ, AddressRows::Names::NonEmpty);
}

NAMEIDLISTEN_ AbnehmerRecords::nameIds()
{
    return m_addresses.nameIds(Id::Export, tag::BEZ);
}

QStringList AbnehmerRecords::addressLines(const QString &designation)
{
    // An unknown designation gives an empty list. Otherwise there are eight lines: the first joins
    // salutation, first name and last name, and the third joins postcode and town.
    if (!hasName(designation))
        return {};
    const ADRESSE_ b = getByName(designation);
    return {tr("%1 %2 %3").arg(b.anrede, b.vorname, b.nachname), b.strasse, tr("%1 %2").arg(b.plz, b.ort),
            b.telp, b.teld, b.fax, b.mail, b.http};
}

QString AbnehmerRecords::addressText(const QString &id, bool html)
{
    const xbase::Table *row = m_core.findKey(Id::Export, tag::ID, col::ID, id);
    // An unknown ID gives an empty, non-null string.
    if (!row)
        return QStringLiteral("");
    const ADRESSE_ b = AddressRows::address(*row);
    return AddressRows::block(AddressRows::displayName(b.vorname, b.nachname, b.bez), b.strasse, b.plz, b.ort, html);
}

QStringList AbnehmerRecords::nameAddress(const QString &id, bool html)
{
    const xbase::Table *row = m_core.findKey(Id::Export, tag::ID, col::ID, id);
    if (!row)
        return {QStringLiteral(""), QStringLiteral("")};
    const ADRESSE_ b = AddressRows::address(*row);
    const QString unknown = tr("unbekannt");
    // displayName falls back to the designation when both names are blank; "unbekannt" covers a
    // buyer who has neither.
    QString name = AddressRows::displayName(b.vorname, b.nachname, b.bez);
    if (name.isEmpty())
        name = unknown;
    const auto shown = [html](const QString &value) { return html ? value.toHtmlEscaped() : value; };
    QString lines;
    if (!b.strasse.isEmpty())
        lines += (html ? QStringLiteral("<tr><td>%1</td></tr>") : QStringLiteral("%1\n")).arg(shown(b.strasse));
    if (!b.ort.isEmpty())
        lines += (html ? QStringLiteral("<tr><td>%1 %2</td></tr>") : QStringLiteral("%1 %2\n")).arg(shown(b.plz), shown(b.ort));
    // The table wrapper is added only around at least one line, so an address without street and
    // town stays empty and becomes "unbekannt" below.
    if (html && !lines.isEmpty())
        lines = QStringLiteral("<table>") + lines + QStringLiteral("</table>");
    if (lines.trimmed().isEmpty())
        lines = unknown;
    // The result is always two entries: the name, then the address lines.
    return {name, lines};
}
