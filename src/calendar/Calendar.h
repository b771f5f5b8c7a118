#pragma once

#include "CalendarData.h"
#include "CalendarEvent.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTableWidget>

class QContextMenuEvent;

// The year view: twelve month rows of 42 day cells laid out by weekday. A day
// with an event of a shown category is coloured and lists the categories in its
// tooltip; day notes are kept by day and travel in the calendar file.
class Calendar : public QTableWidget
{
    Q_OBJECT

public:
    explicit Calendar(QWidget *parent);

    void fillYear();
    int shownYear() const { return m_year; }
    int firstYear() const { return m_firstYear; }
    int lastYear() const { return m_lastYear; }
    const CalendarData &data() const { return m_data; }
    // The cell shown at a table place (attached to its item).
    DayCell cellAt(int row, int column) const;
    // The context menu as it would open now; the caller owns it.
    QMenu *buildMenu();

signals:
    void setYear(const QString &year);
    void goToMonth(const QDate &date);
    void goToDay(const QDate &date);

public slots:
    void SwapYear(int year);
    void Riservati();
    void Notaday();
    void ExportAsFile();
    void ImportFromFile();
    void goMonth();
    void goDay();
    void PlayYear(int InYear);

    // Whether a category has an event on the day (asked for the shown year).
    bool becken(const QDate &day) { return probe(CalendarCategory::Becken, day); }
    bool wuerfe(const QDate &day) { return probe(CalendarCategory::Wuerfe, day); }
    bool reserv(const QDate &day) { return probe(CalendarCategory::Reserv, day); }
    bool erhalten(const QDate &day) { return probe(CalendarCategory::Erhalten, day); }
    bool abgabe(const QDate &day) { return probe(CalendarCategory::Abgabe, day); }
    bool tod(const QDate &day) { return probe(CalendarCategory::Tod, day); }
    bool termnine(const QDate &day) { return probe(CalendarCategory::Termine, day); }
    bool note(const QDate &day) { return probe(CalendarCategory::Not, day); }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool probe(CalendarCategory category, const QDate &day);
    void render();
    void place(DayCell cell);
    // The cell with the user's note shown (escaped: a note is plain text).
    static DayCell withNote(DayCell cell, const QString &note);
    DayCell currentCell() const;

    CalendarData m_data;
    QList<int> m_flags;
    int m_year = 0;
    int m_firstYear = 0;
    int m_lastYear = 0;
    // The event days of the shown year, one walk per category and rendering.
    int m_daysYear = 0;
    QHash<int, QSet<QDate>> m_days;
};
