/*
 * Looks foreign animals up by key, name, birth and breeder in Genealani, and collects possible
 * duplicates of an import line among foreign and stock animals. Reads go through gotoKey or a walk
 * with forEachRow or forEachKeyRow, and breeder matches go through getHerkunft. getFremdtier's
 * "nf" id is the not-found test used here.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"
#include "DatePicture.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
const QString NameField = QStringLiteral("NAME");
const QString SexField = QStringLiteral("SEX");
const QString ClanField = QStringLiteral("CLAN");
// Foreign animals match an imported breeder on the start of the kennel name
// only; stock animals on the whole name.
constexpr int ForeignClanLength = 29;

// Cuts to ForeignClanLength and only then simplifies, so spaces left at the cut are dropped.
QString cutClan(const QString &clan)
{
    return clan.left(ForeignClanLength).simplified();
}
} // namespace

FREMDTIER_ ObjectDataStore::getTierAsFremdtier(const QString &key)
{
    // Foreign keys go through getFremdtier, whose "nf" marker becomes a null id, so both branches
    // report a miss with a null id.
    if (key.startsWith(QLatin1Char('u'))) {
        FREMDTIER_ animal = getFremdtier(key);
        if (animal.id == QLatin1String("nf"))
            animal.id = QString();
        return animal;
    }
    // Stock animals are read from the row findStamm gives, with HERKUNFT filling clan, CLAN
    // filling clanName and CODE filling color.
    FREMDTIER_ animal;
    const xbase::Table *row = findStamm(key);
    if (!row)
        return animal;
    const QString birth = QStringLiteral("BIRTH");
    animal.id = rows::text(*row, IdField);
    animal.name = rows::text(*row, NameField);
    animal.clanName = rows::text(*row, ClanField);
    animal.sex = rows::text(*row, SexField);
    animal.birthText = rows::dateText(*row, birth, datePicture());
    animal.birth = animal.birthText.isEmpty() ? QDate() : rows::date(*row, birth);
    animal.clan = rows::text(*row, QStringLiteral("HERKUNFT"));
    animal.color = rows::text(*row, QStringLiteral("CODE"));
    return animal;
}

ABSTAMMUNG_ ObjectDataStore::getFremdtierAbstammungRecord(const QString &key)
{
    ABSTAMMUNG_ record;
    xbase::Table *foreign = table(Id::Genealani);
    if (!foreign || !rows::gotoKey(*foreign, IdTag, IdField, key))
        return record;
    const xbase::Table &row = *foreign;
    record.id = rows::text(row, IdField);
    record.name = rows::text(row, NameField);
    record.sex = rows::text(row, SexField);
    record.mother = rows::text(row, QStringLiteral("MID"));
    record.father = rows::text(row, QStringLiteral("PID"));
    record.birthText = rows::dateText(row, QStringLiteral("GEB"), datePicture());
    // The raw stored CLAN is the key for the origin lookup.
    const QString breeder = rows::stored(row, ClanField);
    record.origin = getHerkunft(breeder).bez;
    record.colorNames = getFremdtierColor(key).namesText;
    return record;
}

// An absent key lists nothing: its null name would match every unnamed animal.
QStringList ObjectDataStore::getFremdtierIdsSameName(const QString &key)
{
    QStringList ids;
    const FREMDTIER_ animal = getFremdtier(key);
    if (animal.id == QLatin1String("nf"))
        return ids;
    // Each row's NAME is compared with the simplified name, so the key itself is listed too when
    // its stored name is already simplified, as addFremdtier and modFremdtier store it.
    const QString name = animal.name.simplified();
    forEachRow(Id::Genealani, [&](xbase::Table &row) {
        if (rows::text(row, NameField) == name)
            ids.append(rows::stored(row, IdField));
    });
    return ids;
}

QString ObjectDataStore::findFremdtierByNameGeb(const FREMDTIER_ &animal)
{
    // Without both a birth text and a sex there is no match.
    if (animal.birthText.isNull() || animal.sex.isNull())
        return QString();
    const QString picture = datePicture();
    const QString birth = animal.birthText.simplified();
    QString found;
    forEachKeyRow(Id::Genealani, QStringLiteral("NAME TAG"), NameField, animal.name, [&](xbase::Table &row) {
        // After the first match, later rows with the same name are skipped, so the first in index
        // order wins.
        if (!found.isNull())
            return;
        // The raw GEB value is put into the current date picture so it can be compared as text
        // with the simplified birth.
        const QString stored = DatePicture::format(row.raw(row.fieldIndex(QStringLiteral("GEB"))), picture);
        if (stored.simplified() == birth && rows::text(row, SexField) == animal.sex)
            found = rows::stored(row, IdField);
    });
    return found;
}

QStringList ObjectDataStore::getFremdtierIdsByHerkunft(const QString &herkunft)
{
    QStringList ids;
    forEachRow(Id::Genealani, [&](xbase::Table &row) {
        // A row matches when its CLAN or its CODE equals rows::fitKey of herkunft for that field's
        // width. A row that matches both is still listed once.
        const bool bred = rows::stored(row, ClanField) == rows::fitKey(herkunft, rows::fieldWidth(row, ClanField));
        const QString owner = QStringLiteral("CODE");
        const bool owned = rows::stored(row, owner) == rows::fitKey(herkunft, rows::fieldWidth(row, owner));
        if (bred || owned)
            ids.append(rows::stored(row, IdField));
    });
    return ids;
}

QStringList ObjectDataStore::findFremdtierDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    // Name and sex come from texts[1] and texts[13], so row.texts must have at least 14 entries.
    const QString name = row.texts[1];
    const QString sex = row.texts[13];
    const QString clan = cutClan(breeder.clan);
    struct Candidate
    {
        QString id;
        QString clan;
    };
    QList<Candidate> candidates;
    xbase::Table *foreign = table(Id::Genealani);
    if (!foreign)
        return {};
    foreign->selectTag(foreign->tagIndex(QStringLiteral("NAME TAG")));
    // Candidates are collected in a first pass, and their origins are looked up only after the
    // walk has ended.
    forEachRow(Id::Genealani, [&](xbase::Table &r) {
        if (rows::text(r, NameField) == name && rows::text(r, SexField) == sex)
            candidates.append({rows::text(r, IdField), rows::stored(r, ClanField)});
    });
    QStringList pairs;
    for (const Candidate &candidate : candidates) {
        const HERKUNFT_ origin = getHerkunft(candidate.clan);
        if (cutClan(origin.clan) != clan)
            continue;
        // A breeder missing from the origins keeps the key as the row stores it.
        const xbase::Table *origins = table(Id::Origin);
        const bool known = origins && rows::hasKey(*origins, IdTag, IdField, candidate.clan);
        // The result is flat, with id then breeder for each match, as in [u1, b1, u4, b2].
        pairs << candidate.id << (known ? origin.id.simplified() : candidate.clan);
    }
    return pairs;
}

QStringList ObjectDataStore::findStammDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    const QString name = row.texts[1];
    const QString sex = row.texts[13];
    const QString clan = breeder.clan.simplified();
    QStringList pairs;
    QList<std::pair<QString, QString>> candidates; // key and stored origin
    // Stock animals match on name and sex, then on the whole simplified clan of their origin. Each
    // id is paired with its simplified HERKUNFT.
    forEachRow(Id::Basis, [&](xbase::Table &r) {
        if (rows::text(r, NameField) == name && rows::text(r, SexField) == sex)
            candidates.append({rows::text(r, IdField), rows::stored(r, QStringLiteral("HERKUNFT"))});
    });
    for (const auto &[id, herkunft] : candidates) {
        if (getHerkunft(herkunft).clan.simplified() == clan)
            pairs << id << herkunft.simplified();
    }
    return pairs;
}
