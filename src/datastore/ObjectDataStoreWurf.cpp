/*
 * Creates, reads, changes and deletes litters in the Litter table, which is keyed by ID and
 * indexed by mother (MID) and father (PID). It also finds litters by parent, by pair and by year.
 * Lookups go through gotoKey or forEachKeyRow on those tags. Deletion marks litter rows and,
 * through dropYoungOfWurf, their young in Litanim, then packs every touched table once at the end.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"
#include "WURF_.h"
#include "DatePicture.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString MotherTag = QStringLiteral("MID TAG");
const QString FatherTag = QStringLiteral("PID TAG");
const QString IdField = QStringLiteral("ID");
const QString MotherField = QStringLiteral("MID");
const QString FatherField = QStringLiteral("PID");
const QString DateField = QStringLiteral("DATE");
// This is the column of an animal's record that getStammField returns as its sex text.
constexpr int SexCode = 4;

int storedYear(const xbase::Table &row)
{
    // The year is the first four stored characters of the date, read as a number.
    return static_cast<int>(rows::number(rows::stored(row, DateField).left(4)));
}
} // namespace

bool ObjectDataStore::hasWurfId(const QString &id)
{
    const xbase::Table *litters = table(Id::Litter);
    return litters && rows::hasKey(*litters, IdTag, IdField, id);
}

QString ObjectDataStore::addWurf(const WURF_ &litter)
{
    // appendWithNewKey draws the next number from the Wurf counter. An empty string comes back
    // when no key was produced.
    const auto key = appendWithNewKey(IdCounter::Wurf, [&](rows::FieldWriter &w) {
        w.text(MotherField, litter.mother);
        // A null father leaves PID unwritten, so a litter may have no father.
        if (!litter.father.isNull())
            w.text(FatherField, litter.father);
        // The date text is parsed with the current date picture, and the species is set to
        // getDefaultSpecies.
        w.date(DateField, litter.dateText, datePicture()).text(QStringLiteral("ART"), getDefaultSpecies());
    });
    return key ? *key : QString();
}

void ObjectDataStore::modWurf(const WURF_ &litter)
{
    xbase::Table *litters = table(Id::Litter);
    if (!litters || !rows::gotoKey(*litters, IdTag, IdField, litter.id))
        return;
    // Unlike addWurf, this always writes PID and leaves ART as it was.
    writeRow(Id::Litter, [&](rows::FieldWriter &w) {
        w.text(MotherField, litter.mother).text(FatherField, litter.father).date(DateField, litter.dateText,
                                                                                 datePicture());
    });
}

WURF_ ObjectDataStore::getWurf(const QString &id)
{
    WURF_ litter;
    xbase::Table *litters = table(Id::Litter);
    if (!litters || !rows::gotoKey(*litters, IdTag, IdField, id))
        return litter;
    const QByteArray stored = litters->raw(litters->fieldIndex(DateField));
    const QDate date = DatePicture::toDate(stored);
    litter.id = rows::text(*litters, IdField);
    litter.mother = rows::text(*litters, MotherField);
    litter.father = rows::text(*litters, FatherField);
    // The text form is rebuilt from the stored date with the date picture. julianDay is 0 when the
    // stored date gives no valid date.
    litter.dateText = DatePicture::format(stored, datePicture()).simplified();
    litter.species = getSpeciesText(rows::stored(*litters, QStringLiteral("ART")));
    litter.julianDay = date.isValid() ? static_cast<int>(date.toJulianDay()) : 0;
    return litter;
}

QStringList ObjectDataStore::getWurfIds(const QString &animal, bool asFather)
{
    QStringList ids;
    forEachKeyRow(Id::Litter, asFather ? FatherTag : MotherTag, asFather ? FatherField : MotherField, animal,
                  [&](xbase::Table &row) { ids.append(rows::stored(row, IdField)); });
    return ids;
}

QStringList ObjectDataStore::getWurfIdsOfStamm(const QString &animal)
{
    const QString sex = getStammField(animal, SexCode);
    // Any animal whose sex does not start with the translated w, including an empty sex, is looked
    // up as a father.
    const bool female = !sex.isEmpty() && sex.at(0) == tr("w").at(0);
    return getWurfIds(animal, !female);
}

QStringList ObjectDataStore::getWurfIdsOfPaar(const QString &mother, const QString &father)
{
    QStringList ids;
    // The stored PID is blank-padded to seven characters, so the given father is padded the same
    // way before comparing.
    const QString padded = rows::fitKey(father, 7);
    forEachKeyRow(Id::Litter, MotherTag, MotherField, mother, [&](xbase::Table &row) {
        if (rows::stored(row, FatherField) == padded)
            ids.append(rows::stored(row, IdField));
    });
    return ids;
}

QDate ObjectDataStore::getLastWurfDate(const QString &mother)
{
    // Comparing bytes orders stored dates by date. When the mother has no litter, the start value
    // becomes 1900-01-01.
    QByteArray latest("19000101");
    forEachKeyRow(Id::Litter, MotherTag, MotherField, mother, [&](xbase::Table &row) {
        const QByteArray stored = row.raw(row.fieldIndex(DateField));
        if (stored > latest) // a blank date sorts below every digit
            latest = stored;
    });
    return DatePicture::toDate(latest);
}

QList<int> ObjectDataStore::getWurfJahre(const QString &mother)
{
    QList<int> years;
    auto collect = [&](xbase::Table &row) {
        const int year = storedYear(row);
        // Each year is kept once, in the order first met, not sorted. An empty mother collects
        // years across all litters.
        if (!years.contains(year))
            years.append(year);
    };
    if (mother.isEmpty())
        forEachRow(Id::Litter, collect);
    else
        forEachKeyRow(Id::Litter, MotherTag, MotherField, mother, collect);
    return years;
}

void ObjectDataStore::delWurf(const QString &id)
{
    // Litanim is always packed, because the young are dropped even when the litter row itself is
    // not found.
    QList<TableId> touched{Id::Litanim};
    xbase::Table *litters = table(Id::Litter);
    if (litters && rows::gotoKey(*litters, IdTag, IdField, id) && markDeleted(Id::Litter))
        touched.append(Id::Litter);
    // The young are dropped by litter ID whether or not the litter row existed.
    dropYoungOfWurf(id, touched);
    packTouched(touched);
}

int ObjectDataStore::delWurfeOfStamm(const QString &animal)
{
    // Here a female is an animal whose sex contains the translated weib, which differs from
    // getWurfIdsOfStamm's first-character test.
    const bool female = getStammField(animal, SexCode).contains(tr("weib"));
    QStringList ids;
    QList<TableId> touched{Id::Litanim};
    forEachKeyRow(Id::Litter, female ? MotherTag : FatherTag, female ? MotherField : FatherField, animal,
                  [&](xbase::Table &row) {
                      const QString id = rows::stored(row, IdField);
                      dropYoungOfWurf(id, touched);
                      // Only litters that were actually marked count toward the result, but their
                      // young are dropped either way.
                      if (markDeleted(Id::Litter))
                          ids.append(id);
                  });
    if (!ids.isEmpty())
        touched.append(Id::Litter);
    // The tables are packed only after the walk over the parent's litters has finished.
    packTouched(touched);
    return static_cast<int>(ids.size());
}

// Marks the litter's young deleted with their reservations and colour rows;
// the caller packs the touched tables once the walk is over.
void ObjectDataStore::dropYoungOfWurf(const QString &wurf, QList<TableId> &touched)
{
    // Every young row whose WID equals the litter is handed to dropYoungRow, which receives the
    // touched list to extend.
    forEachKeyRow(Id::Litanim, QStringLiteral("WID TAG"), QStringLiteral("WID"), wurf,
                  [&](xbase::Table &) { dropYoungRow(false, touched); });
}
