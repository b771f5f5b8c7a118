/*
 * Builds the chart texts for the litter statistics of one animal. Each text starts with a title,
 * subtitle and footer block filled from a template with the animal's name and the day, then a
 * tab-separated header line and one line per category. sexRatio tallies the young of every listed
 * litter through LitterTally; litterSizes counts the litters by the number of young the store
 * reports for each.
 */
#include "LitterChartText.h"

#include "LitterTally.h"
#include "ObjectDataStore.h"
#include "StoreLitters.h"
#include "TemplateText.h"

#include <QList>

namespace {
// The template values in order: %1 the name, %2 to %4 day, month and year as plain numbers without
// leading zeros.
QStringList dateValues(const QString &name, const QDate &today)
{
    return {name, QString::number(today.day()), QString::number(today.month()), QString::number(today.year())};
}
} // namespace

QString LitterChartText::sexRatio(const QString &animalName, const QStringList &litterIds, const QDate &today)
{
    LitterTally tally;
    for (const QString &litter : litterIds)
        tally.addLitter(litter);
    QString text = fillTemplate(tr("Title: Sex Ratio in the Litters\nSubTitle: of %1\nFooter: Date: %2.%3.%4\n"),
                                dateValues(animalName, today));
    text += QStringLiteral("Sex/Number\tCavies\n");
    text += QStringLiteral("Females\t") + QString::number(tally.females) + QLatin1Char('\n');
    text += QStringLiteral("Males\t") + QString::number(tally.males) + QLatin1Char('\n');
    // The unknown line appears only when at least one young has no known sex; females and males
    // are always printed, even at zero.
    if (tally.unknownSex != 0)
        text += QStringLiteral("unknown\t") + QString::number(tally.unknownSex) + QLatin1Char('\n');
    return text;
}

QString LitterChartText::litterSizes(const QString &animalName, const QStringList &litterIds, const QDate &today)
{
    // One counter per size up to the largest litter, however large it is.
    QList<int> counters(21, 0);
    for (const QString &litter : litterIds) {
        const int size = ObjectDataStore::instance().litters().countJungtiere(litter);
        // A litter larger than any counter so far grows the list to size + 1 entries, the new ones
        // zero, so counters[size] stays in range; a size of 25 resizes the list to 26.
        if (size >= counters.size())
            counters.resize(size + 1, 0);
        ++counters[size];
    }
    // Trailing zero counters are dropped so the output stops at the largest size seen; every size
    // from 0 up to it is printed, zeros between included. With no litters largest ends at 0 and
    // the single line "0, 0" is printed.
    qsizetype largest = counters.size() - 1;
    while (largest > 0 && counters[largest] == 0)
        --largest;
    QString text = fillTemplate(tr("Title: Size of the Litters\nSubTitle: of %1\nFooter: Date: %2.%3.%4\n"),
                                dateValues(animalName, today));
    text += QStringLiteral("Size/Number\tLitters\n");
    for (qsizetype size = 0; size <= largest; ++size)
        text += QString::number(size) + QLatin1Char('\t') + QString::number(counters[size]) + QLatin1Char('\n');
    return text;
}
