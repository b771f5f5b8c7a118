/*
 * Builds the weight block's entry text from the husbandry store. A young's weighings are filtered
 * by date and grams and are named by comparing them with the young's birth and weaning days. An
 * animal's own weighings are only checked for grams. Each entry goes through weightEntry with an
 * engine-format date.
 */
#include "ExchangeWeights.h"

#include "ExchangeBlocks.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "WAAGE_.h"

using namespace ExchangeBlocks;

QString ExchangeWeights::youngEntries(const QString &youngKey, const JUNGTIER_ &young)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QDate birthWeighing = dayStringDate(young.ex1);
    const QDate weaning = dayStringDate(young.code);
    QString entries;
    for (const JUNGWAAGE_ &weight : store.husbandry().getJungWaagenOfTier(youngKey)) {
        const QDate date = dayStringDate(weight.dateText);
        if (!date.isValid() || date.year() <= 1900 || date.year() >= 2100)
            continue;
        const QString grams = oneLine(weight.gramm);
        // A gram text that is not a number converts to 0, so it is skipped as well.
        if (grams.toDouble() < 10.0)
            continue;
        QString remark;
        // If the birth and weaning days are the same date, the birth name wins. A weighing on
        // neither day keeps an empty remark.
        if (date == birthWeighing)
            remark = tr("Geburtsgewicht");
        else if (date == weaning)
            remark = tr("Absetzgewicht");
        entries += weightEntry(engineDate(date), grams, noBreaks(remark));
    }
    return entries;
}

QString ExchangeWeights::ownEntries(const QString &animal)
{
    QString entries;
    for (const WAAGE_ &weighing : ObjectDataStore::instance().husbandry().getWaagenOfTier(animal)) {
        const QString grams = oneLine(weighing.gramm);
        if (grams.isEmpty())
            continue;
        entries += weightEntry(engineDate(weighing.date), grams, oneLine(noBreaks(weighing.grund)));
    }
    return entries;
}

#include "moc_ExchangeWeights.cpp"
