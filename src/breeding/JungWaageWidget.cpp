/*
 * Shows and edits the weighings of a litter's young as a table. Each row is one young, with its
 * number kept in the row header's user data. Each column is one weighing day, headed by its
 * dd.MM.yyyy text, and column 0 is the birth column dated like the litter. Each cell holds a
 * weight and, in its user data, a mark that colours it as a birth, weaning or sale weight. Edits
 * stay in the widget: lists of new, removed and all days and of changed cells record them,
 * weighings() packs them with the table, and saveWeights hands that to LitterSave.
 */
#include "JungWaageWidget.h"

#include "AnimalKey.h"
#include "AppFonts.h"
#include "Clock.h"
#include "ColumnCellDelegate.h"
#include "DateArithmetic.h"
#include "DateDlg.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "LitterIcons.h"
#include "LitterSave.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ShowChart.h"
#include "StoreAnimals.h"
#include "StoreHusbandry.h"
#include "StoreColumns.h"
#include "StoreLitters.h"
#include "TableWidget.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "WURF_.h"
#include "YoungStatus.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The key of a changed cell: "row x column".
QString cellKey(int row, int column)
{
    // Row 2, column 5 gives "2x5"; keys are rebuilt whenever removing a row or column shifts a
    // change's position.
    return QString::number(row) + QLatin1Char('x') + QString::number(column);
}
} // namespace

namespace {

// Day columns are compared as texts in this form, so duplicate days are found by plain string
// containment.
const QString WeighingDayFormat = QStringLiteral("dd.MM.yyyy");

// Background colour per mark; together with markForeground it colours both the legend labels and
// the cells, and unmarked cells are black on white.
QColor markBackground(int mark)
{
    switch (mark) {
    case JungWaageWidget::BirthMark: return QColor(235, 219, 216);
    case JungWaageWidget::WeaningMark: return QColor(216, 219, 235);
    case JungWaageWidget::SaleMark: return QColor(216, 243, 221);
    default: return Qt::white;
    }
}

QColor markForeground(int mark)
{
    switch (mark) {
    case JungWaageWidget::BirthMark: return Qt::darkRed;
    case JungWaageWidget::WeaningMark: return Qt::darkBlue;
    case JungWaageWidget::SaleMark: return Qt::darkGreen;
    default: return Qt::black;
    }
}
} // namespace

JungWaageWidget::JungWaageWidget(QWidget *parent, const QString &litterId)
    : QWidget(parent)
    , m_litterId(litterId.simplified())
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *info = new QLabel(tr("Gewichts-/Farb-Info: "), this);
    info->setFont(boldFont());
    info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(info);
    // The legend uses the same colours as the marked cells, so it reads as their key.
    const QList<std::pair<QString, int>> legends = {
        {tr("Geburt"), BirthMark}, {tr("Absetzen"), WeaningMark}, {tr("Abgabe"), SaleMark}};
    for (const auto &[text, mark] : legends) {
        auto *legend = new QLabel(text, this);
        legend->setFixedWidth(60);
        legend->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        legend->setAlignment(Qt::AlignCenter);
        legend->setAutoFillBackground(true);
        QPalette palette = legend->palette();
        palette.setColor(QPalette::Window, markBackground(mark));
        palette.setColor(QPalette::WindowText, markForeground(mark));
        legend->setPalette(palette);
        top->addWidget(legend);
    }
    top->addStretch();
    auto *newButton = new QPushButton(themeIcon("list-add", QStyle::SP_FileDialogNewFolder), tr("&Neues Wiegedatum"),
                                      this);
    connect(newButton, &QPushButton::clicked, this, &JungWaageWidget::newWeight);
    top->addWidget(newButton);
    top->addStretch();
    auto *chart = new QToolButton(this);
    chart->setIcon(themeIcon("office-chart-line", QStyle::SP_FileDialogDetailedView));
    chart->setMaximumWidth(26);
    chart->setToolTip(tr("Erstellt ein Statistikdiagramm für alle Werte"));
    connect(chart, &QToolButton::clicked, this, &JungWaageWidget::createStatistic);
    top->addWidget(chart);
    layout->addLayout(top);

    m_table = new TableWidget(this);
    // A weight is typed into its cell as into any field: it takes what its column holds.
    m_table->setItemDelegate(new ColumnCellDelegate(m_table, store::TableId::Juwati, col::GRAMM));
    layout->addWidget(m_table);
    // Right clicks open the context menus, and every edit of a cell goes through modOnItem.
    connect(m_table, &TableWidget::contextMenuPopper, this, &JungWaageWidget::popTheContextMenu);
    connect(m_table, &QTableWidget::itemChanged, this, &JungWaageWidget::modOnItem);
    createActions();

    // A litter without an id starts with a birth column dated today, while a stored one loads its
    // days and weights; keep then takes the result as the unedited state.
    if (m_litterId.isEmpty())
        setBirthDay(Clock::today().toString(WeighingDayFormat));
    else
        loadWeights();
    keep();
}

// Each action is owned by the widget and calls the given slot when triggered.
QAction *JungWaageWidget::action(const QString &text, void (JungWaageWidget::*slot)())
{
    auto *a = new QAction(text, this);
    connect(a, &QAction::triggered, this, slot);
    return a;
}

void JungWaageWidget::createActions()
{
    m_newAction = action(tr("&Neues Wiegedatum"), &JungWaageWidget::newWeight);
    m_birthCol = action(tr("Spalte als Geburtsgewicht festlegen"), &JungWaageWidget::doGeburtsgewichtCol);
    m_weaningCol = action(tr("Spalte als Absetzgewicht festlegen"), &JungWaageWidget::doAbsetzgewichtCol);
    m_saleCol = action(tr("Spalte als Abgabegewicht festlegen"), &JungWaageWidget::doAbgabegewichtCol);
    m_birthCell = action(tr("Zelle ist Geburtsgewicht"), &JungWaageWidget::doGeburtsgewicht);
    m_weaningCell = action(tr("Zelle ist Absetzgewicht"), &JungWaageWidget::doAbsetzgewicht);
    m_saleCell = action(tr("Zelle ist Abgabegewicht"), &JungWaageWidget::doAbgabegewicht);
    m_noBirth = action(tr("kein Geburtsgewicht"), &JungWaageWidget::doDelGeburtsgewicht);
    m_noWeaning = action(tr("kein Absetzgewicht"), &JungWaageWidget::doDelAbsetzgewicht);
    m_noSale = action(tr("kein Abgabegewicht"), &JungWaageWidget::doDelAbgabegewicht);
    m_modifyDate = action(tr("Datum der Spalte ändern"), &JungWaageWidget::doModifyDate);
    m_deleteCol = action(tr("Spalte löschen"), &JungWaageWidget::doDeleteCol);

    // Right-clicking outside any cell offers only a new weighing day.
    m_emptyMenu = new QMenu(this);
    m_emptyMenu->addAction(m_newAction);
    // The birth weight follows the litter date: its actions are in no menu.
    m_cellMenu = new QMenu(this);
    m_cellMenu->addAction(m_newAction);
    m_cellMenu->addSeparator();
    m_cellMenu->addActions({m_weaningCol, m_saleCol});
    m_cellMenu->addSeparator();
    m_cellMenu->addActions({m_weaningCell, m_saleCell});
    m_cellMenu->addSeparator();
    m_cellMenu->addActions({m_noWeaning, m_noSale});
    m_cellMenu->addSeparator();
    m_cellMenu->addActions({m_modifyDate, m_deleteCol});
}

// A cell without a mark, and a missing item, both count as NoMark.
int JungWaageWidget::markOf(const QTableWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toInt() : NoMark;
}

// The mark is stored in the item's user data and sets its colours, so the shown colour follows the
// stored mark.
void JungWaageWidget::setMark(QTableWidgetItem *item, int mark)
{
    item->setData(Qt::UserRole, mark);
    item->setForeground(markForeground(mark));
    item->setBackground(markBackground(mark));
}

QTableWidgetItem *JungWaageWidget::cell(const QString &text, int mark) const
{
    auto *item = new QTableWidgetItem(text);
    setMark(item, mark);
    return item;
}

QString JungWaageWidget::headerText(const QString &number, const QString &name) const
{
    return fillTemplate(tr("ID %1, %2:"), {number, name});
}

// The young's number is kept in the header's user data, apart from the shown "ID n, name" text; a
// row without a header gives an empty number.
QString JungWaageWidget::rowNumber(int row) const
{
    const QTableWidgetItem *header = m_table->verticalHeaderItem(row);
    return header ? header->data(Qt::UserRole).toString() : QString();
}

// Returns the first row whose number equals the simplified number, or -1, by a linear search over
// all rows.
int JungWaageWidget::rowOfNumber(const QString &number) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (rowNumber(row) == number.simplified())
            return row;
    }
    return -1;
}

// Rebuilds the whole table from the store with m_loading set, so the cells filled here are not
// taken for edits.
void JungWaageWidget::loadWeights()
{
    m_loading = true;
    // The litter date is turned into day form so that it compares with the column headers.
    m_litterDate = userDateToDayString(ObjectDataStore::instance().litters().getWurf(m_litterId).dateText);
    const QStringList youngIds = ObjectDataStore::instance().litters().getJungtierIds(m_litterId);
    m_allDates = ObjectDataStore::instance().husbandry().getJungWaageDaten(m_litterId).dates;
    m_table->clear();
    m_table->setRowCount(youngIds.size());
    m_table->setColumnCount(m_allDates.size());
    m_table->setHorizontalHeaderLabels(m_allDates);
    for (int row = 0; row < youngIds.size(); ++row) {
        const QString youngId = youngIds[row].simplified();
        const JUNGTIER_ young = ObjectDataStore::instance().litters().getJungtier(youngId);
        const QString number = AnimalKey::youngNumber(youngId);
        auto *header = new QTableWidgetItem(LitterIcons::status(YoungStatus::Available), headerText(number, young.name));
        header->setData(Qt::UserRole, number);
        m_table->setVerticalHeaderItem(row, header);
        for (int column = 0; column < m_allDates.size(); ++column) {
            const QString day = m_allDates[column];
            const JUNGWAAGE_ weight = ObjectDataStore::instance().husbandry().getJungWaage(JUNGWAAGE_::keyOf(youngId, day));
            // A day equal to the litter date is a birth weight. Otherwise it is a sale weight when
            // it matches the young's ex2 text and a weaning weight when it matches its code text,
            // checked in that order.
            int mark = NoMark;
            if (day == m_litterDate)
                mark = BirthMark;
            else if (day == young.ex2.simplified())
                mark = SaleMark;
            else if (day == young.code.simplified())
                mark = WeaningMark;
            // Each cell shows the stored gramm text of that young on that day, looked up by young
            // id and day.
            m_table->setItem(row, column, cell(weight.gramm, mark));
        }
    }
    m_loading = false;
}

// Takes the table as now shown as the unedited state that edited() compares against.
void JungWaageWidget::keep()
{
    const QString shown = shownTable();
    m_kept = KeptValue(shown, shown);
}

bool JungWaageWidget::edited() const { return m_kept.changed(shownTable()); }

// Lists the column days, then for each row the young's number and each cell as text, a slash and
// the mark number, one part per line. A change of mark alone therefore counts as an edit, and a
// missing cell gives an empty line.
QString JungWaageWidget::shownTable() const
{
    QStringList parts;
    for (int column = 0; column < m_table->columnCount(); ++column)
        parts.append(m_table->horizontalHeaderItem(column)->text());
    for (int row = 0; row < m_table->rowCount(); ++row) {
        parts.append(rowNumber(row));
        for (int column = 0; column < m_table->columnCount(); ++column) {
            const QTableWidgetItem *item = m_table->item(row, column);
            parts.append(item ? item->text() + QLatin1Char('/') + QString::number(markOf(item)) : QString());
        }
    }
    return parts.join(QLatin1Char('\n'));
}

// Every new cell starts at "0". firstMark goes only to a column that becomes column 0, that is,
// when the table had no columns; otherMark goes to any later column.
void JungWaageWidget::appendColumn(const QString &day, int firstMark, int otherMark)
{
    const int column = m_table->columnCount();
    m_table->insertColumn(column);
    m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(day));
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->setItem(row, column, cell(QStringLiteral("0"), column == 0 ? firstMark : otherMark));
}

// A date that cannot be turned into day form is ignored.
void JungWaageWidget::setBirthDate(const QString &userDate)
{
    const QString day = userDateToDayString(userDate);
    if (!day.isEmpty())
        setBirthDay(day);
}

// There are three cases. The same date changes nothing. With a litter date and at least one
// column, column 0 is re-dated: the new day replaces the header, is listed as new, and replaces
// the old day among all days (or goes in front); for a stored litter, the old day is also queued
// for removal. Otherwise a birth column is appended, birth-marked throughout. changes is emitted
// in every case.
void JungWaageWidget::setBirthDay(const QString &day)
{
    m_loading = true;
    if (day == m_litterDate) {
        // unchanged
    } else if (!m_litterDate.isEmpty() && m_table->columnCount() > 0) {
        const QString old = m_table->horizontalHeaderItem(0)->text();
        m_table->horizontalHeaderItem(0)->setText(day);
        if (!m_newDates.contains(day))
            m_newDates.append(day);
        const int at = m_allDates.indexOf(old);
        if (at >= 0)
            m_allDates[at] = day;
        else
            m_allDates.prepend(day);
        // A stored birth column leaves weights under the old date behind.
        if (!m_litterId.isEmpty() && !m_removedDates.contains(old))
            m_removedDates.append(old);
        m_litterDate = day;
    } else {
        m_litterDate = day;
        m_allDates.append(day);
        m_newDates.append(day);
        appendColumn(day, BirthMark, BirthMark);
    }
    m_loading = false;
    emit changes();
}

// The new row's cells are "0", birth-marked in column 0; with m_loading set they are not recorded
// as edits.
void JungWaageWidget::addYoung(const QString &number, const QString &name)
{
    m_loading = true;
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto *header = new QTableWidgetItem(LitterIcons::status(YoungStatus::Available), headerText(number, name));
    header->setData(Qt::UserRole, number.simplified());
    m_table->setVerticalHeaderItem(row, header);
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_table->setItem(row, column, cell(QStringLiteral("0"), column == 0 ? BirthMark : NoMark));
    m_loading = false;
}

void JungWaageWidget::renameYoung(const QString &number, const QString &name)
{
    const int row = rowOfNumber(number);
    if (row >= 0)
        m_table->verticalHeaderItem(row)->setText(headerText(number.simplified(), name));
}

// True only when column 0 exists and is headed by the litter date; birth weights are read and
// written only then.
bool JungWaageWidget::hasBirthColumn() const
{
    return m_table->columnCount() > 0 && m_table->horizontalHeaderItem(0) &&
           m_table->horizontalHeaderItem(0)->text() == m_litterDate;
}

void JungWaageWidget::setBirthWeight(const QString &number, const QString &grams)
{
    const int row = rowOfNumber(number);
    QTableWidgetItem *item = row >= 0 && hasBirthColumn() ? m_table->item(row, 0) : nullptr;
    // The text is set only when it differs, since setText fires itemChanged and modOnItem would
    // then record the cell.
    if (item && item->text() != grams)
        item->setText(grams);
}

QString JungWaageWidget::birthWeight(const QString &number) const
{
    const int row = rowOfNumber(number);
    const QTableWidgetItem *item = row >= 0 && hasBirthColumn() ? m_table->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

// Changes of the removed row are dropped and those below it move up: removing row 1 turns a change
// at row 3, column 2 into row 2 with key "2x2".
void JungWaageWidget::removeYoung(const QString &number)
{
    const int row = rowOfNumber(number);
    if (row < 0)
        return;
    m_table->removeRow(row);
    QList<WeightChange> kept;
    for (WeightChange change : std::as_const(m_changes)) {
        if (change.row == row)
            continue;
        if (change.row > row) {
            --change.row;
            change.key = cellKey(change.row, change.column);
        }
        kept.append(change);
    }
    m_changes = kept;
}

void JungWaageWidget::popTheContextMenu(const QPoint &globalPos, QTableWidgetItem *item)
{
    // The clicked item is kept for the menu's actions, which do nothing while it is null.
    m_menuItem = item;
    if (!item) {
        m_emptyMenu->popup(globalPos);
        return;
    }
    const int mark = markOf(item);
    // known holds for marks from NoMark up to WeaningMark in the enum's order; date change and
    // column deletion are disabled only for a known birth mark.
    const bool known = mark >= NoMark && mark <= WeaningMark;
    // A weaning mark is offered on unmarked or sale-marked cells and a sale mark on unmarked or
    // weaning-marked cells; each removal is offered only where its own mark is set.
    const bool weaning = mark == NoMark || mark == SaleMark;
    const bool sale = mark == NoMark || mark == WeaningMark;
    m_weaningCol->setEnabled(weaning);
    m_weaningCell->setEnabled(weaning);
    m_saleCol->setEnabled(sale);
    m_saleCell->setEnabled(sale);
    m_noWeaning->setEnabled(mark == WeaningMark);
    m_noSale->setEnabled(mark == SaleMark);
    m_modifyDate->setEnabled(mark != BirthMark || !known);
    m_deleteCol->setEnabled(mark != BirthMark || !known);
    m_cellMenu->popup(globalPos);
}

// True when the cell already has an entry, found by its key.
bool JungWaageWidget::hasChange(int row, int column) const
{
    const QString key = cellKey(row, column);
    return std::any_of(m_changes.begin(), m_changes.end(), [&](const WeightChange &c) { return c.key == key; });
}

// Appends without looking for an entry of the same cell; markChange tells a new mark apart from a
// new weight.
void JungWaageWidget::addChange(int row, int column, bool markChange)
{
    m_changes.append({cellKey(row, column), row, column, markChange});
}

void JungWaageWidget::modOnItem(QTableWidgetItem *item)
{
    // Cells in a column of a new day are skipped, and a cell that already has an entry is not
    // added again, so changes fires only on a cell's first edit.
    if (m_loading || !item)
        return;
    const QTableWidgetItem *header = m_table->horizontalHeaderItem(item->column());
    if (!header || m_newDates.contains(header->text()) || hasChange(item->row(), item->column()))
        return;
    addChange(item->row(), item->column(), false);
    emit changes();
}

void JungWaageWidget::markCell(int mark)
{
    if (!m_menuItem)
        return;
    // m_loading keeps setMark's data change from reaching modOnItem as a weight edit, and the mark
    // change is recorded here instead.
    m_loading = true;
    setMark(m_menuItem, mark);
    addChange(m_menuItem->row(), m_menuItem->column(), true);
    m_loading = false;
    emit changes();
}

void JungWaageWidget::markColumn(int mark)
{
    if (!m_menuItem)
        return;
    m_loading = true;
    const int column = m_menuItem->column();
    // Cells in a new day's column are re-marked but, as in modOnItem, get no change entries.
    const bool isNew = m_newDates.contains(m_table->horizontalHeaderItem(column)->text());
    for (int row = 0; row < m_table->rowCount(); ++row) {
        setMark(m_table->item(row, column), mark);
        if (!isNew)
            addChange(row, column, true);
    }
    m_loading = false;
    emit changes();
}

void JungWaageWidget::doGeburtsgewichtCol() { markColumn(BirthMark); }
void JungWaageWidget::doAbsetzgewichtCol() { markColumn(WeaningMark); }
void JungWaageWidget::doAbgabegewichtCol() { markColumn(SaleMark); }
void JungWaageWidget::doGeburtsgewicht() { markCell(BirthMark); }
void JungWaageWidget::doAbsetzgewicht() { markCell(WeaningMark); }
void JungWaageWidget::doAbgabegewicht() { markCell(SaleMark); }
// All three removals set NoMark; which one is offered depends only on the cell's mark.
void JungWaageWidget::doDelGeburtsgewicht() { markCell(NoMark); }
void JungWaageWidget::doDelAbsetzgewicht() { markCell(NoMark); }
void JungWaageWidget::doDelAbgabegewicht() { markCell(NoMark); }

void JungWaageWidget::newWeight()
{
    // A new litter needs its birth column first, since column 0 is always taken as the birth
    // column.
    if (m_litterId.isEmpty() && m_table->columnCount() == 0) {
        MessageBoxes::information(
            this, tr("Datum des Wurfs..."),
            tr("<qt>Bitte legen Sier zuerst im Basis-Bereich ein Geburtsdatum für den neuen Wurf fest! Unabhängig "
               "davon, ob Sie ein Geburtsgewicht festhalten wollen oder nicht, muß das Programm eine Spalte hierfür "
               "erstellen!</qt>"));
        return;
    }
    // The table refuses a date it has with its own "Dublette..." message, as for a re-dated column.
    DateDlg dialog(this, tr("Das Datum, an dem gewogen wurde..."), tr("Gewogen am"),
                   dayStringToUserDate(Clock::today().toString(WeighingDayFormat)), {});
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A dialog text that gives no day is ignored.
    const QString day = userDateToDayString(dialog.dateText());
    if (day.isEmpty())
        return;
    if (m_allDates.contains(day)) {
        MessageBoxes::information(this, tr("Dublette..."), tr("Eine Spalte mit identischem Datum ist bereits vorhanden!"));
        return;
    }
    m_loading = true;
    // The new column holds an unmarked "0" in every row, and its day is listed both as new and
    // among all days.
    appendColumn(day, NoMark, NoMark);
    m_allDates.append(day);
    m_newDates.append(day);
    m_loading = false;
    emit changes();
}

void JungWaageWidget::doModifyDate()
{
    if (!m_menuItem)
        return;
    const int column = m_menuItem->column();
    // Column 0 is the birth column, which follows the litter date through setBirthDay instead.
    if (column == 0) {
        MessageBoxes::information(this, tr("Geburtsgewicht..."), tr("Das Datum für das Geburtsgewicht ist nicht änderbar!"));
        return;
    }
    QTableWidgetItem *header = m_table->horizontalHeaderItem(column);
    const QString old = header->text();
    DateDlg dialog(this, tr("Neues Datum..."), tr("Datum des Wiegens"), dayStringToUserDate(old), {});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString day = userDateToDayString(dialog.dateText());
    if (day.isEmpty() || day == old)
        return;
    // Two columns of one date would share the keys of their weights.
    if (m_allDates.contains(day)) {
        MessageBoxes::information(this, tr("Dublette..."), tr("Eine Spalte mit identischem Datum ist bereits vorhanden!"));
        return;
    }
    // The old day is queued for removal, and the new day replaces it among the new days and among
    // all days; if the old day was not listed, the new one is appended.
    header->setText(day);
    if (!m_removedDates.contains(old))
        m_removedDates.append(old);
    m_newDates.removeAll(old);
    m_newDates.append(day);
    const int at = m_allDates.indexOf(old);
    if (at >= 0)
        m_allDates.replace(at, day);
    else
        m_allDates.append(day);
    // The whole column is written under its new date; its pending cells are part of that.
    m_changes.removeIf([column](const WeightChange &c) { return c.column == column; });
    emit changes();
}

void JungWaageWidget::doDeleteCol()
{
    if (!m_menuItem)
        return;
    const int column = m_menuItem->column();
    if (column == 0) {
        MessageBoxes::information(this, tr("Geburtsgewicht..."),
                                  tr("Die Spalte für das Geburtsgewicht ist nicht löschbar!"));
        return;
    }
    const int answer = MessageBoxes::question(
        this, tr("Löschen?"),
        tr("Sie wollen die Daten für dieses Datum wirklich löschen?\nAlle Eingaben sind unwiderruflich verloren."),
        {tr("&Löschen"), tr("&Abbrechen")});
    // Answer 0 is the first button, the delete button; any other answer cancels.
    if (answer != 0)
        return;
    // The day is queued for removal and dropped from all days and new days. Changes in later
    // columns shift left: removing column 3 turns a change at row 0, column 4 into "0x3".
    const QString day = m_table->horizontalHeaderItem(column)->text();
    if (!m_removedDates.contains(day))
        m_removedDates.append(day);
    m_allDates.removeAll(day);
    m_newDates.removeAll(day);
    QList<WeightChange> kept;
    for (WeightChange change : std::as_const(m_changes)) {
        if (change.column == column)
            continue;
        if (change.column > column) {
            --change.column;
            change.key = cellKey(change.row, change.column);
        }
        kept.append(change);
    }
    m_changes = kept;
    // The remembered item belongs to this column and is deleted with it, so it is cleared first.
    m_menuItem = nullptr;
    m_table->removeColumn(column);
    emit changes();
}

// Copies the table and the change bookkeeping into a LitterWeighings: day headers, row numbers,
// each cell's text and mark (empty text and NoMark for a missing cell), and the changed cells by
// row and column.
LitterWeighings JungWaageWidget::weighings() const
{
    LitterWeighings weighings;
    weighings.birthDay = m_litterDate;
    for (int column = 0; column < m_table->columnCount(); ++column)
        weighings.days.append(m_table->horizontalHeaderItem(column)->text());
    for (int row = 0; row < m_table->rowCount(); ++row) {
        weighings.numbers.append(rowNumber(row));
        QList<LitterWeighings::Cell> cells;
        for (int column = 0; column < m_table->columnCount(); ++column) {
            const QTableWidgetItem *item = m_table->item(row, column);
            cells.append({item ? item->text() : QString(), markOf(item)});
        }
        weighings.cells.append(cells);
    }
    weighings.allDates = m_allDates;
    weighings.newDates = m_newDates;
    weighings.removedDates = m_removedDates;
    for (const WeightChange &change : m_changes)
        weighings.changes.append({change.row, change.column, change.markChange});
    return weighings;
}

void JungWaageWidget::saveWeights(const QString &litterId, bool newLitter)
{
    // The id is taken first, so a new litter's weighings are saved under the id it received; on
    // success the day list becomes the one LitterSave returns.
    m_litterId = litterId.simplified();
    // A save taken back whole (told by the store) leaves the days as they were.
    const Result<QStringList> dates = LitterSave(ObjectDataStore::instance()).saveWeights(m_litterId, weighings(), newLitter);
    if (dates)
        m_allDates = *dates;
}

QString JungWaageWidget::chartText() const
{
    // A chart needs at least one column besides the first and at least one young; otherwise the
    // text is empty and createStatistic shows a notice.
    if (m_table->columnCount() <= 1 || m_table->rowCount() == 0)
        return QString();
    const WURF_ litter = ObjectDataStore::instance().litters().getWurf(m_litterId);
    const QDate today = Clock::today();
    // Builds the chart's line format: a title, a subtitle with the parents' names and the litter
    // date, and a footer with today's day, month and year as plain numbers.
    QString text = fillTemplate(tr("Title: Gewichtsentwicklung der Jungtiere\nSubTitle: im Wurf von %1 und %2 vom "
                                   "%3\nFooter: Datum: %4.%5.%6\n"),
                                {ObjectDataStore::instance().animals().getTierName(litter.mother), ObjectDataStore::instance().animals().getTierName(litter.father),
                                 litter.dateText, QString::number(today.day()), QString::number(today.month()),
                                 QString::number(today.year())});
    // Next comes a line of row labels separated by tabs, then one line per day: its date followed
    // by each young's weight in row order.
    text += tr("Datum/Gramm") + QLatin1Char('\t');
    QStringList headers;
    for (int row = 0; row < m_table->rowCount(); ++row)
        headers.append(m_table->verticalHeaderItem(row)->text());
    text += headers.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int column = 0; column < m_table->columnCount(); ++column) {
        QStringList line{m_table->horizontalHeaderItem(column)->text()};
        for (int row = 0; row < m_table->rowCount(); ++row)
            line.append(m_table->item(row, column)->text());
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void JungWaageWidget::createStatistic()
{
    const QString text = chartText();
    if (text.isEmpty()) {
        MessageBoxes::information(this, tr("Keine Daten..."),
                                  tr("Es sind keine oder nicht genug Daten für die Statistik vorhanden!"));
        return;
    }
    showChart(text);
}

#include "moc_JungWaageWidget.cpp"
