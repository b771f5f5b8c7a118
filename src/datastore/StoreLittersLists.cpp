/*
 * Turns the young-animal table (Litanim) into key lists, counts, year lists and display texts for
 * one litter, one buyer or the whole table. Lookups by litter or buyer go through
 * m_core.forEachKeyRow with an index tag and the matching key column. Whole-table walks go through
 * forEachRow, several of them after selecting the WID tag. forEachVerfuegbarJungtier holds the
 * test for a young that is still available, and the id and row lists of available young are built
 * on it. Stillbirths are recognised by comparing the cause column with the translated word
 * "Totgeburt".
 */
#include "StoreLitters.h"

#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "ColourTexts.h"
#include "JUNGTIER_.h"
#include "LitterSizeText.h"
#include "SexWords.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "VerfuegbarJungtierRow.h"

#include <algorithm>

using Id = store::TableId;

namespace {
// True when the field reads as empty through rows::text; used to test for an unset stock key or
// cause.
bool blank(const xbase::Table &row, const QString &field) { return rows::text(row, field).isEmpty(); }

// The columns of a young's row as they stand: the buyer key as stored, no
// remark and no colour texts, so that a walk costs no lookups.
JUNGTIER_ plainYoungRow(const xbase::Table &row, const QString &picture)
{
    JUNGTIER_ young;
    // The litter and stock keys are taken as stored, the other text columns through rows::text.
    young.wid = rows::stored(row, col::WID);
    young.tid = rows::text(row, col::TID);
    young.name = rows::text(row, col::NAME);
    young.sex = rows::text(row, col::SEX);
    young.code = rows::text(row, col::CODE);
    young.colorAdd = rows::text(row, col::COLOR_ADD);
    young.ex3 = rows::text(row, col::EX3);
    young.abnehmer = rows::text(row, col::ABNEHMER);
    young.cause = rows::text(row, col::URSACHE);
    young.sid = rows::stored(row, col::SID);
    // Each date is read once and gives both its display text in the date picture and its date
    // value.
    const rows::Day handOver = rows::day(row, col::ABAM, picture);
    const rows::Day death = rows::day(row, col::TODAM, picture);
    const rows::Day birth = rows::day(row, col::GEB, picture);
    young.handOverText = handOver.text;
    young.deathText = death.text;
    young.birthText = birth.text;
    young.handOver = handOver.date;
    young.death = death.date;
    young.birth = birth.date;
    return young;
}
} // namespace

// Keys of every young whose WID column matches the litter key, found through the WID index; a
// litter with no young gives an empty list.
QStringList StoreLitters::getJungtierIds(const QString &wurf)
{
    QStringList ids;
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf,
                         [&](xbase::Table &row) { ids.append(rows::stored(row, col::TID)); });
    return ids;
}

QStringList StoreLitters::getJungtierNummern(const QString &wurf)
{
    QStringList numbers;
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [&](xbase::Table &row) {
        const QString key = rows::text(row, col::TID);
        // Keys that AnimalKey recognises as young are cut down to their young number; any other
        // key is listed whole.
        numbers.append(AnimalKey::isYoung(key) ? AnimalKey::youngNumber(key) : key);
    });
    return numbers;
}

int StoreLitters::countJungtiere(const QString &wurf)
{
    // The visitor does nothing: the int that forEachKeyRow returns for this litter is the answer.
    return m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [](xbase::Table &) {});
}

QStringList StoreLitters::getJungtierIdsByAbnehmer(const QString &abnehmer)
{
    QStringList ids;
    m_core.forEachKeyRow(Id::Litanim, tag::ABN, col::ABNEHMER, abnehmer,
                         [&](xbase::Table &row) { ids.append(rows::stored(row, col::TID)); });
    return ids;
}

// Sums two sources: young of this buyer whose SID is blank, and the Staab rows keyed to the buyer.
// Example: four young with this buyer, one of them carrying a stock key, plus two Staab rows give
// 3 + 2 = 5.
int StoreLitters::countAbgabenOfAbnehmer(const QString &abnehmer)
{
    int count = 0;
    m_core.forEachKeyRow(Id::Litanim, tag::ABN, col::ABNEHMER, abnehmer, [&](xbase::Table &row) {
        if (blank(row, col::SID))
            ++count;
    });
    return count + m_core.forEachKeyRow(Id::Staab, tag::IDAB, col::IDAB, abnehmer, [](xbase::Table &) {});
}

QStringList StoreLitters::getVerfuegbareJungtierIds()
{
    QStringList ids;
    forEachVerfuegbarJungtier([&](xbase::Table &row) { ids.append(rows::stored(row, col::TID)); });
    return ids;
}

// Neither taken into the stock, nor handed over, nor dead; the buyer's lookup
// comes last. The columns are looked up once and each stored date shown once.
void StoreLitters::forEachVerfuegbarJungtier(const std::function<void(xbase::Table &)> &visit)
{
    const xbase::Table *animals = m_core.table(Id::Litanim);
    if (!animals)
        return;
    // Column positions are resolved once, so each row is read by index through textAt.
    const int stock = rows::column(*animals, col::SID), cause = rows::column(*animals, col::URSACHE);
    const int handOver = rows::column(*animals, col::ABAM), death = rows::column(*animals, col::TODAM);
    const int buyer = rows::column(*animals, col::ABNEHMER);
    rows::DayTexts days(StoreCore::datePicture());
    // A young counts as without buyer when its buyer column is blank or when its stored key yields
    // no designation.
    const auto noBuyer = [&](const xbase::Table &row) {
        return rows::textAt(row, buyer).isEmpty() ||
               getBuyerDesignation(rows::stored(row, col::ABNEHMER)).isEmpty();
    };
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        if (rows::textAt(row, stock).isEmpty() && rows::textAt(row, cause).isEmpty() &&
            days.day(row, handOver).text.isEmpty() && days.day(row, death).text.isEmpty() && noBuyer(row))
            visit(row);
    });
}

QList<VerfuegbarJungtierRow> StoreLitters::getVerfuegbareJungtierRows()
{
    QList<VerfuegbarJungtierRow> found;
    xbase::Table *animals = m_core.table(Id::Litanim);
    if (!animals)
        return found;
    // The WID tag is selected before the walk that forEachVerfuegbarJungtier runs over the same
    // table.
    animals->selectTag(animals->tagIndex(tag::WID));
    // The colour-code setting is read once for the whole walk and passed to each colour lookup.
    const bool reduced = ColourTexts::reducedBySetting();
    forEachVerfuegbarJungtier([&](xbase::Table &row) {
        VerfuegbarJungtierRow young;
        young.id = rows::text(row, col::TID);
        young.birth = rows::date(row, col::GEB);
        young.name = rows::text(row, col::NAME);
        young.sex = rows::text(row, col::SEX);
        const COLORDATA_ colour = jungtierColor(young.id, reduced);
        young.colourNames = colour.namesText;
        young.colourCodes = colour.codesText;
        young.skin = colour.skin;
        found.append(young);
    });
    return found;
}

QList<JUNGTIER_> StoreLitters::getJungtierRows()
{
    QList<JUNGTIER_> found;
    xbase::Table *animals = m_core.table(Id::Litanim);
    if (!animals)
        return found;
    const rows::PositionGuard keep(*animals);
    animals->selectTag(animals->tagIndex(tag::WID));
    found.reserve(animals->recordCount());
    const QString picture = StoreCore::datePicture();
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) { found.append(plainYoungRow(row, picture)); });
    return found;
}

QStringList StoreLitters::getVerfuegbareJungtierTexts()
{
    QStringList texts;
    xbase::Table *animals = m_core.table(Id::Litanim);
    if (!animals)
        return texts;
    animals->selectTag(animals->tagIndex(tag::WID));
    const QString picture = StoreCore::datePicture();
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        // A looser test than forEachVerfuegbarJungtier: only the stock key, the cause and the
        // death date rule a young out, so handed-over young and young with a buyer still appear.
        if (!blank(row, col::SID) || !blank(row, col::URSACHE) || !rows::dateText(row, col::TODAM, picture).isEmpty())
            return;
        const QString key = rows::text(row, col::TID);
        const QString name = rows::text(row, col::NAME);
        // A young with key K and no name shows as K - "namenlos", otherwise as K followed by its
        // name.
        texts.append(name.isEmpty() ? tr("%1 - \"namenlos\"").arg(key) : tr("%1 - %2").arg(key, name));
    });
    return texts;
}

QStringList StoreLitters::getJungtierEx1List()
{
    QStringList entries;
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        const QString ex1 = rows::text(row, col::EX1);
        // Only EX1 texts that start with a digit are kept, each joined to the stored young key by
        // "$$$", so EX1 "12" and key K give "12$$$K".
        if (!ex1.isEmpty() && ex1.at(0).isDigit())
            entries.append(ex1 + QStringLiteral("$$$") + rows::stored(row, col::TID));
    });
    return entries;
}

QList<int> StoreLitters::getJungtierAbgabeJahre() { return jungtierJahre(col::ABAM); }

QList<int> StoreLitters::getJungtierTodJahre() { return jungtierJahre(col::TODAM); }

// Years come from the first four characters of the stored date, for example 2019 from a stored
// 20190312; a year of 0 is skipped, each year is kept once, and the list ends up ascending.
QList<int> StoreLitters::jungtierJahre(const QString &dateField)
{
    QList<int> years;
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        const int year = static_cast<int>(rows::number(rows::stored(row, dateField).left(4)));
        if (year != 0 && !years.contains(year))
            years.append(year);
    });
    std::sort(years.begin(), years.end());
    return years;
}

// Slot 0 counts every young, 1 those with a sex given that is not female, 2 the females, 3 the
// stillborn, 4 the stillborn that are not female (blank sex included) and 5 the stillborn females.
// Example: a stillborn female, a male and a young with no sex give 3, 1, 1, 1, 0, 1 in slots 0 to
// 5.
QList<int> StoreLitters::getWurfCounts(const QString &wurf)
{
    const QString stillborn = tr("Totgeburt");
    QList<int> counts(7, 0);
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [&](xbase::Table &row) {
        const QString sex = rows::text(row, col::SEX);
        const bool isFemale = SexWords::isFemale(sex);
        const bool isStillborn = rows::text(row, col::URSACHE) == stillborn;
        ++counts[0];
        if (!sex.isEmpty() && !isFemale)
            ++counts[1];
        if (isFemale)
            ++counts[2];
        if (isStillborn) {
            ++counts[3];
            ++counts[isFemale ? 5 : 4];
        }
    });
    return counts;
}

// Counts stillbirths over the whole table by comparing the cause for equality; a missing table
// gives 0.
double StoreLitters::countTotgeburten()
{
    xbase::Table *animals = m_core.table(Id::Litanim);
    if (!animals)
        return 0;
    animals->selectTag(animals->tagIndex(tag::WID));
    const QString stillborn = tr("Totgeburt");
    double count = 0;
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        if (rows::text(row, col::URSACHE) == stillborn)
            ++count;
    });
    return count;
}

QString StoreLitters::getWurfStaerkeText(const QString &wurf)
{
    const QString stillborn = tr("Totgeburt");
    int total = 0, males = 0, females = 0, stillbornMales = 0, stillbornFemales = 0, stillbornOther = 0;
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [&](xbase::Table &row) {
        const SexKind sex = SexWords::kind(rows::text(row, col::SEX));
        // Castrates count as males; a sex that is neither male nor female only adds to the total
        // and, if stillborn, to stillbornOther.
        const bool isMale = sex == SexKind::Male || sex == SexKind::Castrate;
        const bool isFemale = sex == SexKind::Female;
        // Here a cause that merely contains the word counts as a stillbirth, unlike the equality
        // test in getWurfCounts.
        const bool isStillborn = rows::stored(row, col::URSACHE).contains(stillborn);
        ++total;
        males += isMale ? 1 : 0;
        females += isFemale ? 1 : 0;
        if (isStillborn)
            ++(isMale ? stillbornMales : isFemale ? stillbornFemales : stillbornOther);
    });
    return litterSizeText(true, total, males, females, stillbornMales, stillbornFemales, stillbornOther);
}
