/*
 * Turns calendar events into HTML for the two views. monthEntryParts picks a template and its
 * values for a month-sheet cell, and monthEntry fills the one with the other. dayPlanSection joins
 * a heading from heading() with one two-column table row per event from dayPlanRow. Both paths
 * escape the stored values and put the cached, escaped icon folder before each icon file name. The
 * templates pass through tr, so a translation may reorder the numbered placeholders.
 */
#include "CalendarEntries.h"

#include "AnimalKey.h"
#include "AppPaths.h"
#include "SystemInfo.h"
#include "TemplateText.h"

using C = CalendarCategory;

const QString CalendarEntries::AppointmentHost = QStringLiteral("termin.quiek:1");

namespace {

QString escaped(const QString &value) { return value.toHtmlEscaped(); }

// Escaped once per folder: a month sheet asks for it with every entry.
QString icons()
{
    static QString folder;
    static QString html;
    const QString &now = AppPaths::instance().iconsDir();
    // The templates put the file name right after the folder with no separator, so the folder
    // string is used exactly as AppPaths gives it.
    if (now != folder) {
        folder = now;
        html = escaped(now);
    }
    return html;
}

QString number(int value) { return QString::number(value); }

} // namespace

QString CalendarEntries::stayImage(const CalendarEvent &event)
{
    static const char *const images[] = {QT_TR_NOOP("notruf_pic.png"), QT_TR_NOOP("urlaub_pic.png"),
                                         QT_TR_NOOP("weder_noch.png")};
    // Numbers 0 and 1 pick their own picture and any other value picks the third: number 5 gives
    // weder_noch.png. The names are only marked for translation here.
    return QString::fromLatin1(images[event.number == 0 || event.number == 1 ? event.number : 2]);
}

QString CalendarEntries::stayEndWord(const CalendarEvent &event)
{
    // Only number 1 gets the end-of-stay word; any other value, 0 included, gets abgegeben.
    return event.number == 1 ? tr("Aufenthalts-Ende") : tr("abgegeben");
}

CalendarEntries::Parts CalendarEntries::monthEntryParts(CalendarCategory category, const CalendarEvent &event)
{
    const QString key = escaped(event.key);
    const QString name = escaped(event.name);
    switch (category) {
    case C::Becken:
        // part 0 gives the reinigen! line, and any other part gives the Letzte Reinigung line.
        return event.part == 0
                   ? Parts(tr("<br><img src=\"%1cal_becken_now.png\"><a href=\"BECK:%2\">%3</a> reinigen!"),
                           {icons(), key, name})
                   : Parts(tr("<br><img src=\"%1cal_becken.png\">Letzte Reinigung: <a href=\"BECK:%2\">%3</a>"),
                           {icons(), key, name});
    case C::Wuerfe:
        // The placeholder numbers follow the values list, not the text order: %5 is the event's
        // own name, and %3 and %4 are the other key and name. The WF link carries the key with a j
        // appended.
        return Parts(tr("<br><img src=\"%1cal_wurf.png\"><a href=\"WF:%2j\">Wurf</a> \"%5\" von <a href=\"ID:%3\">%4</a>"),
                     {icons(), key, escaped(event.otherKey), escaped(event.otherName), name});
    case C::Reserv: {
        // AnimalKey::isYoung on the event's key chooses the word that %5 puts into the link text.
        const QString word = AnimalKey::isYoung(event.key) ? tr("Jungtier") : tr("Stammtier");
        return Parts(tr("<br><img src=\"%1cal_res.png\">Termin: <a href=\"ID:%2\">%5</a> reserviert von <a href=\"AB:%3\">%4</a>"),
                     {icons(), key, escaped(event.otherKey), escaped(event.otherName), word});
    }
    case C::Abgabe:
        return Parts(tr("<br><img src=\"%1cal_ab.png\">Abgabe von <a href=\"ID:%2\">%3</a> an <a href=\"AB:%4\">%5</a>"),
                     {icons(), key, name, escaped(event.otherKey), escaped(event.otherName)});
    case C::Erhalten:
        return Parts(tr("<br><img src=\"%1cal_erhalten.png\"> <a href=\"ID:%2\">%3</a> erhalten"), {icons(), key, name});
    case C::Tod:
        return Parts(tr("<br><img src=\"%1cal_tod.png\"><a href=\"ID:%2\">%3</a> verstorben"), {icons(), key, name});
    case C::Not:
        // part 0 writes the admission line. Any other part ends with stayEndWord, and there the
        // picture is the second value, %2.
        return event.part == 0
                   ? Parts(tr("<br><img src=\"%1%4\"><a href=\"ID:%2\">%3</a> aufgenommen"),
                           {icons(), key, name, tr(stayImage(event).toLatin1().constData())})
                   : Parts(tr("<br><img src=\"%1%2\"><a href=\"ID:%3\">%4</a> %5"),
                           {icons(), stayImage(event), key, name, stayEndWord(event)});
    case C::Termine:
        // Here the icon is a full path from priorityIconPath, escaped. The link carries only the
        // day of the month, which openLink combines with the shown month and year.
        return Parts(tr("<br><img src=\"%1\"><a href=\"DD://%2:%3@%5\">%4</a>"),
                     {escaped(priorityIconPath(event.number)), key, number(event.day.day()), name, AppointmentHost});
    }
    return {};
}

QString CalendarEntries::monthEntry(CalendarCategory category, const CalendarEvent &event)
{
    const Parts parts = monthEntryParts(category, event);
    return fillTemplate(parts.form, parts.values);
}

QString CalendarEntries::heading(CalendarCategory category)
{
    static const char *const titles[] = {
        QT_TR_NOOP("Beckenreinigung:"), QT_TR_NOOP("Würfe:"),      QT_TR_NOOP("Reservierungen:"),
        QT_TR_NOOP("Abgaben:"),         QT_TR_NOOP("Neue Tiere:"), QT_TR_NOOP("Todesfälle:"),
        QT_TR_NOOP("Notfall-/Urlaubs-/Gasttiere:"), QT_TR_NOOP("Termine:")};
    // colspan=2 spans the icon and text columns of the day-plan rows, and the second row is an
    // empty spacer. The titles are indexed by the category's value, so their order must follow the
    // enum.
    return fillTemplate(tr("<tr><td colspan=2><h2><b>%1</b></h2></td></tr><tr><td colspan=2></td></tr>"),
                        {tr(titles[static_cast<int>(category)])});
}

QString CalendarEntries::dayPlanRow(CalendarCategory category, const CalendarEvent &event)
{
    // Day-plan rows carry no links, only escaped text, placed in an icon column and a text column.
    const QString name = escaped(event.name);
    switch (category) {
    case C::Becken:
        return event.part == 0
                   ? fillTemplate(tr("<tr><td><img src=\"%1cal_becken_now.png\"></td><td>%2 reinigen!</td></tr>"), {icons(), name})
                   : fillTemplate(tr("<tr><td><img src=\"%1cal_becken.png\"></td><td>Letzte Reinigung: %2</td></tr>"),
                                  {icons(), name});
    case C::Wuerfe:
        return fillTemplate(tr("<tr><td><img src=\"%1cal_wurf.png\"></td><td>Wurf von %2</a></td></tr>"),
                            {icons(), escaped(event.otherName)});
    case C::Reserv: {
        const QString word = AnimalKey::isYoung(event.key) ? tr("Jungtier") : tr("Stammtier");
        return fillTemplate(tr("<tr><td><img src=\"%1cal_res.png\"></td><td>Termin: %3 reserviert von %2</td></tr>"),
                            {icons(), escaped(event.otherName), word});
    }
    case C::Abgabe:
        return fillTemplate(tr("<tr><td><img src=\"%1cal_ab.png\"></td><td>Abgabe von %2 an %3</td></tr>"),
                            {icons(), name, escaped(event.otherName)});
    case C::Erhalten:
        return fillTemplate(tr("<tr><td><img src=\"%1cal_erhalten.png\"></td><td>%2 erhalten</td></tr>"), {icons(), name});
    case C::Tod:
        return fillTemplate(tr("<tr><td><img src=\"%1cal_tod.png\"></td><td>%2 verstorben</td></tr>"), {icons(), name});
    case C::Not:
        return event.part == 0
                   ? fillTemplate(tr("<tr><td><img src=\"%1%3\"></td><td>%2 aufgenommen</td></tr>"),
                                  {icons(), name, tr(stayImage(event).toLatin1().constData())})
                   : fillTemplate(tr("<tr><td><img src=\"%1%2\"></td><td>%3 %4</td></tr>"),
                                  {icons(), stayImage(event), name, stayEndWord(event)});
    case C::Termine: {
        // The time row is built first and goes in as %5. It therefore sits between the name row
        // and the category row, and the remark comes last.
        const QString time = fillTemplate(tr("<tr><td></td><td>Uhrzeit: %1</td></tr>"), {escaped(event.time)});
        return fillTemplate(tr("<tr><td><img src=\"%1\"></td><td>%2</td></tr>%5<tr><td></td><td>Kategorie: %3</td></tr>"
                               "<tr><td></td><td>%4</td></tr>"),
                            {escaped(priorityIconPath(event.number)), name, escaped(event.category),
                             escaped(event.remark), time});
    }
    }
    return {};
}

QString CalendarEntries::dayPlanSection(CalendarCategory category, const QList<CalendarEvent> &events)
{
    if (events.isEmpty())
        return {};
    QString section = heading(category);
    for (const CalendarEvent &event : events)
        section += dayPlanRow(category, event);
    return section + QStringLiteral("<tr><td colspan=2><hr></td></tr>");
}
