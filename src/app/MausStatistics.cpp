/*
 * Builds the tab-separated chart texts of the statistics menu from the data store's tables. Each
 * chart is a translated template that head fills with line breaks, a tab and today's date,
 * followed by rows that a rows function counts from a single read of the columns it needs. The
 * rows functions count into lists or maps keyed by label, age or size and then write every label
 * of a fixed or unbroken range, so gaps show as zero rows. withSpecies rewrites the second line of
 * a finished text for the per-species files.
 */
#include "MausStatistics.h"

#include "Clock.h"
#include "MausMain.h"
#include "ObjectDataStore.h"
#include "StoreColumns.h"
#include "ProgramSettings.h"
#include "SexWords.h"
#include "StoreLitters.h"
#include "StringTables.h"

#include <QMap>

#include <algorithm>

namespace MausStatistics {
namespace {

using Table = ObjectDataStore::TableId;

const QString Tab = QStringLiteral("\t");
const QString Lf = QStringLiteral("\n");

QString today()
{
    // The date follows the date format set in the program settings.
    return Clock::today().toString(QString::fromLatin1(ProgramSettings::instance().qtDateFormatLatin1()));
}

// Title, subtitle, footer and header of a chart text from its template.
QString head(const QString &pattern)
{
    // The multi-argument arg fills the markers present from the lowest up: in the templates below
    // %1 and %2 end the title and subtitle, %3 is the date, %6 ends the footer, %7 is the tab
    // inside the header and %8 ends it.
    return pattern.arg(Lf, Lf, today(), Lf, Tab, Lf);
}

QString row(const QString &label, int count)
{
    // A row is label, tab, count and line break, such as "4\t7\n".
    return MausMain::tr("%1%2%3%4").arg(label, Tab, QString::number(count), Lf);
}

QList<int> countSexes(Table table)
{
    // Index 0 counts females, 1 males, 2 any other non-blank text and 3 blank texts.
    QList<int> counts{0, 0, 0, 0};
    for (const QStringList &r : ObjectDataStore::instance().readColumns(table, {col::SEX})) {
        const QString &sex = r[0];
        switch (SexWords::kind(sex)) {
        case SexKind::Female:
            ++counts[0];
            break;
        case SexKind::Male:
            ++counts[1];
            break;
        default:
            ++counts[sex.trimmed().isEmpty() ? 3 : 2];
        }
    }
    return counts;
}

QString sexRows(const QList<int> &counts)
{
    QString rows = MausMain::tr("Weibchen%1%2%3").arg(Tab, QString::number(counts[0]), Lf)
                   + MausMain::tr("Männchen%1%2%3").arg(Tab, QString::number(counts[1]), Lf)
                   + MausMain::tr("Kastrate%1%2%3").arg(Tab, QString::number(counts[2]), Lf);
    // The unknown row appears only when some SEX text is blank; the other three rows always
    // appear.
    if (counts[3] > 0)
        rows += MausMain::tr("unbekannt%1%2%3").arg(Tab, QString::number(counts[3]), Lf);
    return rows;
}

// An age in months rounded up to the next even number (-3 becomes -2).
int evenAge(int months)
{
    // This holds for negative ages because the C++ remainder keeps the sign: -3 % 2 is -1, so one
    // is added.
    return months % 2 == 0 ? months : months + 1;
}

} // namespace

QList<int> countSexesOfStamm()
{
    return countSexes(Table::Basis);
}

QList<int> countSexesOfJung()
{
    return countSexes(Table::Litanim);
}

QString rowsOfAgeStructure()
{
    const QDate now = Clock::today();
    QMap<int, int> counts;
    int undated = 0;
    const auto rows =
        ObjectDataStore::instance().readColumns(Table::Basis, {col::STATUS, col::BIRTH});
    for (const QStringList &r : rows) {
        if (r[0].trimmed().toInt() >= 2)
            continue; // only standard and breeding animals are in the stock
        const QString birth = r[1].trimmed();
        // A birth value must be eight characters starting with a digit, read as four year digits
        // then two month digits; anything else counts as undated.
        if (birth.size() != 8 || !birth.at(0).isDigit()) {
            ++undated;
            continue;
        }
        // The day is ignored: born in month 11 and counted in month 2 of the next year gives 12 +
        // 2 - 11 = 3 months, shown as 4.
        const int age = evenAge((now.year() - birth.left(4).toInt()) * 12 + now.month() - birth.mid(4, 2).toInt());
        ++counts[age];
    }
    QString text;
    if (undated > 0)
        text += row(MausMain::tr("unbekannt"), undated);
    if (counts.isEmpty())
        return text;
    // Every even age from the youngest to the oldest gets a row, zero where no animal has that
    // age, because all keys are even.
    for (int age = counts.firstKey(); age <= counts.lastKey(); age += 2)
        text += row(QString::number(age), counts.value(age));
    return text;
}

QString rowsOfStatus()
{
    QMap<QString, int> counts;
    for (const QStringList &r : ObjectDataStore::instance().readColumns(Table::Basis, {col::STATUS}))
        ++counts[r[0].trimmed()];
    const std::pair<const char *, const char *> shown[] = {{QT_TRANSLATE_NOOP("MausMain", "Standard"), "0"},
                                                           {QT_TRANSLATE_NOOP("MausMain", "Zucht"), "1"},
                                                           {QT_TRANSLATE_NOOP("MausMain", "Abgegeben"), "2"},
                                                           {QT_TRANSLATE_NOOP("MausMain", "Tod"), "3"},
                                                           {QT_TRANSLATE_NOOP("MausMain", "Ab/Tod"), "4"}};
    QString text;
    // Status texts other than 0 to 4 are counted but never shown.
    for (const auto &[label, status] : shown)
        text += row(MausMain::tr(label), counts.value(QString::fromLatin1(status)));
    return text;
}

// Litters of any size are counted: the counters grow with the largest litter.
QString rowsOfLitterSizes()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The index is the number of young; index 0 holds litters without young, which no row shows.
    QList<int> counts(29, 0);
    for (const QStringList &r : store.readColumns(Table::Litter, {col::ID})) {
        const int size = store.litters().countJungtiere(r[0]);
        if (size >= counts.size())
            counts.resize(size + 1, 0);
        ++counts[size];
    }
    // Rows always cover sizes 1 to 5 and reach the largest size above that with any litter; a
    // single litter of 9 gives rows 1 to 9.
    int last = 5;
    for (int size = int(counts.size()) - 1; size >= 6; --size) {
        if (counts[size] != 0) {
            last = size;
            break;
        }
    }
    QString text;
    for (int size = 1; size <= last; ++size)
        text += row(QString::number(size), counts[size]);
    return text;
}

QStringList birthWeightClassRows(const QList<int> &grams)
{
    QList<int> classes(int(WeightClasses.size()), 0);
    int counted = 0;
    qint64 sum = 0;
    int inMean = 0;
    for (const int g : grams) {
        // Weights below 10 g are not counted at all; exactly 10 g is put in a class but left out
        // of the mean.
        if (g < 10)
            continue;
        ++counted;
        // The class is grams / 10 - 2, clamped to the table: 10 to 29 g fall in class 0, 45 g in
        // class 2, and very heavy young in the last class.
        ++classes[std::clamp(g / 10 - 2, 0, int(WeightClasses.size()) - 1)];
        if (g > 10) {
            sum += g;
            ++inMean;
        }
    }
    if (counted == 0)
        return {};
    // One decimal: the general format with two digits wrote 105 as "1e+02".
    const QString mean = QString::number(inMean ? double(sum) / inMean : 0.0, 'f', 1);
    QString rows;
    for (size_t i = 0; i < WeightClasses.size(); ++i)
        rows += QStringLiteral("%1\t%2\n").arg(WeightClasses[i]).arg(classes[int(i)]);
    return {mean, rows};
}

QStringList birthWeightClassRows()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // One pass over the young-weighing rows instead of one lookup per young.
    QHash<QString, int> gramsByKey;
    const auto weighings = store.readColumns(Table::Juwati, {col::ID, col::GRAMM});
    for (const QStringList &w : weighings) {
        const QString key = w[0].trimmed();
        // Only the first weighing row of each key is kept.
        if (!gramsByKey.contains(key))
            gramsByKey.insert(key, w[1].trimmed().toInt());
    }
    QList<int> grams;
    for (const QString &entry : store.litters().getJungtierEx1List()) {
        const QString ex1 = entry.section(QStringLiteral("$$$"), 0, 0);
        const QString tid = entry.section(QStringLiteral("$$$"), 1);
        // The weighing key is the trimmed id followed by the first part: entry "a$$$b" looks up
        // "ba"; a young without a weighing gets 0 and is then left out as below 10.
        grams.append(gramsByKey.value((tid.trimmed() + ex1).trimmed(), 0));
    }
    return birthWeightClassRows(grams);
}

QStringList birthWeightRows()
{
    return {};
}

QString stammChartText(int kind)
{
    switch (kind) {
    case 0:
        return head(MausMain::tr("Title: Aktuelle Altersstruktur %1SubTitle: des Bestands%2Footer: Datum: "
                                 "%3%6Alter(Monate)/Anzahl%7Tiere%8"))
               + rowsOfAgeStructure();
    case 1:
        return head(MausMain::tr("Title: Statusverhältnis%1SubTitle: aller erfassten Stammtiere%2Footer: Zahl der "
                                 "Tiere vs. Status; Datum: %3%6Status/Anzahl%7Tiere%8"))
               + rowsOfStatus();
    case 2:
        return head(MausMain::tr("Title: Verhältnis der Geschlechter %1SubTitle: für alle erfassten Stammtiere"
                                 "%2Footer: Datum: %3%6Geschlecht/Anzahl%7Tiere%8"))
               + sexRows(countSexesOfStamm());
    default:
        return QString();
    }
}

QString jungChartText(int kind)
{
    switch (kind) {
    case 0:
        return head(MausMain::tr("Title: Verhältnis der Geschlechter %1SubTitle: für alle erfassten Jungtiere"
                                 "%2Footer: Datum: %3%6Geschlecht/Anzahl%7Tiere%8"))
               + sexRows(countSexesOfJung());
    case 1:
        return head(MausMain::tr("Title: Wurfgrößen%1SubTitle: aller erfassten Würfe%2Footer: Datum: "
                                 "%3%6Größe/Anzahl%7Würfe%8"))
               + rowsOfLitterSizes();
    case 3: {
        const QStringList weights = birthWeightClassRows();
        if (weights.isEmpty())
            return QString();
        const QDate now = Clock::today();
        // This template uses %2 to %5, filled from the lowest up as mean, day, month and year; it
        // does not go through head, and its header line is added untranslated.
        return MausMain::tr("Title: Geburtsgewichte aller Jungtiere\nSubTitle: Gew. im Mittel: %2gr\nFooter: Datum: "
                            "%3.%4.%5\n")
                   .arg(weights[0], QString::number(now.day()), QString::number(now.month()),
                        QString::number(now.year()))
               + QStringLiteral("Weight (range)/Number\tRange\n") + weights[1];
    }
    default:
        return QString();
    }
}

QString withSpecies(const QString &text, const QString &subtitle, const QString &species)
{
    QStringList lines = text.split(Lf);
    // A text without a line break comes back unchanged.
    if (lines.size() > 1)
        lines[1] = QStringLiteral("SubTitle: ") + subtitle + QLatin1Char('"') + species + QLatin1Char('"');
    return lines.join(Lf);
}

} // namespace MausStatistics
