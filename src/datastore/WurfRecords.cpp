/*
 * Keeps litters in the Litter table, keyed by ID and indexed by mother (MID) and father (PID), and
 * their names, remarks and pictures in the Littername table. Reads turn the raw DATE into the
 * user's date picture and a Julian day. Deleting litters also drops their young through the
 * young-animal records, collecting each changed table so that packTouched packs each one once at
 * the end. Sex, read from the stock, decides whether an animal's litters are looked up as mother
 * or as father.
 */
#include "WurfRecords.h"

#include "AppPaths.h"
#include "ColourTexts.h"
#include "DatePicture.h"
#include "JungtierRecords.h"
#include "SexWords.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

#include <QFileInfo>

#include <algorithm>

using Id = store::TableId;

namespace {
// Field code the stock lookup takes for an animal's sex.
constexpr int LitterSexCode = 4;

// The year is the first four characters of the raw date, so "20190314" gives 2019.
int storedYear(const xbase::Table &row) { return static_cast<int>(rows::number(rows::stored(row, col::DATE).left(4))); }

// Raw DATE bytes, digits from year to day, so byte order matches date order.
QByteArray storedDate(const xbase::Table &row) { return row.raw(rows::column(row, col::DATE)); }

// The texts of a littername.dbf row with the picture as stored; T2 is left null.
WURFTEXT_ storedText(const xbase::Table &row)
{
    WURFTEXT_ text;
    text.id = rows::text(row, col::ID);
    text.bez = rows::text(row, col::BEZ);
    text.remark = rows::memoText(row, col::MEM);
    text.picture = rows::text(row, col::T1);
    return text;
}

// Pictures stored on another machine are looked for by their file name in our
// picture folder; "\" counts as a separator too.
QString resolvePicture(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    // A path that exists on this machine is used as it is, made absolute.
    if (const QFileInfo direct(stored); direct.exists())
        return direct.absoluteFilePath();
    // "C:\pics\a.jpg" becomes "a.jpg", looked up in the picture folder; an empty lookup result is
    // returned as it is.
    const qsizetype cut = std::max(stored.lastIndexOf(QLatin1Char('\\')), stored.lastIndexOf(QLatin1Char('/')));
    const QString path = AppPaths::instance().picturePath(stored.mid(cut + 1));
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
} // namespace

WurfRecords::WurfRecords(StoreCore &core, StoreStock &stock, JungtierRecords &young)
    : m_core(core), m_stock(stock), m_young(young)
{
}

bool WurfRecords::hasId(const QString &id) { return m_core.hasKey(Id::Litter, tag::ID, col::ID, id); }

QString WurfRecords::add(const WURF_ &litter)
{
    const auto key = m_core.appendWithNewKey(store::IdCounter::Wurf, [&](rows::FieldWriter &w) {
        // The father is written only when set, while the date is always written, blank for an
        // unset one.
        w.text(col::MID, litter.mother)
            .textIfSet(col::PID, litter.father)
            .date(col::DATE, litter.dateText, StoreCore::datePicture())
            .text(col::ART, m_core.defaultSpecies());
    });
    return key ? *key : QString();
}

void WurfRecords::mod(const WURF_ &litter)
{
    m_core.writeKeyRow(Id::Litter, tag::ID, col::ID, litter.id, [&](rows::FieldWriter &w) {
        // The father is always written here, so an empty one clears the stored father.
        w.text(col::MID, litter.mother)
            .text(col::PID, litter.father)
            .date(col::DATE, litter.dateText, StoreCore::datePicture());
    });
}

WURF_ WurfRecords::get(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Litter, tag::ID, col::ID, id);
    return row ? read(*row, StoreCore::datePicture()) : WURF_();
}

WURF_ WurfRecords::read(const xbase::Table &row, const QString &picture)
{
    WURF_ litter;
    const QByteArray stored = storedDate(row);
    const QDate date = DatePicture::toDate(stored);
    litter.id = rows::text(row, col::ID);
    litter.mother = rows::text(row, col::MID);
    litter.father = rows::text(row, col::PID);
    litter.dateText = DatePicture::format(stored, picture).simplified();
    litter.species = ColourTexts::species(rows::stored(row, col::ART));
    // A blank or invalid date gives Julian day 0.
    litter.julianDay = date.isValid() ? static_cast<int>(date.toJulianDay()) : 0;
    return litter;
}

QList<WURF_> WurfRecords::all()
{
    QList<WURF_> litters;
    xbase::Table *table = m_core.table(Id::Litter);
    if (!table)
        return litters;
    const rows::PositionGuard keep(*table);
    // The ID tag makes the walk return litters in key order.
    table->selectTag(table->tagIndex(tag::ID));
    litters.reserve(table->recordCount());
    const QString picture = StoreCore::datePicture();
    m_core.forEachRow(Id::Litter, [&](xbase::Table &row) { litters.append(read(row, picture)); });
    return litters;
}

QStringList WurfRecords::ids(const QString &animal, bool asFather)
{
    QStringList ids;
    m_core.forEachKeyRow(Id::Litter, asFather ? tag::PID : tag::MID, asFather ? col::PID : col::MID, animal,
                         [&](xbase::Table &row) { ids.append(rows::stored(row, col::ID)); });
    return ids;
}

QStringList WurfRecords::idsOfStamm(const QString &animal)
{
    // Any sex that is not female counts as father, so an animal of unknown sex is searched in PID.
    return ids(animal, !SexWords::isFemale(m_stock.getStammField(animal, LitterSexCode)));
}

QStringList WurfRecords::idsOfPaar(const QString &mother, const QString &father)
{
    QStringList ids;
    // PID is stored padded to seven characters, so the father is padded the same way before the
    // comparison.
    const QString padded = rows::fitKey(father, 7);
    m_core.forEachKeyRow(Id::Litter, tag::MID, col::MID, mother, [&](xbase::Table &row) {
        if (rows::stored(row, col::PID) == padded)
            ids.append(rows::stored(row, col::ID));
    });
    return ids;
}

QDate WurfRecords::lastDate(const QString &mother)
{
    // The floor stands for no litter: a mother without a dated litter gets 1 January 1900.
    QByteArray latest("19000101");
    m_core.forEachKeyRow(Id::Litter, tag::MID, col::MID, mother, [&](xbase::Table &row) {
        const QByteArray stored = storedDate(row);
        if (stored > latest) // a blank date sorts below every digit
            latest = stored;
    });
    return DatePicture::toDate(latest);
}

QList<int> WurfRecords::jahre(const QString &mother)
{
    QList<int> years;
    auto collect = [&](xbase::Table &row) {
        const int year = storedYear(row);
        if (!years.contains(year))
            years.append(year);
    };
    // An empty mother lists the years of all litters; years come in first-seen order, unsorted.
    if (mother.isEmpty())
        m_core.forEachRow(Id::Litter, collect);
    else
        m_core.forEachKeyRow(Id::Litter, tag::MID, col::MID, mother, collect);
    return years;
}

void WurfRecords::del(const QString &id)
{
    // Litanim is always passed on, since young may be dropped; Litter joins only when a row was
    // marked.
    QList<Id> touched{Id::Litanim};
    if (m_core.findKey(Id::Litter, tag::ID, col::ID, id) && m_core.markDeleted(Id::Litter))
        touched.append(Id::Litter);
    m_young.dropYoungOfWurf(id, touched);
    m_young.packTouched(touched);
}

// Removes every litter the animal is mother or father of, by its sex, with their young, and
// returns how many litters were marked.
int WurfRecords::delOfStamm(const QString &animal)
{
    const bool female = SexWords::isFemale(m_stock.getStammField(animal, LitterSexCode));
    QStringList ids;
    QList<Id> touched{Id::Litanim};
    m_core.forEachKeyRow(Id::Litter, female ? tag::MID : tag::PID, female ? col::MID : col::PID, animal,
                         [&](xbase::Table &row) {
                             const QString id = rows::stored(row, col::ID);
                             m_young.dropYoungOfWurf(id, touched);
                             // Only litters actually marked count toward the result.
                             if (m_core.markDeleted(Id::Litter))
                                 ids.append(id);
                         });
    if (!ids.isEmpty())
        touched.append(Id::Litter);
    m_young.packTouched(touched);
    return static_cast<int>(ids.size());
}

void WurfRecords::addText(const WURFTEXT_ &text)
{
    m_core.appendRow(Id::Littername, [&](rows::FieldWriter &w) {
        w.text(col::ID, text.id)
            .textIfSet(col::BEZ, text.bez)
            .memoIfSet(col::MEM, text.remark)
            .textIfSet(col::T1, text.picture)
            .textIfSet(col::T2, text.t2);
    });
}

// Rewrites a litter's texts or adds them when no row exists, then flushes Littername so the change
// is written out at once.
void WurfRecords::modText(const WURFTEXT_ &text)
{
    xbase::Table *texts = m_core.table(Id::Littername);
    if (!texts)
        return;
    if (!m_core.hasKey(Id::Littername, tag::ID, col::ID, text.id)) {
        addText(text);
    } else {
        m_core.writeKeyRow(Id::Littername, tag::ID, col::ID, text.id, [&](rows::FieldWriter &w) {
            // The name is always written; remark, picture and T2 only when set, so an empty one
            // keeps the stored value.
            w.text(col::BEZ, text.bez)
                .memoIfSet(col::MEM, text.remark)
                .textIfSet(col::T1, text.picture)
                .textIfSet(col::T2, text.t2);
        });
    }
    // A failed flush is reported with the error's text and detail joined by a blank.
    if (const auto flushed = texts->flush(); !flushed)
        m_core.reportWriteFailure(Id::Littername, flushed.error().text + QLatin1Char(' ') + flushed.error().detail);
}

void WurfRecords::setBemerkung(const QString &id, const QString &remark, const QString &picture)
{
    if (!m_core.table(Id::Littername))
        return;
    // An existing row gets both columns, even empty ones; a new row gets them only when set.
    if (m_core.hasKey(Id::Littername, tag::ID, col::ID, id)) {
        m_core.writeKeyRow(Id::Littername, tag::ID, col::ID, id,
                           [&](rows::FieldWriter &w) { w.memo(col::MEM, remark).text(col::T1, picture); });
        return;
    }
    m_core.appendRow(Id::Littername, [&](rows::FieldWriter &w) {
        w.text(col::ID, id).memoIfSet(col::MEM, remark).textIfSet(col::T1, picture);
    });
}

WURFTEXT_ WurfRecords::text(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Littername, tag::ID, col::ID, id);
    if (!row)
        return WURFTEXT_();
    WURFTEXT_ text = storedText(*row);
    // The stored picture is turned into a path on this machine, empty when the file is found
    // nowhere.
    text.picture = resolvePicture(text.picture);
    text.t2 = rows::text(*row, col::T2);
    return text;
}

QList<int> WurfRecords::years()
{
    // Years outside 1971 to 2199, such as from blank dates, are left out.
    constexpr int FirstYear = 1971;
    constexpr int LastYear = 2199;
    QList<int> years;
    m_core.forEachRow(Id::Litter, [&](xbase::Table &row) {
        const int year = storedYear(row);
        if (year >= FirstYear && year <= LastYear && !years.contains(year))
            years.append(year);
    });
    std::sort(years.begin(), years.end());
    return years;
}

WURFTEXT_ WurfRecords::textRaw(const QString &id)
{
    // Unlike text, the picture stays as stored and T2 stays null.
    const xbase::Table *row = m_core.selectAndFind(Id::Littername, tag::ID, col::ID, id);
    if (!row)
        return WURFTEXT_();
    WURFTEXT_ text = storedText(*row);
    text.remark = rows::orEmpty(rows::memo(*row, col::MEM));
    return text;
}
