/*
 * Shows one month as a table of weeks in a CalendarBrowser and ties it to the data store.
 * buildMonth clears the document, and buildTable lays out the weekday header and the day cells and
 * records which cell belongs to which day. fill then collects each shown category's entries into
 * m_pending, and MonthEntryWriter writes them into the cells inside one edit block. A right click
 * reaches popTheMenu with the browser's cell key, which m_cellDays turns into the selected day for
 * the menu actions. A clicked link goes to openLink, which opens a dialog or records a jump and
 * accepts.
 */
#include "CalendarExtDlg.h"

#include "AllYearCalendarDlg.h"
#include "CalendarBrowser.h"
#include "CalendarCategories.h"
#include "CalendarEntries.h"
#include "CalendarWindows.h"
#include "Clock.h"
#include "GermanNames.h"
#include "DataSelectDlg.h"
#include "DateDeleteDlg.h"
#include "DateWidgetDlg.h"
#include "FollowStore.h"
#include "HtmlLink.h"
#include "IconButton.h"
#include "ImageSizeCache.h"
#include "MessageBoxes.h"
#include "MonthEntryWriter.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreCalendar.h"
#include "TERMIN_.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

QString CalendarExtDlg::monthName(int month)
{
    // month runs from 1 to 12 and weekday from 1 (Monday) to 7, as QLocale takes them.
    return GermanNames::locale().standaloneMonthName(month, QLocale::LongFormat);
}

QString CalendarExtDlg::dayName(int weekday) { return GermanNames::locale().dayName(weekday, QLocale::LongFormat); }

CalendarExtDlg::CalendarExtDlg(QWidget *parent)
    : QDialog(parent), m_shown(Clock::today()), m_flags(CalendarCategories::readFlags())
{
    buildControls();
    resize(900, 700);
    buildMonth();
    using G = ObjectDataStore::TableGroup;
    // followStore gets these table groups with buildMonth as the action, the same full rebuild
    // that the controls use.
    followStore(this, ObjectDataStore::instance(),
                {G::Becken, G::Wurf, G::Nachfrage, G::StammStatus, G::Herkunft, G::Nottier, G::Termin, G::Stamm,
                 G::Abnehmer},
                [this] { buildMonth(); });
}

void CalendarExtDlg::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto *inner = new QWidget(this);
    outer->addWidget(inner, 10);
    auto *layout = new QVBoxLayout(inner);
    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Datum:"), inner));
    m_monthBox = new QComboBox(inner);
    // Item index 0 to 11 stands for month 1 to 12; setMonth adds the 1 back.
    for (int month = 1; month <= 12; ++month)
        m_monthBox->addItem(monthName(month));
    m_monthBox->setCurrentIndex(m_shown.month() - 1);
    bar->addWidget(m_monthBox);
    m_yearBox = new QDateTimeEdit(m_shown, inner);
    m_yearBox->setDisplayFormat(QStringLiteral("yyyy"));
    m_yearBox->setDateRange(QDate(1753, 1, 1), QDate(8000, 1, 1));
    bar->addWidget(m_yearBox);
    bar->addStretch(1);
    bar->addWidget(new QLabel(tr("Jahresübersicht: "), inner));
    m_yearButton = IconButton::push(inner, themeIcon("view-calendar-month", QStyle::SP_FileDialogDetailedView), 22,
                                    tr("Ganzjahres-Übersicht"), 27);
    bar->addWidget(m_yearButton);
    bar->addStretch(1);
    QPushButton *select = IconButton::push(inner, themeIcon("view-filter", QStyle::SP_FileDialogListView), 32,
                                           tr("Welche Fakten/Daten sollen angezeigt werden?"), 32);
    QPushButton *print = IconButton::push(inner, themeIcon("document-print", QStyle::SP_DialogSaveButton), 32,
                                          tr("Druckt die Monatsübersicht"), 32);
    QPushButton *close = IconButton::push(inner, themeIcon("dialog-close", QStyle::SP_DialogCloseButton), 32,
                                          tr("Schließt den Kalender"), 32);
    bar->addWidget(select);
    bar->addWidget(print);
    bar->addSpacing(20);
    bar->addWidget(close);
    layout->addLayout(bar);
    m_browser = new CalendarBrowser(inner);
    m_imageSizes = new ImageSizeCache(m_browser->document());
    layout->addWidget(m_browser, 1);

    // activated fires only on a user's choice, so wholeYear can set the index without causing a
    // rebuild from here.
    connect(m_monthBox, &QComboBox::activated, this, &CalendarExtDlg::setMonth);
    connect(m_yearBox, &QDateTimeEdit::dateChanged, this, &CalendarExtDlg::setYear);
    connect(m_yearButton, &QPushButton::clicked, this, &CalendarExtDlg::wholeYear);
    connect(select, &QPushButton::clicked, this, &CalendarExtDlg::selectData);
    connect(print, &QPushButton::clicked, this, &CalendarExtDlg::printAll);
    connect(close, &QPushButton::clicked, this, &CalendarExtDlg::reject);
    // The browser's cell key, row then column, is looked up in m_cellDays, which buildTable fills
    // in the same form.
    connect(m_browser, &CalendarBrowser::cellClicked, this, &CalendarExtDlg::popTheMenu);
    connect(m_browser, &CalendarBrowser::anchorClicked, this, &CalendarExtDlg::openLink);
}

void CalendarExtDlg::buildTable(QTextDocument &document)
{
    // These maps belong to the previous sheet, so they are emptied before a new table is inserted.
    m_dayCells.clear();
    m_cellDays.clear();
    m_pending.clear();
    m_year = m_shown.year();
    m_month = m_shown.month();

    QTextCursor cursor(&document);
    QTextTableFormat tableFormat;
    tableFormat.setAlignment(Qt::AlignHCenter);
    tableFormat.setBackground(QColor(QStringLiteral("#E2E2E2")));
    tableFormat.setCellPadding(3);
    tableFormat.setCellSpacing(1);
    tableFormat.setColumnWidthConstraints(QList<QTextLength>(7, QTextLength(QTextLength::PercentageLength, 14)));
    m_table = cursor.insertTable(1, 7, tableFormat);
    tableFormat.setBorder(1);
    m_table->setFormat(tableFormat);

    QTextCharFormat headerFormat = cursor.charFormat();
    // Only the header row follows m_fontSize; today's number and the other day numbers have fixed
    // sizes of 14 and 12 points.
    headerFormat.setFontPointSize(m_fontSize);
    headerFormat.setFontWeight(QFont::Bold);
    headerFormat.setForeground(QColor(255, 255, 210));
    QTextCharFormat todayFormat = headerFormat;
    todayFormat.setBackground(Qt::yellow);
    todayFormat.setForeground(Qt::darkBlue);
    todayFormat.setFontPointSize(14);
    QTextCharFormat dayFormat = headerFormat;
    dayFormat.setBackground(QColor(241, 241, 248));
    dayFormat.setForeground(Qt::black);
    dayFormat.setFontPointSize(12);

    for (int column = 0; column < 7; ++column) {
        QTextTableCell cell = m_table->cellAt(0, column);
        QTextCharFormat cellFormat = cell.format();
        cellFormat.setBackground(QColor(0, 94, 0));
        cell.setFormat(cellFormat);
        // dayName takes 1 (Monday) to 7, so column 0 is Monday, which matches the day columns
        // below.
        cell.firstCursorPosition().insertText(dayName(column + 1), headerFormat);
    }
    m_table->appendRows(1);
    const QDate today = Clock::today();
    const int days = m_shown.daysInMonth();
    for (int day = 1; day <= days; ++day) {
        const QDate date(m_year, m_month, day);
        const int row = m_table->rows() - 1;
        // Example: in a month whose 1st is a Wednesday, day 1 goes to row 1, column 2. Day 5 is a
        // Sunday in column 6, and day 6 starts row 2 at column 0.
        const int column = date.dayOfWeek() - 1;
        QTextTableCell cell = m_table->cellAt(row, column);
        QTextCharFormat cellFormat = cell.format();
        cellFormat.setBackground(date == today ? QColor(255, 255, 217) : QColor(Qt::white));
        cell.setFormat(cellFormat);
        cell.firstCursorPosition().insertText(QString::number(day), date == today ? todayFormat : dayFormat);
        m_dayCells.insert(day, cell);
        // The key is the row number followed by the column number, as CalendarBrowser::cellKeyAt
        // builds it, so day 6 above is keyed "20".
        m_cellDays.insert(QString::number(row) + QString::number(column), day);
        // No row is added after the last day, so a month that ends on a Sunday gets no empty week
        // row.
        if (date.dayOfWeek() == 7 && day < days)
            m_table->appendRows(1);
    }
}

// The sheet is filled in one edit, so that a browser on screen lays it out
// once rather than after every cell. Its scroll bar keeps its place
// meanwhile: the emptied sheet would lose it and the filled one bring it back,
// each laying the whole sheet out anew at another width.
void CalendarExtDlg::buildMonth()
{
    QTextDocument *document = m_browser->document();
    const Qt::ScrollBarPolicy policy = m_browser->verticalScrollBarPolicy();
    // The policy is pinned only while the bar shows, and the policy saved above is put back once
    // the sheet is filled.
    if (m_browser->verticalScrollBar()->isVisible())
        m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    document->clear();
    if (m_imageSizes)
        m_imageSizes->clear(); // the icons may have changed since
    QTextCursor edit(document);
    edit.beginEditBlock();
    buildTable(*document);
    setWindowTitle(tr("Kalender für %1 %2").arg(monthName(m_month), QString::number(m_year)));
    fillShownCategories(-1);
    MonthEntryWriter writer;
    // m_pending is a QMap, so the days go in ascending order, and each day's list holds its
    // categories in sheet order.
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        const auto cell = m_dayCells.constFind(it.key());
        if (cell == m_dayCells.constEnd())
            continue;
        QTextCursor cursor = cell->lastCursorPosition();
        writer.append(cursor, it.value());
    }
    m_pending.clear();
    edit.endEditBlock();
    m_browser->setVerticalScrollBarPolicy(policy);
}

void CalendarExtDlg::fillShownCategories(int day)
{
    // Categories whose flag is off are skipped. The order of sheetOrder becomes the order of lines
    // within a day cell and of sections in a day plan.
    for (const CalendarCategory category : CalendarCategories::sheetOrder()) {
        if (CalendarCategories::isOn(m_flags, category))
            fill(category, day);
    }
}

void CalendarExtDlg::appendToCell(int day, const QString &html)
{
    // Writes one finished entry into a day cell of the current sheet without a rebuild, after
    // whatever the cell already holds; a day without a cell is ignored.
    const auto cell = m_dayCells.constFind(day);
    if (cell == m_dayCells.constEnd())
        return;
    QTextCursor cursor = cell->lastCursorPosition();
    cursor.insertHtml(html);
}

// One walk of the category's tables for the month (or the day): the fragments
// gather by day and go into the cells once the sheet is filled.
void CalendarExtDlg::fill(CalendarCategory category, int day)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (day < 0) {
        const QDate first(m_year, m_month, 1);
        // The range covers the whole month, both ends included: for February 2024 it runs from
        // 2024-02-01 to 2024-03-01 less one day, that is 2024-02-29. The entries are grouped by
        // the event's day of the month.
        for (const CalendarEvent &event : store.calendar().getCalendarEvents(category, first, first.addMonths(1).addDays(-1)))
            m_pending[event.day.day()].append(CalendarEntries::monthEntryParts(category, event));
        return;
    }
    // Each call appends to m_dayPlan, so a day plan is the sections of the categories in the order
    // they are filled.
    const QDate date(m_year, m_month, day);
    m_dayPlan += CalendarEntries::dayPlanSection(category, store.calendar().getCalendarEvents(category, date, date));
}

void CalendarExtDlg::fillBecken(int day) { fill(CalendarCategory::Becken, day); }
void CalendarExtDlg::fillWuerfe(int day) { fill(CalendarCategory::Wuerfe, day); }
void CalendarExtDlg::fillReserv(int day) { fill(CalendarCategory::Reserv, day); }
void CalendarExtDlg::fillAbgabe(int day) { fill(CalendarCategory::Abgabe, day); }
void CalendarExtDlg::fillErhalten(int day) { fill(CalendarCategory::Erhalten, day); }
void CalendarExtDlg::fillTod(int day) { fill(CalendarCategory::Tod, day); }
void CalendarExtDlg::fillNot(int day) { fill(CalendarCategory::Not, day); }
void CalendarExtDlg::fillTermine(int day) { fill(CalendarCategory::Termine, day); }

void CalendarExtDlg::setMonth(int month)
{
    // Day 1 keeps the date valid in any month: from 31 January, month index 1 gives 1 February
    // rather than an invalid 31 February.
    m_shown = QDate(m_shown.year(), month + 1, 1);
    buildMonth();
}

void CalendarExtDlg::setYear(const QDate &date)
{
    // Only the year is taken from the edit; the month and day 1 come from the shown date.
    m_shown = QDate(date.year(), m_shown.month(), 1);
    buildMonth();
}

void CalendarExtDlg::setFontSize(int size)
{
    m_fontSize = size;
    buildMonth();
}

void CalendarExtDlg::popTheMenu(const QString &key, const QPoint &pos)
{
    // The menu is built on first use and kept. Its actions read m_selectedDay, which is set just
    // below before each exec.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("Neuen Termin anlegen"), this, &CalendarExtDlg::doNeu);
        m_menu->addAction(tr("Termine bearbeiten"), this, &CalendarExtDlg::doMod);
        m_menu->addAction(tr("Termin löschen"), this, &CalendarExtDlg::doDel);
        m_menu->addSeparator();
        m_menu->addAction(tr("Tagesplan drucken"), this, &CalendarExtDlg::printDay);
        m_menu->addAction(tr("Monatsplan drucken"), this, &CalendarExtDlg::printAll);
    }
    m_selectedDay = m_cellDays.value(key);
    if (m_selectedDay > 0)
        m_menu->exec(pos);
}

void CalendarExtDlg::doNeu()
{
    const QDate day(m_year, m_month, m_selectedDay);
    DateWidgetDlg editor(this, QString(), day);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The saved appointment is read back by the editor's id and added to its cell as one entry,
    // without rebuilding the month.
    const TERMIN_ saved = ObjectDataStore::instance().calendar().getTermin(editor.terminId());
    CalendarEvent appointment;
    appointment.day = day;
    appointment.key = saved.did;
    appointment.name = saved.kurz;
    appointment.number = saved.prio.toInt();
    appendToCell(m_selectedDay, CalendarEntries::monthEntry(CalendarCategory::Termine, appointment));
}

void CalendarExtDlg::doMod()
{
    MessageBoxes::information(this, tr("Termin bearbeiten..."),
                              tr("Zum Bearbeiten eines Termins klicken Sie bitte einfach mit der linken "
                                 "Maustaste\nauf den Termin-\"Link\" (blauer unterstrichener Text)."));
}

void CalendarExtDlg::doDel()
{
    DateDeleteDlg remover(this, QDate(m_year, m_month, m_selectedDay));
    if (remover.exec() == QDialog::Accepted)
        buildMonth();
}

void CalendarExtDlg::jump(JumpKind kind, const QString &key)
{
    // The caller reads jumpKind and jumpKey once the dialog returns Accepted.
    m_jumpKind = kind;
    m_jumpKey = key;
    accept();
}

// Qt gives the scheme in lower case; the schemes compare in any case and the key is trimmed.
void CalendarExtDlg::openLink(const QUrl &url)
{
    const HtmlLink link = HtmlLink::from(url);
    if (link.is(QStringLiteral("AB"))) {
        // The link's key is a buyer key. The buyer directory opens at that buyer's name, and only
        // a chosen animal leads to a jump.
        const QString designation = ObjectDataStore::instance().addresses().getAbnehmerName(link.key);
        const QString animal = CalendarWindows::buyerDirectory.open(this, designation);
        if (!animal.isEmpty())
            jump(JumpAnimal, animal);
    } else if (link.is(QStringLiteral("ID"))) {
        jump(JumpAnimal, link.key);
    } else if (link.is(QStringLiteral("DD"))) {
        // The day and the id come from the password and the user name of the DD link that
        // CalendarEntries builds. A non-numeric day reads as 0, and that day, like any day the
        // shown month lacks, ends here.
        const int day = url.password().trimmed().toInt();
        const QString id = url.userName().trimmed();
        if (id.isEmpty() || !QDate(m_year, m_month, day).isValid())
            return;
        DateWidgetDlg editor(this, id, QDate(m_year, m_month, day));
        if (editor.exec() == QDialog::Accepted)
            buildMonth();
    } else if (link.is(QStringLiteral("BECK"))) {
        jump(JumpCage, link.key);
    } else if (link.is(QStringLiteral("WF"))) {
        jump(JumpLitter, link.key);
    }
}

void CalendarExtDlg::wholeYear()
{
    AllYearCalendarDlg year(this);
    if (year.exec() != QDialog::Accepted || !year.chosenDate.isValid())
        return;
    if (year.choice == AllYearCalendarDlg::Month) {
        m_shown = year.chosenDate;
        // setCurrentIndex emits no activated signal and the year box's dateChanged is blocked, so
        // the sheet is built once, by the call below.
        m_monthBox->setCurrentIndex(m_shown.month() - 1);
        {
            const QSignalBlocker quiet(m_yearBox);
            m_yearBox->setDate(m_shown);
        }
        buildMonth();
    } else if (year.choice == AllYearCalendarDlg::Day) {
        printDayOf(year.chosenDate);
    }
}

void CalendarExtDlg::selectData()
{
    DataSelectDlg choice(this);
    if (choice.exec() != QDialog::Accepted)
        return;
    m_flags = choice.selection();
    // The choice is stored before the rebuild, so a later dialog starts with the same categories.
    CalendarCategories::writeFlags(m_flags);
    buildMonth();
}

#include "moc_CalendarExtDlg.cpp"
