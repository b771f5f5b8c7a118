/*
 * Buyer operations on the export table. Each row is paired with memos, named by the buyer
 * suffixes, that hold long addresses. Lookups go by ID or by the designation tag. Writes go
 * through AddressRows, which also reads and drops the memos, and the display helpers build address
 * lines from the row's columns.
 */
#include "StoreAddresses.h"

#include "ADRESSE_.h"
#include "AddressRows.h"
#include "NAMEIDLISTEN_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
const AddressRows::MemoSuffixes &buyerSuffixes()
{
    // The same two suffixes are passed to every read, write and drop, so the memos stay matched to
    // their row.
    static const AddressRows::MemoSuffixes memos{QStringLiteral("am"), QStringLiteral("ah")};
    return memos;
}
} // namespace

bool StoreAddresses::hasAbnehmerName(const QString &designation)
{
    return m_core.hasKey(Id::Export, tag::BEZ, col::BEZ, designation);
}

QString StoreAddresses::addAbnehmer(const ADRESSE_ &buyer, bool designationOnly)
{
    // The designation is stored trimmed, so blanks around it must not make a second buyer.
    if (hasAbnehmerName(buyer.bez.trimmed()))
        return getAbnehmerIdByName(buyer.bez.trimmed());
    // The extra writer stores the designation trimmed and leaves the column untouched when bez is
    // null.
    return m_addresses.appendWithMemos(store::IdCounter::Abnehmer, buyer, designationOnly, buyerSuffixes(),
                                       [&](rows::FieldWriter &w) {
                                           if (!buyer.bez.isNull())
                                               w.text(col::BEZ, buyer.bez.trimmed());
                                       });
}

void StoreAddresses::modAbnehmer(const ADRESSE_ &buyer)
{
    m_addresses.overwriteWithMemos(Id::Export, buyer, buyerSuffixes(), [](rows::FieldWriter &) {});
}

bool StoreAddresses::delAbnehmer(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Export, tag::ID, col::ID, id);
    if (!row)
        return false;
    // The ID is read back as stored, so the memo names and the key drop use the row's exact text
    // rather than the caller's form.
    const QString stored = rows::stored(*row, col::ID);
    m_addresses.dropMemos(stored, buyerSuffixes());
    return m_core.dropKeyRow(Id::Export, tag::ID, col::ID, stored, true);
}

ADRESSE_ StoreAddresses::getAbnehmer(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Export, tag::ID, col::ID, id);
    return row ? abnehmerFromRow(*row) : AddressRows::emptyAddress(QString(), QString());
}

ADRESSE_ StoreAddresses::getAbnehmerByName(const QString &designation)
{
    const xbase::Table *row = nullptr;
    ADRESSE_ buyer = m_addresses.byName(Id::Export, designation, &row);
    // Memos are read only when byName found a row; otherwise the address stays as byName returned
    // it.
    if (row)
        m_addresses.readWithMemos(*row, buyer, buyerSuffixes());
    return buyer;
}

ADRESSE_ StoreAddresses::abnehmerFromRow(const xbase::Table &row)
{
    ADRESSE_ buyer = AddressRows::address(row);
    buyer.id = rows::stored(row, col::ID);
    m_addresses.readWithMemos(row, buyer, buyerSuffixes());
    return buyer;
}

QString StoreAddresses::getAbnehmerName(const QString &id)
{
    return m_addresses.name(Id::Export, id);
}

QString StoreAddresses::getAbnehmerIdByName(const QString &designation)
{
    return m_addresses.idByName(Id::Export, designation, true);
}

QList<ADRESSE_> StoreAddresses::getAbnehmerList()
{
    QList<ADRESSE_> buyers;
    m_addresses.forEachByTag(Id::Export, tag::BEZ,
                             [&](xbase::Table &row) { buyers.append(AddressRows::listed(abnehmerFromRow(row))); });
    return buyers;
}

QStringList StoreAddresses::getAbnehmerNames()
{
    return m_addresses.names(Id::Export, tag::BEZ, AddressRows::Names::NonEmpty);
}

NAMEIDLISTEN_ StoreAddresses::getAbnehmerNameIds()
{
    return m_addresses.nameIds(Id::Export, tag::BEZ);
}

QStringList StoreAddresses::getAbnehmerAddressLines(const QString &designation)
{
    // An unknown designation gives an empty list rather than eight blank lines.
    if (!hasAbnehmerName(designation))
        return {};
    const ADRESSE_ b = getAbnehmerByName(designation);
    // Eight lines: the salutation with first and last name, the street, the postcode with the
    // town, then the five contact columns in order.
    return {tr("%1 %2 %3").arg(b.anrede, b.vorname, b.nachname), b.strasse, tr("%1 %2").arg(b.plz, b.ort),
            b.telp, b.teld, b.fax, b.mail, b.http};
}

QString StoreAddresses::getAbnehmerAddressText(const QString &id, bool html)
{
    const xbase::Table *row = m_core.findKey(Id::Export, tag::ID, col::ID, id);
    if (!row)
        return QStringLiteral("");
    const ADRESSE_ b = AddressRows::address(*row);
    return AddressRows::block(AddressRows::displayName(b.vorname, b.nachname, b.bez), b.strasse, b.plz, b.ort, html);
}

QStringList StoreAddresses::getAbnehmerNameAddress(const QString &id, bool html)
{
    const xbase::Table *row = m_core.findKey(Id::Export, tag::ID, col::ID, id);
    // A missing buyer gives two empty strings, not the unknown text.
    if (!row)
        return {QStringLiteral(""), QStringLiteral("")};
    const ADRESSE_ b = AddressRows::address(*row);
    const QString unknown = tr("unbekannt");
    QString name = AddressRows::displayName(b.vorname, b.nachname, b.bez);
    if (name.isEmpty())
        name = unknown;
    // In HTML mode each value is escaped before it goes into a table cell.
    const auto shown = [html](const QString &value) { return html ? value.toHtmlEscaped() : value; };
    QString lines;
    if (!b.strasse.isEmpty())
        lines += (html ? QStringLiteral("<tr><td>%1</td></tr>") : QStringLiteral("%1\n")).arg(shown(b.strasse));
    // The town line is added only when a town is set, so a postcode without a town is dropped.
    if (!b.ort.isEmpty())
        lines += (html ? QStringLiteral("<tr><td>%1 %2</td></tr>") : QStringLiteral("%1 %2\n")).arg(shown(b.plz), shown(b.ort));
    if (html && !lines.isEmpty())
        lines = QStringLiteral("<table>") + lines + QStringLiteral("</table>");
    // When neither street nor town gives a line, the address reads as the translated unknown text,
    // just as a missing name does.
    if (lines.trimmed().isEmpty())
        lines = unknown;
    return {name, lines};
}
