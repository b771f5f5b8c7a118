/*
 * Builds the rows of one stock animal's diary. load dispatches by category to one reader. Each
 * reader fetches its records from the ObjectDataStore singleton by the animal's ID, keeps those
 * whose date DiaryPeriod::contains accepts, and wraps each into a DiaryEvent through diaryEventOf.
 * Entries, litters and illnesses carry their record ID as the key so the widget can tell them
 * apart, and the common events ignore the period. listRow and entryListRow turn a row into one
 * HTML table row for the printed list.
 */
#include "DiaryEvents.h"

#include "ABGABE_.h"
#include "DIARY_.h"
#include "HtmlText.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "KRANKHEIT_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreCalendar.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "TOD_.h"
#include "TROPHY_.h"
#include "WAAGE_.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

namespace {

// Day format for events that hold only a QDate, and for parsing young-animal weighing dates; a
// text in another form parses to an invalid date, and that weighing drops out.
const QString DiaryFixedDayFormat = QStringLiteral("dd.MM.yyyy");

DiaryEvent diaryEventOf(int category, const QDate &date, const QString &dateText, const QString &text,
                        const QString &key = QString())
{
    DiaryEvent event;
    event.category = category;
    event.date = date;
    event.dateText = dateText;
    event.text = text;
    event.key = key;
    return event;
}

// Both arguments go in as HTML, so callers escape them first.
QString diaryListRowHtml(const QString &dateHtml, const QString &textHtml)
{
    // The date's column is narrow: the date stays whole and the column grows to it.
    return QStringLiteral("<tr><td width=10% style=\"white-space:nowrap\">") + dateHtml + QStringLiteral("</td><td width=90%>") + textHtml +
           QStringLiteral("</td></tr>");
}

} // namespace

QList<DiaryEvent> DiaryEvents::load(int category, const STAMMTIER_ &animal, const DiaryPeriod &period)
{
    switch (category) {
    case DiaryEvent::Diary:
        return entries(animal, period);
    case DiaryEvent::Common:
        return common(animal);
    case DiaryEvent::Litter:
        return litters(animal, period);
    case DiaryEvent::Illness:
        return illnesses(animal, period);
    case DiaryEvent::Weight:
        return weighings(animal, period);
    case DiaryEvent::Price:
        return prices(animal, period);
    // An unknown category yields no rows.
    default:
        return {};
    }
}

// A row of the list shows the entry's text on one line.
DiaryEvent DiaryEvents::entryRow(const DIARY_ &entry)
{
    return diaryEventOf(DiaryEvent::Diary, entry.date, entry.dateText, entry.desc.simplified(), entry.id);
}

QString DiaryEvents::listRow(const DiaryEvent &event)
{
    return diaryListRowHtml(event.dateText.toHtmlEscaped(), event.text.toHtmlEscaped());
}

QString DiaryEvents::entryListRow(const DIARY_ &entry)
{
    return diaryListRowHtml(entry.dateText.toHtmlEscaped(), htmlLineBreaks(entry.desc.simplified()));
}

QList<DiaryEvent> DiaryEvents::entries(const STAMMTIER_ &animal, const DiaryPeriod &period)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<DiaryEvent> rows;
    // Each entry is read by its ID, so the list costs one store read per entry of the animal.
    for (const QString &id : store.calendar().getDiaryIdsOfAnimal(animal.id)) {
        const DIARY_ entry = store.calendar().getDiary(id);
        if (period.contains(entry.date))
            rows.append(entryRow(entry));
    }
    return rows;
}

QList<DiaryEvent> DiaryEvents::common(const STAMMTIER_ &animal)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<DiaryEvent> rows;
    // Status 2 and 4 add the hand-over, and 3 and 4 the death; 4 thus adds both, and any other
    // value neither.
    const int status = animal.status.trimmed().toInt();
    // A date text not starting with a digit, an empty one included, counts as no date, and its row
    // is left out.
    const auto startsWithDigit = [](const QString &text) { return !text.isEmpty() && text.at(0).isDigit(); };
    if (status == 2 || status == 4) {
        const ABGABE_ handOver = store.sales().getAbgabe(animal.id, true);
        if (startsWithDigit(handOver.dateText))
            rows.append(diaryEventOf(DiaryEvent::Common, handOver.date, handOver.dateText,
                                     tr("Abgabe an %1").arg(store.addresses().getAbnehmerName(handOver.buyer)),
                                     handOver.buyer));
    }
    if (status == 3 || status == 4) {
        const TOD_ death = store.sales().getTod(animal.id);
        if (startsWithDigit(death.dateText))
            rows.append(diaryEventOf(DiaryEvent::Common, death.date, death.dateText, tr("Todesdatum")));
    }
    if (startsWithDigit(animal.birthText))
        rows.append(diaryEventOf(DiaryEvent::Common, animal.birth, animal.birthText, tr("Geburtsdatum")));
    return rows;
}

QList<DiaryEvent> DiaryEvents::litters(const STAMMTIER_ &animal, const DiaryPeriod &period)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The sex text is compared with the translated prefix; the inverted flag goes to the litter
    // lookup.
    const bool female = animal.sex.startsWith(tr("w"));
    QList<DiaryEvent> rows;
    for (const QString &id : store.litters().getWurfIds(animal.id, !female)) {
        const WURF_ litter = store.litters().getWurf(id);
        // A litter without a positive Julian day gets an invalid date, which DiaryPeriod::contains
        // never accepts, so such a litter never shows.
        const QDate date = litter.julianDay > 0 ? QDate::fromJulianDay(litter.julianDay) : QDate();
        if (!period.contains(date))
            continue;
        QString text = tr("Wurf: ") + store.litters().getWurfStaerkeText(id);
        const QString designation = store.litters().getWurfText(id).bez;
        if (!designation.isEmpty())
            text += tr(", Bezeichnung: ") + designation;
        rows.append(diaryEventOf(DiaryEvent::Litter, date, date.toString(DiaryFixedDayFormat), text, id));
    }
    return rows;
}

QList<DiaryEvent> DiaryEvents::illnesses(const STAMMTIER_ &animal, const DiaryPeriod &period)
{
    QList<DiaryEvent> rows;
    for (const KRANKHEIT_ &illness : ObjectDataStore::instance().husbandry().getKrankheitenOfTier(animal.id)) {
        if (!period.contains(illness.date))
            continue;
        // The text is the remark and the medication joined by a semicolon, e.g. "cough; syrup".
        rows.append(diaryEventOf(DiaryEvent::Illness, illness.date, illness.dateText.simplified(),
                                 QStringLiteral("%1; %2").arg(illness.bem.simplified(), illness.med.simplified()),
                                 illness.id));
    }
    return rows;
}

QList<DiaryEvent> DiaryEvents::weighings(const STAMMTIER_ &animal, const DiaryPeriod &period)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<DiaryEvent> rows;
    // Weighings from the animal's time as a young animal are read by its trimmed wid key, then its
    // own weighings by its ID.
    const QString youngKey = animal.wid.trimmed();
    if (!youngKey.isEmpty()) {
        const JUNGTIER_ young = store.litters().getJungtier(youngKey);
        for (const JUNGWAAGE_ &weight : store.husbandry().getJungWaagenOfTier(youngKey)) {
            const QString dateText = weight.dateText.simplified();
            // Young weighings hold their date as text; a text not in the fixed format gives an
            // invalid date, and the period test skips it.
            const QDate date = QDate::fromString(dateText, DiaryFixedDayFormat);
            const QString grams = weight.gramm.simplified();
            if (!period.contains(date) || grams.toDouble() < 10)
                continue;
            QString label;
            // A weighing on the young animal's ex1 or code date text is labelled as birth or
            // weaning weight, e.g. "Geburtsgewicht, 85 g".
            if (dateText == young.ex1.trimmed())
                label = tr("Geburtsgewicht") + QStringLiteral(", ");
            else if (dateText == young.code.trimmed())
                label = tr("Absetzgewicht") + QStringLiteral(", ");
            rows.append(diaryEventOf(DiaryEvent::Weight, date, dateText, label + grams + QStringLiteral(" g")));
        }
    }
    for (const WAAGE_ &weight : store.husbandry().getWaagenOfTier(animal.id)) {
        const QString grams = weight.gramm.simplified();
        if (!period.contains(weight.date) || grams.isEmpty())
            continue;
        rows.append(diaryEventOf(DiaryEvent::Weight, weight.date, weight.date.toString(DiaryFixedDayFormat),
                                 tr("Gewicht: %1 g").arg(grams)));
    }
    return rows;
}

QList<DiaryEvent> DiaryEvents::prices(const STAMMTIER_ &animal, const DiaryPeriod &period)
{
    QList<DiaryEvent> rows;
    for (const TROPHY_ &result : ObjectDataStore::instance().husbandry().getTrophyList(animal.id)) {
        if (!period.contains(result.date))
            continue;
        const QString placing = result.platz.simplified();
        const QString extra = result.extra.simplified();
        QString text;
        // Placing and extra lead, followed by a comma, only when either is set; the location
        // always ends the text.
        if (!placing.isEmpty() || !extra.isEmpty())
            text = placing + QLatin1Char(' ') + extra + QStringLiteral(", ");
        text += result.verort.simplified();
        rows.append(diaryEventOf(DiaryEvent::Price, result.date, result.date.toString(DiaryFixedDayFormat), text));
    }
    return rows;
}
