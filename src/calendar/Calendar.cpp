/*
 * Shows a whole year as a table with one row per month and a fixed number of day columns, one cell
 * per place. CalendarData builds the cells for a window of years around today. render walks each
 * month's cells and, for each enabled category, asks whether the day has an event; the answers
 * come from a per-year cache filled with one store query per category. The store's changes to the
 * listed table groups re-render the shown year. The context menu switches the year within the
 * window, enters an appointment, or emits month and day requests.
 */
#include "Calendar.h"

#include "CalendarCategories.h"
#include "Clock.h"
#include "GermanNames.h"
#include "DateWidgetDlg.h"
#include "FollowStore.h"
#include "ObjectDataStore.h"
#include "StoreCalendar.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QPixmap>

namespace {
using C = CalendarCategory;

// Pairs a category with its untranslated tooltip list item; tr translates it when the cell is
// rendered.
struct Probe
{
    CalendarCategory category;
    const char *item;
};

// The order in which the tooltip lists the categories.
constexpr Probe Probes[] = {
    {C::Becken, QT_TRANSLATE_NOOP("Calendar", "<li>Käfig-/Beckenreinigung</li>")},
    {C::Wuerfe, QT_TRANSLATE_NOOP("Calendar", "<li>Würfe</li>")},
    {C::Erhalten, QT_TRANSLATE_NOOP("Calendar", "<li>Tiere Zugänge</li>")},
    {C::Abgabe, QT_TRANSLATE_NOOP("Calendar", "<li>Tiere Abgänge</li>")},
    {C::Tod, QT_TRANSLATE_NOOP("Calendar", "<li>Todesfälle</li>")},
    {C::Reserv, QT_TRANSLATE_NOOP("Calendar", "<li>Reservierungen</li>")},
    {C::Termine, QT_TRANSLATE_NOOP("Calendar", "<li>Termine</li>")},
    {C::Not, QT_TRANSLATE_NOOP("Calendar", "<li>Gasttiere/Notfälle</li>")},
};
} // namespace

Calendar::Calendar(QWidget *parent) : QTableWidget(CalendarData::Months, CalendarData::Columns, parent)
{
    // Registered before any cell is stored in item data, since cellAt and currentCell read it back
    // with value<DayCell>().
    DayCell::registerType();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList months;
    for (int month = 1; month <= CalendarData::Months; ++month)
        months.append(GermanNames::locale().standaloneMonthName(month, QLocale::ShortFormat));
    setVerticalHeaderLabels(months);
    QStringList days;
    for (int column = 0; column < CalendarData::Columns; ++column)
        days.append(GermanNames::locale().standaloneDayName(column % 7 + 1, QLocale::NarrowFormat));
    setHorizontalHeaderLabels(days);
    setMinimumSize(600, 310);
    setMinimumWidth(950);
    // The category flags are read once, here; render skips the categories they switch off.
    m_flags = CalendarCategories::readFlags();
    fillYear();
    using G = ObjectDataStore::TableGroup;
    // A store change re-renders the shown year, not today's year, so the user's year choice stays.
    followStore(this, ObjectDataStore::instance(),
                {G::Becken, G::Wurf, G::Nachfrage, G::StammStatus, G::Herkunft, G::Nottier, G::Termin, G::Stamm},
                [this] { PlayYear(m_year); });
}

void Calendar::fillYear()
{
    // Resets to today's year and rebuilds the window. Example: year Y gives Y−10 through Y+2,
    // thirteen years.
    m_year = Clock::today().year();
    m_firstYear = m_year - 10;
    m_lastYear = m_year + 2;
    m_data.build(m_firstYear, m_lastYear, 0);
    render();
}

bool Calendar::probe(CalendarCategory category, const QDate &day)
{
    // The cache holds a single year; asking about another year empties it first.
    if (m_daysYear != day.year()) {
        m_days.clear();
        m_daysYear = day.year();
    }
    const int index = static_cast<int>(category);
    auto found = m_days.find(index);
    // The first question per category loads that category's days for the whole year in one store
    // query; later questions only look them up in the set.
    if (found == m_days.end())
        found = m_days.insert(index, ObjectDataStore::instance().calendar().getCalendarDays(
                                         category, QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)));
    return found->contains(day);
}

void Calendar::render()
{
    // Emptied on every render, so changes in the store since the last render are picked up.
    m_days.clear();
    m_daysYear = 0;
    for (int month = 0; month < CalendarData::Months; ++month) {
        for (DayCell cell : m_data.cellsOfMonth(m_year, month)) {
            // Cells of neighbouring months are placed without events or notes.
            if (cell.inOwnMonth()) {
                QString items;
                for (const Probe &probe : Probes) {
                    // The flag is checked first, so a switched-off category never queries the
                    // store.
                    if (CalendarCategories::isOn(m_flags, probe.category) && this->probe(probe.category, cell.date()))
                        items += tr(probe.item);
                }
                if (!items.isEmpty()) {
                    cell.setKind(DayCell::WithEvents);
                    cell.setNote(QStringLiteral("<ul>") + items + QStringLiteral("</ul>"));
                }
                // A day's note shows whenever its year is shown, also after a file was read.
                const auto note = m_data.notes.constFind(cell.dayKey());
                if (note != m_data.notes.constEnd())
                    cell = withNote(cell, note->note());
            }
            place(cell);
        }
    }
    resizeColumnsToContents();
    resizeRowsToContents();
}

void Calendar::place(DayCell cell) { setItem(cell.row(), cell.column(), cell.toItem()); }

DayCell Calendar::withNote(DayCell cell, const QString &note)
{
    cell.setNote(note.toHtmlEscaped());
    return cell;
}

DayCell Calendar::cellAt(int row, int column) const
{
    const QTableWidgetItem *shown = item(row, column);
    // An empty place gives a default DayCell.
    return shown ? shown->data(Qt::UserRole).value<DayCell>() : DayCell();
}

DayCell Calendar::currentCell() const
{
    const QTableWidgetItem *current = currentItem();
    return current ? current->data(Qt::UserRole).value<DayCell>() : DayCell();
}

void Calendar::PlayYear(int InYear)
{
    // No range check here; SwapYear does that. setYear is emitted before rendering, so the
    // dialog's box and title follow.
    m_year = InYear;
    emit setYear(QString::number(InYear));
    render();
    clearSelection();
}

QMenu *Calendar::buildMenu()
{
    auto *menu = new QMenu(this);
    QMenu *years = menu->addMenu(tr("Zeige das Jahr %1").arg(m_year));
    for (int year = m_firstYear; year <= m_lastYear; ++year) {
        if (year != m_year)
            years->addAction(QString::number(year), this, &Calendar::SwapYear)->setData(year);
    }
    // Next and previous are offered only while they stay inside the built window.
    if (m_year + 1 <= m_lastYear)
        menu->addAction(tr("Jahr weiter..."), this, [this, year = m_year + 1] { SwapYear(year); });
    if (m_year - 1 >= m_firstYear)
        menu->addAction(tr("Jahr zurück..."), this, [this, year = m_year - 1] { SwapYear(year); });
    QPixmap square(50, 50);
    square.fill(QColor(QStringLiteral("#ffcf97")));
    menu->addAction(QIcon(square), tr("Neuen Termin eintragen"), this, &Calendar::Riservati);
    menu->addSeparator();
    menu->addAction(tr("Zeige Monatsdetails"), this, &Calendar::goMonth);
    menu->addAction(tr("Zeige Tagestermine"), this, &Calendar::goDay);
    return menu;
}

void Calendar::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = buildMenu();
    menu->exec(event->globalPos());
    // The menu is deleted once exec returns, since buildMenu hands it to the caller.
    delete menu;
}

void Calendar::SwapYear(int year)
{
    if (year >= m_firstYear && year <= m_lastYear)
        PlayYear(year);
}

void Calendar::Riservati()
{
    const QTableWidgetItem *current = currentItem();
    // Without a current cell there is no date to edit.
    if (!current)
        return;
    DayCell cell = currentCell();
    DateWidgetDlg editor(this, QString(), cell.date());
    // On acceptance the cell is coloured at once; other changes appear at the next render.
    if (editor.exec() == QDialog::Accepted) {
        cell.setKind(DayCell::WithEvents);
        place(cell);
    }
    clearSelection();
}

void Calendar::goMonth()
{
    // Both go* slots emit nothing when no cell is current.
    if (currentItem())
        emit goToMonth(currentCell().date());
}

void Calendar::goDay()
{
    if (currentItem())
        emit goToDay(currentCell().date());
}

#include "moc_Calendar.cpp"
