/*
 * Builds the cleaning reminder: one row per cage that holds a stock animal, showing its name, last
 * cleaning, day difference, next cleaning and a hidden cage ID. The static helpers also serve the
 * start-up check of whether any listed cage is due. The context-menu actions record today or a
 * chosen date, for the marked row or for all rows. Every write goes through cleanRow, which
 * re-reads the cage and refreshes its row. cleanAll stops at the first failed write and uses the
 * due flag stored on each row to pick the overdue rows.
 */
#include "MeldeDlg.h"

#include "AppFonts.h"
#include "BECKEN_.h"
#include "BeckenDelegate.h"
#include "BeckenIcons.h"
#include "Clock.h"
#include "DateDlg.h"
#include "DayDifferenceDelegate.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreCages.h"
#include "WriteCheck.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace {
// Holds the due flag on the name and difference cells; cleanAll reads it from the name cell.
constexpr int MeldeDueRole = Qt::UserRole;

// Today in the program's date format; it is both the text stored for a cleaning today and the
// preset in the date dialog.
QString meldeToday()
{
    return Clock::today().toString(QString::fromLatin1(ProgramSettings::instance().qtDateFormatLatin1()));
}
} // namespace

QList<BECKEN_> MeldeDlg::listedBecken()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The cage tables are opened here because the static helpers can be called without a dialog.
    store.openBeckenTables();
    QList<BECKEN_> listed;
    for (const BECKEN_ &cage : store.cages().getBeckenList())
        if (store.cages().hasBeckenTiere(cage.id))
            listed.append(cage);
    return listed;
}

// Example: a daysDue of 0 (the next cleaning is today) or 4 is due, while -3 is not. A
// nextCleanDay of 0 means there is no date, and such a cage is never due.
bool MeldeDlg::isDue(const BECKEN_ &cage) { return cage.nextCleanDay != 0 && cage.daysDue >= 0; }

bool MeldeDlg::hasDueBecken()
{
    const QList<BECKEN_> cages = listedBecken();
    return std::any_of(cages.begin(), cages.end(), &MeldeDlg::isDue);
}

MeldeDlg::MeldeDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Erinnerung!"));
    setMinimumWidth(550);
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels(
        {tr("Bezeichnung"), tr("gereinigt"), tr("Diff. [Tage]"), tr("nächster Reinigungstermin"), QStringLiteral("BID")});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setItemDelegateForColumn(ColBez, new BeckenDelegate(m_view));
    m_view->setItemDelegateForColumn(ColDiff, new DayDifferenceDelegate(m_view));
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->setColumnHidden(ColBid, true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setIconSize(QSize(20, 14));
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &MeldeDlg::popTheContextMenu);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_view, 0, 0, 1, 2);
    grid->addWidget(
        new QLabel(tr("<qt><b>Gereinigt?</b> ...** Klicken Sie mit der rechten Maustaste auf den Eintrag **...</qt>"),
                   this),
        1, 0);
    grid->setColumnStretch(0, 20);
    auto *close = DialogButtons::closeOnly(this);
    close->onCancel(this, &QDialog::accept);
    grid->addWidget(close, 1, 1);

    m_today = new QAction(BeckenIcons::wiper(), tr("Heute gereinigt...markierter Eintrag"), this);
    m_allToday = new QAction(tr("Heute gereinigt...alle Käfige Ställe"), this);
    m_date = new QAction(tr("Neues Reinigungsdatum...markierter Eintrag"), this);
    m_allDate = new QAction(tr("Neues Reinigungsdatum...alle Käfige/Ställe"), this);
    connect(m_today, &QAction::triggered, this, &MeldeDlg::doToday);
    connect(m_allToday, &QAction::triggered, this, &MeldeDlg::doAllToday);
    connect(m_date, &QAction::triggered, this, &MeldeDlg::doDate);
    connect(m_allDate, &QAction::triggered, this, &MeldeDlg::doAllDate);

    for (const BECKEN_ &cage : listedBecken()) {
        QList<QStandardItem *> cells;
        // All cells are created and appended before fillRow, which reaches each one through
        // item(row, column).
        for (int column = 0; column < ColumnCount; ++column)
            cells.append(new SpecialItem);
        m_model->appendRow(cells);
        // The new row is the last one here, because sorting happens only after the loop.
        fillRow(m_model->rowCount() - 1, cage);
        cells[ColBid]->setText(cage.id);
        if (isDue(cage)) {
            cells[ColNext]->setForeground(Qt::darkRed);
            cells[ColNext]->setBackground(QColor(255, 255, 166));
            cells[ColNext]->setFont(boldFont());
            cells[ColNext]->setIcon(BeckenIcons::wiper());
        }
    }
    // Sorts by the days-due sort key, so the most overdue cages come first; for example 5 before 0
    // before -2.
    m_view->sortByColumn(ColDiff, Qt::DescendingOrder);
}

// Texts, sort keys and due marks of one row; the colours of the next-cleaning
// cell stay as the dialog opened with them.
void MeldeDlg::fillRow(int row, const BECKEN_ &cage)
{
    const bool due = isDue(cage);
    QStandardItem *name = m_model->item(row, ColBez);
    name->setText(cage.bez);
    name->setData(due, MeldeDueRole);
    m_model->item(row, ColCleaned)->setText(cage.cleanedText);
    m_model->item(row, ColCleaned)->setData(cage.cleanedDay, SpecialItem::SortKeyRole);
    QStandardItem *diff = m_model->item(row, ColDiff);
    // A cage without a next cleaning date has no days to count.
    diff->setText(cage.nextCleanDay ? QString::number(qAbs(cage.daysDue)) : QString());
    // The text shows the absolute value, so 3 days ahead and 3 days overdue both read 3. The sign
    // survives in this sort key and in the due flags.
    diff->setData(cage.daysDue, SpecialItem::SortKeyRole);
    diff->setData(due, MeldeDueRole);
    m_model->item(row, ColNext)->setText(cage.nextCleanText);
    m_model->item(row, ColNext)->setData(cage.nextCleanDay, SpecialItem::SortKeyRole);
}

QList<QAction *> MeldeDlg::contextActions() const { return {m_today, m_allToday, m_date, m_allDate}; }

void MeldeDlg::popTheContextMenu(const QPoint &point)
{
    // The menu is built on first use and reused for every later request.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addActions({m_today, m_allToday});
        m_menu->addSeparator();
        m_menu->addActions({m_date, m_allDate});
    }
    // The point arrives in viewport coordinates and is mapped to screen coordinates for popup.
    m_menu->popup(m_view->viewport()->mapToGlobal(point));
}

bool MeldeDlg::cleanRow(int row, const QString &dayText)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = m_model->item(row, ColBid)->text();
    // Taken before the write, so ok() reports only on this write.
    const WriteCheck check(store);
    store.cages().setBeckenCleaned(id, dayText);
    if (!check.ok())
        return false; // told by the store; the row stays as stored
    BECKEN_ cage = store.cages().getBecken(id);
    cage.id = id;
    fillRow(row, cage);
    // After a cleaning the mark follows the days past the next cleaning alone.
    const bool past = cage.nextCleanDay != 0 && cage.daysDue > 0;
    m_model->item(row, ColBez)->setData(past, MeldeDueRole);
    m_model->item(row, ColDiff)->setData(past, MeldeDueRole);
    return true;
}

QString MeldeDlg::askDate()
{
    DateDlg dialog(this, tr("Reinigungsdatum..."), tr("Reinigung..."), meldeToday(), {});
    // Cancelling gives an empty text, which both callers treat as "do nothing".
    return dialog.exec() == QDialog::Accepted ? dialog.dateText() : QString();
}

void MeldeDlg::doToday()
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid())
        cleanRow(current.row(), meldeToday());
}

void MeldeDlg::doDate()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    const QString day = askDate();
    if (!day.isEmpty())
        cleanRow(current.row(), day);
}

void MeldeDlg::cleanAll(const QString &dayText)
{
    const int answer = MessageBoxes::information(
        this, tr("Alle?"),
        tr("Soll das neue Reinigungsdatum für alle Käfige/Ställe eingetragen werden\noder nur für die vom Termin her "
           "überfälligen?"),
        {tr("&Alle..."), tr("&Nur überfällige"), tr("A&bbrechen")});
    // 0 means all rows and 1 only the overdue rows; any other answer cancels.
    if (answer != 0 && answer != 1)
        return;
    // The first write that fails ends the run; the store has told the user.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // With "only overdue", a row is cleaned only if its name cell carries the due flag. Rows
        // already cleaned in this run have had their flags updated by cleanRow.
        if ((answer == 0 || m_model->item(row, ColBez)->data(MeldeDueRole).toBool()) && !cleanRow(row, dayText))
            return;
    }
}

void MeldeDlg::doAllToday() { cleanAll(meldeToday()); }

void MeldeDlg::doAllDate()
{
    const QString day = askDate();
    if (!day.isEmpty())
        cleanAll(day);
}

#include "moc_MeldeDlg.cpp"
