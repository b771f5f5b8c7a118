/*
 * Reads and writes origin records in the Origin table and the address memos in the AddressAdd
 * table. Those memos hold mail and web addresses longer than their 30-character columns.
 * addHerkunft stores "-1" in such a column and writes the full text to a memo keyed by the trimmed
 * origin key plus "hm" or "hh"; getHerkunft resolves the marker back through getAdressMemo. An
 * origin whose designation contains "my breeding" takes its name, address and clan from the owner
 * settings and the CLAN_MAN info entry instead of its row. Each lookup positions a table with
 * gotoKey, and the reads and writes that follow act on that current row.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"
#include "ProgramSettings.h"

using Id = ObjectDataStore::TableId;

namespace {
// Longer mail and web addresses live in the address memos; the column then holds "-1".
constexpr int AddressColumnLength = 30;
const QString MemoMarker = QStringLiteral("-1");
} // namespace

// Finds the origin through the "BEZ TAG" index. Returns an empty string when the table is missing
// or no row has that designation.
QString ObjectDataStore::getHerkunftIdByName(const QString &designation)
{
    xbase::Table *origins = table(Id::Origin);
    if (!origins || !rows::gotoKey(*origins, QStringLiteral("BEZ TAG"), QStringLiteral("BEZ"), designation))
        return QString();
    return rows::stored(*origins, QStringLiteral("ID"));
}

// Returns the new key, or an empty string when appendWithNewKey gives none. When designationOnly
// is set, only BEZ and CLAN are written and no memos are made.
QString ObjectDataStore::addHerkunft(const HERKUNFT_ &origin, bool designationOnly)
{
    // Example: a 31-character mail address puts "-1" in MAIL, while a 30-character one is stored
    // as is.
    auto addressColumn = [](const QString &text) { return text.size() > AddressColumnLength ? MemoMarker : text; };
    const auto key = appendWithNewKey(IdCounter::Herkunft, [&](rows::FieldWriter &w) {
        // Null members are skipped, but an empty non-null string is still written.
        if (!origin.bez.isNull())
            w.text(QStringLiteral("BEZ"), origin.bez.trimmed());
        if (!origin.clan.isNull())
            w.text(QStringLiteral("CLAN"), origin.clan);
        if (designationOnly)
            return;
        // Pairs each column name with its member, so the nine plain fields share one null check.
        const std::pair<const char *, const QString *> plain[] = {
            {"ANREDE", &origin.anrede}, {"VORNAME", &origin.vorname}, {"NACHNAME", &origin.nachname},
            {"STRASSE", &origin.strasse}, {"PLZ", &origin.plz}, {"ORT", &origin.ort},
            {"TELP", &origin.telp}, {"TELD", &origin.teld}, {"FAX", &origin.fax}};
        for (const auto &[field, value] : plain) {
            if (!value->isNull())
                w.text(QString::fromLatin1(field), *value);
        }
        if (!origin.mail.isNull())
            w.text(QStringLiteral("MAIL"), addressColumn(origin.mail));
        if (!origin.http.isNull())
            w.text(QStringLiteral("HTTP"), addressColumn(origin.http));
        if (!origin.bem.isNull())
            w.memo(QStringLiteral("BEM"), origin.bem);
    });
    // Without a key, no memos are written either.
    if (!key)
        return QString();
    // Uses the same length test as addressColumn, so a memo is written exactly when its column got
    // "-1". Example: key " 42" gives memo keys "42hm" and "42hh".
    if (!designationOnly) {
        const QString owner = key->trimmed();
        if (!origin.mail.isNull() && origin.mail.size() > AddressColumnLength)
            addAdressMemo(owner + QStringLiteral("hm"), origin.mail);
        if (!origin.http.isNull() && origin.http.size() > AddressColumnLength)
            addAdressMemo(owner + QStringLiteral("hh"), origin.http);
    }
    return *key;
}

// If a memo with this key already exists, it is updated rather than appended a second time.
void ObjectDataStore::addAdressMemo(const QString &key, const QString &text)
{
    xbase::Table *memos = table(Id::AddressAdd);
    if (!memos)
        return;
    // add and modify hand over to each other only on the opposite lookup result, so they cannot
    // loop while gotoKey answers the same for the same key.
    if (rows::gotoKey(*memos, QStringLiteral("ID TAG"), QStringLiteral("ID"), key))
        return modAdressMemo(key, text);
    appendRow(Id::AddressAdd, [&](rows::FieldWriter &w) {
        w.text(QStringLiteral("ID"), key);
        // With null text, the row still gets its ID but no ADDR memo.
        if (!text.isNull())
            w.memo(QStringLiteral("ADDR"), text);
    });
}

void ObjectDataStore::modAdressMemo(const QString &key, const QString &text)
{
    xbase::Table *memos = table(Id::AddressAdd);
    if (!memos)
        return;
    // A missing row is created through addAdressMemo, so modifying an unknown key still stores the
    // text.
    if (!rows::gotoKey(*memos, QStringLiteral("ID TAG"), QStringLiteral("ID"), key))
        return addAdressMemo(key, text);
    // Null text leaves the existing memo untouched.
    if (!text.isNull())
        writeRow(Id::AddressAdd, [&](rows::FieldWriter &w) { w.memo(QStringLiteral("ADDR"), text); });
}

// When the table or key is missing, the result carries key as its id and an empty, non-null string
// in every other field.
HERKUNFT_ ObjectDataStore::getHerkunft(const QString &key)
{
    const QString empty = QStringLiteral("");
    HERKUNFT_ origin{key, empty, empty, empty, empty, empty, empty, empty, empty,
                     empty, empty, empty, empty, empty, empty, empty};
    xbase::Table *origins = table(Id::Origin);
    if (!origins || !rows::gotoKey(*origins, QStringLiteral("ID TAG"), QStringLiteral("ID"), key))
        return origin;
    const xbase::Table &row = *origins;
    auto column = [&row](const char *field) { return rows::text(row, QString::fromLatin1(field)); };
    origin.bez = column("BEZ");
    origin.anrede = column("ANREDE");
    // For the own breeding, id is read again from the row and vorname is cleared.
    if (origin.bez.contains(QStringLiteral("my breeding"))) {
        // The own breeding keeps no address of its own: it is the owner's.
        const ProgramSettings &settings = ProgramSettings::instance();
        origin.id = column("ID");
        origin.vorname = empty;
        origin.nachname = settings.readOwnerString(SettingId::OwnerName);
        origin.strasse = settings.readOwnerString(SettingId::OwnerStreet);
        origin.plz = settings.readOwnerString(SettingId::OwnerPostcode);
        origin.ort = settings.readOwnerString(SettingId::OwnerTown);
        origin.clan = getInfo(QStringLiteral("CLAN_MAN"));
    } else {
        origin.vorname = column("VORNAME");
        origin.nachname = column("NACHNAME");
        origin.strasse = column("STRASSE");
        origin.plz = column("PLZ");
        origin.ort = column("ORT");
        origin.clan = column("CLAN");
    }
    origin.telp = column("TELP");
    origin.teld = column("TELD");
    origin.fax = column("FAX");
    origin.bem = rows::memo(row, QStringLiteral("BEM")).simplified();
    // owner is the key passed in, unless the own-breeding branch read id again from the row.
    const QString owner = origin.id.trimmed();
    origin.mail = column("MAIL");
    origin.http = column("HTTP");
    // getAdressMemo yields an empty string when the memo row is missing, so an unresolved marker
    // never reaches the caller.
    if (origin.mail == MemoMarker)
        origin.mail = getAdressMemo(owner + QStringLiteral("hm"));
    if (origin.http == MemoMarker)
        origin.http = getAdressMemo(owner + QStringLiteral("hh"));
    // Example: with vorname and nachname both empty, the result " " trims to empty, so bez is
    // shown instead.
    origin.displayName = origin.vorname + QLatin1Char(' ') + origin.nachname;
    if (origin.displayName.trimmed().isEmpty())
        origin.displayName = origin.bez;
    return origin;
}

// Makes the same own-breeding choice as getHerkunft, without reading the rest of the row.
QString ObjectDataStore::getHerkunftClan(const QString &key)
{
    xbase::Table *origins = table(Id::Origin);
    if (!origins || !rows::gotoKey(*origins, QStringLiteral("ID TAG"), QStringLiteral("ID"), key))
        return QString();
    if (rows::stored(*origins, QStringLiteral("BEZ")).contains(QStringLiteral("my breeding")))
        return getInfo(QStringLiteral("CLAN_MAN"));
    return rows::text(*origins, QStringLiteral("CLAN"));
}

QString ObjectDataStore::getAdressMemo(const QString &key)
{
    xbase::Table *memos = table(Id::AddressAdd);
    if (!memos || !rows::gotoKey(*memos, QStringLiteral("ID TAG"), QStringLiteral("ID"), key))
        return QStringLiteral("");
    const QString text = rows::memo(*memos, QStringLiteral("ADDR")).simplified();
    return text.isNull() ? QStringLiteral("") : text;
}
