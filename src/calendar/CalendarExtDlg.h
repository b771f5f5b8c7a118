#pragma once

#include "CalendarEntries.h"
#include "CalendarEvent.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTextTable>

class CalendarBrowser;
class ImageSizeCache;
class QComboBox;
class QDateTimeEdit;
class QMenu;
class QPushButton;
class QTextDocument;
class QTextTable;
class QUrl;

// The month calendar: one month as a table of weeks, every day with the events
// of the chosen categories as icon lines with links. A right click on a day
// opens the menu of its appointments and the plans to print; a link opens a
// buyer or an appointment, or ends the dialog accepted with a jump for the
// main window (a cage, an animal or a litter).
class CalendarExtDlg : public QDialog
{
    Q_OBJECT

public:
    enum JumpKind { NoJump = 0, JumpCage = 1, JumpAnimal = 2, JumpLitter = 3 };

    explicit CalendarExtDlg(QWidget *parent);

    int jumpKind() const { return m_jumpKind; }
    const QString &jumpKey() const { return m_jumpKey; }

    void buildMonth();
    int shownYear() const { return m_year; }
    int shownMonth() const { return m_month; }
    int selectedDay() const { return m_selectedDay; }
    CalendarBrowser *browser() const { return m_browser; }
    QTextTable *monthTable() const { return m_table; }
    QTextTableCell dayCell(int day) const { return m_dayCells.value(day); }
    // Day number of a cell key; 0 for the header and the empty cells.
    int dayOfCellKey(const QString &key) const { return m_cellDays.value(key); }
    QMenu *dayMenu() const { return m_menu; }
    // The day plan of a day of the shown month, as printed.
    QString dayPlanHtml(int day);
    // Prints the day plan of any day, as the year view asks for it.
    void printDayOf(const QDate &date);
    QPushButton *yearButton() const { return m_yearButton; }

    // The category fillers: -1 fills the month sheet, a day adds its day-plan section.
    void fillBecken(int day);
    void fillWuerfe(int day);
    void fillReserv(int day);
    void fillAbgabe(int day);
    void fillErhalten(int day);
    void fillTod(int day);
    void fillNot(int day);
    void fillTermine(int day);

    // German names, whatever the machine's locale.
    static QString monthName(int month);
    static QString dayName(int weekday);

public slots:
    void popTheMenu(const QString &key, const QPoint &pos);
    void openLink(const QUrl &url);
    void doNeu();
    void doMod();
    void doDel();
    void printDay();
    void printAll();
    void wholeYear();
    void selectData();
    void setFontSize(int size);
    void setMonth(int month);
    void setYear(const QDate &date);

private:
    void buildControls();
    void buildTable(QTextDocument &document);
    void fill(CalendarCategory category, int day);
    void fillShownCategories(int day);
    void appendToCell(int day, const QString &html);
    void jump(JumpKind kind, const QString &key);
    void printPlan(QTextDocument &document, bool landscape, const QString &header);

    QDate m_shown;
    int m_year = 0;
    int m_month = 0;
    QList<int> m_flags;
    int m_fontSize = 10;
    QComboBox *m_monthBox = nullptr;
    QDateTimeEdit *m_yearBox = nullptr;
    QPushButton *m_yearButton = nullptr;
    CalendarBrowser *m_browser = nullptr;
    QPointer<ImageSizeCache> m_imageSizes; // the sheet's picture sizes; gone with its document's layout
    QTextTable *m_table = nullptr;
    QHash<int, QTextTableCell> m_dayCells;
    QHash<QString, int> m_cellDays;
    QMap<int, QList<CalendarEntries::Parts>> m_pending; // the month sheet's entries by day, while it is built
    int m_selectedDay = 0;
    QString m_dayPlan;
    int m_jumpKind = NoJump;
    QString m_jumpKey;
    QMenu *m_menu = nullptr;
};
