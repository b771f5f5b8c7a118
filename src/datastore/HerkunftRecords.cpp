/*
 * Reads and writes origins, the breeders and sellers in the Origin table. This includes the user's
 * own breeding, a row designated "my breeding" that is created after the table group opens. add
 * appends a row under a key from the Herkunft counter and also keeps the mail and web texts as
 * long texts under memo names derived from that key. get reads them back through the same names
 * and replaces the own breeding's address with the owner settings. The other methods look origins
 * up by designation, key or kennel name, or list the designations.
 */
#include "HerkunftRecords.h"

#include "AddressRows.h"
#include "HERKUNFT_.h"
#include "ProgramSettings.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
QString myBreeding() { return QStringLiteral("my breeding"); }

// The memo names are the trimmed origin key plus "hm" for mail or "hh" for web. add and get must
// build the same name, or the text is not found again.
QString mailMemo(const QString &owner) { return owner + QStringLiteral("hm"); }

QString webMemo(const QString &owner) { return owner + QStringLiteral("hh"); }
} // namespace

HerkunftRecords::HerkunftRecords(StoreCore &core, AddressRows &addresses) : m_core(core), m_addresses(addresses)
{
    // The check waits until the Herkunft group opens, because it needs the Origin table handle.
    m_core.whenOpened(store::TableGroup::Herkunft, [this] { ensureMyBreeding(); });
}

// The user's own breeding is an origin like any other; every origin reader relies on its row.
void HerkunftRecords::ensureMyBreeding()
{
    // Nothing is done without an open table or when a row with that designation exists, so
    // repeated openings never add a second row.
    if (!m_core.handle(Id::Origin) || !idByName(myBreeding()).isNull())
        return;
    HERKUNFT_ origin;
    origin.bez = myBreeding();
    add(origin, true);
}

QString HerkunftRecords::idByName(const QString &designation)
{
    const xbase::Table *row = m_core.findKey(Id::Origin, tag::BEZ, col::BEZ, designation);
    return row ? rows::stored(*row, col::ID) : QString();
}

QString HerkunftRecords::add(const HERKUNFT_ &origin, bool designationOnly)
{
    const auto key = m_core.appendWithNewKey(store::IdCounter::Herkunft, [&](rows::FieldWriter &w) {
        // A null designation is not written; a set one is stored trimmed.
        if (!origin.bez.isNull())
            w.text(col::BEZ, origin.bez.trimmed());
        w.textIfSet(col::CLAN, origin.clan);
        // With designationOnly, only designation and clan are written, and the long texts below
        // are skipped as well.
        if (designationOnly)
            return;
        AddressRows::writeIfSet(w, origin);
        if (!origin.mail.isNull())
            w.text(col::MAIL, AddressRows::columnText(origin.mail));
        if (!origin.http.isNull())
            w.text(col::HTTP, AddressRows::columnText(origin.http));
    });
    // Appending failed: a null key is returned and no long texts are stored.
    if (!key)
        return QString();
    if (!designationOnly) {
        const QString owner = key->trimmed();
        m_addresses.storeLongText(mailMemo(owner), origin.mail);
        m_addresses.storeLongText(webMemo(owner), origin.http);
    }
    return *key;
}

HERKUNFT_ HerkunftRecords::get(const QString &key)
{
    // Every text starts as an empty rather than null string and the ID is the key asked for, so an
    // unknown key returns that key with empty fields.
    const QString empty = QStringLiteral("");
    HERKUNFT_ origin{key,   empty, empty, empty, empty, empty, empty, empty,
                     empty, empty, empty, empty, empty, empty, empty, empty};
    const xbase::Table *found = m_core.findKey(Id::Origin, tag::ID, col::ID, key);
    if (!found)
        return origin;
    const xbase::Table &row = *found;
    AddressRows::read(row, origin);
    origin.bez = rows::text(row, col::BEZ);
    origin.clan = rows::text(row, col::CLAN);
    // The test is contains, not equality: any designation that includes the text counts as the own
    // breeding.
    if (origin.bez.contains(myBreeding())) {
        // The own breeding keeps no address of its own: it is the owner's.
        const ProgramSettings &settings = ProgramSettings::instance();
        // For the own breeding, the ID is read from the row instead of taken from the key passed
        // in.
        origin.id = rows::text(row, col::ID);
        origin.vorname = empty;
        origin.nachname = settings.readOwnerString(SettingId::OwnerName);
        origin.strasse = settings.readOwnerString(SettingId::OwnerStreet);
        origin.plz = settings.readOwnerString(SettingId::OwnerPostcode);
        origin.ort = settings.readOwnerString(SettingId::OwnerTown);
        // The own breeding's kennel name comes from the info table under CLAN_MAN, not from its
        // row.
        origin.clan = m_core.info(infokey::CLAN_MAN);
    }
    const QString owner = origin.id.trimmed();
    origin.mail = m_addresses.longText(row, col::MAIL, mailMemo(owner));
    origin.http = m_addresses.longText(row, col::HTTP, webMemo(owner));
    // First and last name are joined by a blank. When both are empty, the designation is shown
    // instead.
    origin.displayName = origin.vorname + QLatin1Char(' ') + origin.nachname;
    if (origin.displayName.trimmed().isEmpty())
        origin.displayName = origin.bez;
    return origin;
}

QString HerkunftRecords::clan(const QString &key)
{
    const xbase::Table *row = m_core.findKey(Id::Origin, tag::ID, col::ID, key);
    if (!row)
        return QString();
    // The same CLAN_MAN rule as in get applies here, tested on the designation as stored.
    if (rows::stored(*row, col::BEZ).contains(myBreeding()))
        return m_core.info(infokey::CLAN_MAN);
    return rows::text(*row, col::CLAN);
}

QStringList HerkunftRecords::names()
{
    QStringList names;
    m_core.forEachRow(Id::Origin, [&names](xbase::Table &row) { names.append(rows::text(row, col::BEZ)); });
    // The list is sorted; empty and repeated designations are kept.
    names.sort();
    return names;
}

QString HerkunftRecords::idByClan(const QString &clan)
{
    const QString simple = clan.simplified();
    if (simple.isEmpty())
        return QString();
    QString found;
    m_core.forEachRow(Id::Origin, [&](xbase::Table &row) {
        // The simplified clan is passed through rows::fitKey with the column's width before it is
        // compared with the stored value. After the first match, found is no longer null, so later
        // rows in walk order cannot replace it.
        if (found.isNull() && rows::stored(row, col::CLAN) == rows::fitKey(simple, rows::fieldWidth(row, col::CLAN)))
            found = rows::stored(row, col::ID);
    });
    return found;
}
