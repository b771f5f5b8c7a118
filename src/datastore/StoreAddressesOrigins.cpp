/*
 * Keeps the origin table: finding rows by key or designation, adding, changing and deleting them
 * with their memo texts, and turning a row into a HERKUNFT_, address lines or address text.
 * Lookups go through findKey on the ID or BEZ tag. herkunftFromRow is the one reader shared by
 * getHerkunft, getHerkunftByName and getHerkunftList. A row whose designation holds MyBreeding is
 * read differently: its name, street, postcode and town come from the owner settings and its clan
 * from the store's CLAN_MAN info, not from the row. Deleting an origin drops its Originanim and
 * Herkaddf rows and its memos before the origin row itself.
 */
#include "StoreAddresses.h"

#include "AddressRows.h"
#include "HERKUNFT_.h"
#include "NameOrder.h"
#include "ProgramSettings.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StringTables.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
// One static suffix pair is handed to every append, overwrite, read, long-text write and drop
// below, so an origin's memo texts are always filed and found under the same two suffixes.
const AddressRows::MemoSuffixes &herkunftSuffixes()
{
    static const AddressRows::MemoSuffixes memos{QStringLiteral("hm"), QStringLiteral("hh")};
    return memos;
}

// Result of a missed lookup: only the key or the designation is set, and each of the other
// fourteen fields is an empty, not a null, string.
HERKUNFT_ emptyOrigin(const QString &id, const QString &designation)
{
    const QString e = QStringLiteral("");
    return HERKUNFT_{id, designation, e, e, e, e, e, e, e, e, e, e, e, e, e, e};
}

// Reads one owner value from the program settings; the own-breeding row takes its address from
// these values because it stores none.
QString owner(SettingId key)
{
    return ProgramSettings::instance().readOwnerString(key);
}
} // namespace

// The user's own breeding is an origin like any other; every origin reader relies on its row.
void StoreAddresses::ensureMyBreeding()
{
    // Returns when the origin table is not open or the row already exists, so repeated calls add
    // the row at most once.
    if (!m_core.handle(Id::Origin) || !getHerkunftIdByName(MyBreeding).isNull())
        return;
    HERKUNFT_ origin;
    origin.bez = MyBreeding;
    addHerkunft(origin, true);
}

QString StoreAddresses::getHerkunftIdByName(const QString &designation)
{
    // Returns the ID as stored, or a null string when no designation matches; ensureMyBreeding and
    // getHerkunftNameLike test isNull on it.
    const xbase::Table *row = m_core.findKey(Id::Origin, tag::BEZ, col::BEZ, designation);
    return row ? rows::stored(*row, col::ID) : QString();
}

QString StoreAddresses::getHerkunftNameLike(const QString &designation)
{
    // Surrounding blanks are dropped first, and blank input gives a null string.
    const QString wanted = designation.trimmed();
    if (wanted.isEmpty())
        return QString();
    // An exact match returns the trimmed input itself. Otherwise every row is scanned for a
    // case-insensitive match, so "kennel" finds a row named "Kennel" and returns the name as the
    // row has it.
    if (!getHerkunftIdByName(wanted).isNull())
        return wanted;
    QString found;
    m_core.forEachRow(Id::Origin, [&](xbase::Table &row) {
        const QString name = rows::text(row, col::BEZ);
        // forEachRow visits all rows, so the isNull test keeps the first match and ignores later
        // ones; with no match, found stays null.
        if (found.isNull() && name.compare(wanted, Qt::CaseInsensitive) == 0)
            found = name;
    });
    return found;
}

QString StoreAddresses::addHerkunft(const HERKUNFT_ &origin, bool designationOnly)
{
    // A new key is drawn from the Herkunft counter. The designation is trimmed and written only
    // when not null, and the clan only when set.
    return m_addresses.appendWithMemos(store::IdCounter::Herkunft, origin, designationOnly, herkunftSuffixes(),
                                       [&](rows::FieldWriter &w) {
                                           if (!origin.bez.isNull())
                                               w.text(col::BEZ, origin.bez.trimmed());
                                           w.textIfSet(col::CLAN, origin.clan);
                                       });
}

void StoreAddresses::modHerkunft(const HERKUNFT_ &origin)
{
    // Unlike addHerkunft, the clan is always written, so an empty clan clears the stored one.
    m_addresses.overwriteWithMemos(Id::Origin, origin, herkunftSuffixes(),
                                   [&](rows::FieldWriter &w) { w.text(col::CLAN, origin.clan); });
}

void StoreAddresses::modHerkunftContacts(const HERKUNFT_ &origin)
{
    // Mail and web are written as long texts owned by the trimmed key, and finish is told
    // afterwards whether the row write succeeded.
    AddressLongTexts longTexts(m_addresses);
    const bool written = m_core.writeKeyRow(Id::Origin, tag::ID, col::ID, origin.id, [&](rows::FieldWriter &w) {
        w.textIfSet(col::ORT, origin.ort).textIfSet(col::TELP, origin.telp).textIfSet(col::TELD, origin.teld);
        w.textIfSet(col::FAX, origin.fax);
        const QString owner = origin.id.trimmed();
        longTexts.write(w, owner, col::MAIL, herkunftSuffixes().mail, origin.mail);
        longTexts.write(w, owner, col::HTTP, herkunftSuffixes().web, origin.http);
    });
    longTexts.finish(written);
}

bool StoreAddresses::delHerkunft(const QString &key)
{
    // An unknown key returns false before anything is touched.
    const xbase::Table *row = m_core.findKey(Id::Origin, tag::ID, col::ID, key);
    if (!row)
        return false;
    // The ID as stored, not the caller's key, is matched in the dependent tables and the memos.
    const QString stored = rows::stored(*row, col::ID);
    // Marks every row of a table whose tag key equals the stored ID. The table is packed only when
    // at least one row was marked, and compressMemo is passed on to packTable.
    const auto dropAll = [&](Id table, const QString &tag, const QString &field, bool compressMemo) {
        const int marked = m_core.forEachKeyRow(table, tag, field, stored,
                                                [&](xbase::Table &) { m_core.markDeleted(table); });
        if (marked > 0)
            m_core.packTable(table, compressMemo);
    };
    // Dependent rows and memos go first and the origin row last; the result of that last drop is
    // what the call returns.
    dropAll(Id::Originanim, tag::ID, col::ID, true);
    dropAll(Id::Herkaddf, tag::ID, col::ID, false);
    m_addresses.dropMemos(stored, herkunftSuffixes());
    return m_core.dropKeyRow(Id::Origin, tag::ID, col::ID, stored, true);
}

HERKUNFT_ StoreAddresses::getHerkunft(const QString &key)
{
    // A miss yields emptyOrigin with the key. A hit keeps the caller's key as the id rather than
    // the stored one.
    const xbase::Table *found = m_core.findKey(Id::Origin, tag::ID, col::ID, key);
    if (!found)
        return emptyOrigin(key, QStringLiteral(""));
    return herkunftFromRow(*found, key, rows::text(*found, col::BEZ));
}

HERKUNFT_ StoreAddresses::getHerkunftByName(const QString &designation)
{
    // A miss yields emptyOrigin with the designation. A hit takes the ID as stored.
    const xbase::Table *found = m_core.findKey(Id::Origin, tag::BEZ, col::BEZ, designation);
    if (!found)
        return emptyOrigin(QStringLiteral(""), designation);
    return herkunftFromRow(*found, rows::stored(*found, col::ID), designation);
}

HERKUNFT_ StoreAddresses::herkunftFromRow(const xbase::Table &row, const QString &id, const QString &designation)
{
    HERKUNFT_ origin;
    origin.id = id;
    origin.bez = designation;
    // Address fields and clan come from the row first, and the own-breeding branch may replace
    // them. Memos and displayName are then built from the result, so the own breeding shows the
    // owner's surname.
    AddressRows::read(row, origin);
    origin.clan = rows::text(row, col::CLAN);
    // The test is contains, so any designation that holds MyBreeding counts as the own breeding.
    if (origin.bez.contains(MyBreeding)) {
        // The own breeding keeps no address of its own: it is the owner's.
        origin.id = rows::stored(row, col::ID);
        origin.vorname = QStringLiteral("");
        origin.nachname = owner(SettingId::OwnerName);
        origin.strasse = owner(SettingId::OwnerStreet);
        origin.plz = owner(SettingId::OwnerPostcode);
        origin.ort = owner(SettingId::OwnerTown);
        origin.clan = rows::orEmpty(m_core.info(infokey::CLAN_MAN));
    }
    m_addresses.readWithMemos(row, origin, herkunftSuffixes());
    origin.displayName = AddressRows::displayName(origin.vorname, origin.nachname, origin.bez);
    return origin;
}

QStringList StoreAddresses::getHerkunftAddressLines(const QString &designation)
{
    // No row for the designation gives an empty list. Otherwise there are nine lines in a fixed
    // order: name, street, town, telp, teld, fax, mail, web, clan.
    if (!m_core.findKey(Id::Origin, tag::BEZ, col::BEZ, designation))
        return {};
    const HERKUNFT_ o = getHerkunftByName(designation);
    const bool own = designation.contains(MyBreeding);
    const QString nameLine = own ? tr("%1 %2").arg(o.anrede, o.nachname)
                                 : tr("%1 %2 %3").arg(o.anrede, o.vorname, o.nachname);
    // For the own breeding the town is left out, so postcode "12345" gives "12345 ", with the
    // blank of the format kept.
    const QString townLine = tr("%1 %2").arg(o.plz, own ? QStringLiteral("") : o.ort);
    return {nameLine, o.strasse, townLine, o.telp, o.teld, o.fax, o.mail, o.http, o.clan};
}

QString StoreAddresses::getHerkunftAddressText(const QString &key, bool html)
{
    const xbase::Table *row = m_core.findKey(Id::Origin, tag::ID, col::ID, key);
    // An unknown key gives an empty, not a null, string.
    if (!row)
        return QStringLiteral("");
    const QString bez = rows::text(*row, col::BEZ);
    // Here the designation must equal MyBreeding exactly, unlike the contains test elsewhere. The
    // owner's name, street and postcode fill three lines, and in HTML mode each value is escaped
    // first.
    if (bez == MyBreeding) {
        const QString format = html ? tr("<table><tr><td>%1</td></tr><tr><td>%2</td></tr><tr><td>%3</td></tr></table>")
                                    : tr("%1\n%2\n%3\n");
        const auto shown = [html](const QString &value) { return html ? value.toHtmlEscaped() : value; };
        return format.arg(shown(owner(SettingId::OwnerName)), shown(owner(SettingId::OwnerStreet)),
                          shown(owner(SettingId::OwnerPostcode)));
    }
    const QString name = AddressRows::displayName(rows::text(*row, col::VORNAME), rows::text(*row, col::NACHNAME), bez);
    return AddressRows::block(name, rows::text(*row, col::STRASSE), rows::text(*row, col::PLZ),
                              rows::text(*row, col::ORT), html);
}

QString StoreAddresses::getHerkunftName(const QString &key)
{
    return m_addresses.name(Id::Origin, key);
}

QString StoreAddresses::getHerkunftFullName(const QString &key)
{
    const xbase::Table *row = m_core.findKey(Id::Origin, tag::ID, col::ID, key);
    // An unknown key gives a null string. Otherwise the name is built from the row alone, without
    // the own-breeding override.
    if (!row)
        return QString();
    return AddressRows::displayName(rows::text(*row, col::VORNAME), rows::text(*row, col::NACHNAME),
                                    rows::text(*row, col::BEZ));
}

QString StoreAddresses::getHerkunftClan(const QString &key)
{
    const xbase::Table *row = m_core.findKey(Id::Origin, tag::ID, col::ID, key);
    if (!row)
        return QString();
    // The stored designation is tested, and the own breeding answers with the store's CLAN_MAN
    // info.
    if (rows::stored(*row, col::BEZ).contains(MyBreeding))
        return m_core.info(infokey::CLAN_MAN);
    return rows::text(*row, col::CLAN);
}

QString StoreAddresses::getHerkunftClanByName(const QString &designation)
{
    // This check runs before any lookup, so a designation holding MyBreeding gets the CLAN_MAN
    // info even when no such row exists.
    if (designation.contains(MyBreeding))
        return m_core.info(infokey::CLAN_MAN);
    const xbase::Table *row = m_core.findKey(Id::Origin, tag::BEZ, col::BEZ, designation);
    return row ? rows::text(*row, col::CLAN) : QString();
}

void StoreAddresses::setHerkunftClan(const HERKUNFT_ &origin)
{
    // The row is found by designation, not by key, and the clan is written even when empty.
    m_core.writeKeyRow(Id::Origin, tag::BEZ, col::BEZ, origin.bez,
                       [&](rows::FieldWriter &w) { w.text(col::CLAN, origin.clan); });
}

QStringList StoreAddresses::getHerkunftNames()
{
    QStringList names;
    // Designations are gathered in table order and then sorted by NameOrder.
    m_core.forEachRow(Id::Origin, [&names](xbase::Table &row) { names.append(rows::text(row, col::BEZ)); });
    return NameOrder::sorted(names);
}

QList<HERKUNFT_> StoreAddresses::getHerkunftList()
{
    QList<HERKUNFT_> origins;
    // Rows come in BEZ tag order and pass through herkunftFromRow, so the own breeding shows the
    // owner's data.
    m_addresses.forEachByTag(Id::Origin, tag::BEZ, [&](xbase::Table &row) {
        const HERKUNFT_ origin = herkunftFromRow(row, rows::stored(row, col::ID), rows::text(row, col::BEZ));
        origins.append(AddressRows::listed(origin));
    });
    return origins;
}

QString StoreAddresses::findHerkunftIdByClan(const QString &clan)
{
    // Whitespace is simplified first, and a blank clan gives a null string.
    const QString simple = clan.simplified();
    if (simple.isEmpty())
        return QString();
    QString found;
    m_core.forEachRow(Id::Origin, [&](xbase::Table &row) {
        // The simplified clan is fitted to the CLAN column width and compared with the stored
        // value. The first matching row gives its stored ID.
        if (found.isNull() && rows::stored(row, col::CLAN) == rows::fitKey(simple, rows::fieldWidth(row, col::CLAN)))
            found = rows::stored(row, col::ID);
    });
    return found;
}
