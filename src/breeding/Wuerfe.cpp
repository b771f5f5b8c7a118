/*
 * Shows a pair's litters as a tree, one top row per litter with its young as child rows, and
 * offers a right-click menu. loadWuerfe rebuilds the model from the litter store and keeps each
 * litter item in m_litterItems, so openAll and closeAll can expand or collapse them.
 * popTheContextMenu remembers the clicked row in a persistent index and enables only the jumps
 * that row supports. The goto slots then read that row's cells and emit the matching signal.
 */
#include "Wuerfe.h"

#include "AnimalKey.h"
#include "DateArithmetic.h"
#include "FREMDTIER_.h"
#include "Litter.h"
#include "LitterIcons.h"
#include "LitterYoungRow.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "WaitCursor.h"
#include "YoungStatus.h"
#include "YoungSales.h"

#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

namespace {
const QColor WuerfeDateBackground(247, 215, 168);
const QColor WuerfeTextBackground(255, 225, 178);

// Reformats a user date to dd.MM.yyyy; a date that does not parse gives an empty string.
QString wuerfeDayString(const QString &userDate)
{
    const QDate date = parseDate(userDate);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
} // namespace

Wuerfe::Wuerfe(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new SpecialClickTreeView(this);
    m_model = new SpecialItemModel(this);
    m_model->setColumnCount(Litter::ColumnCount);
    // When the age setting is non-zero, the loss header says an age is shown.
    const QString loss = ProgramSettings::instance().readInt(SettingId::Wurfsalter) != 0 ? tr("Verlust am (Alter)")
                                                                                          : tr("Verlust am");
    m_model->setHorizontalHeaderLabels({tr("Wurf"), tr("Name"), tr("m/w/tgb"), tr("Farbe"), tr("Gencode"),
                                        tr("Abgabe am"), tr("Abnehmer"), loss, tr("Ursache"), tr("ZB_Nr."), tr("ID"),
                                        tr("SID"), tr("Real ID"), tr("interne Kennung")});
    m_view->setModel(m_model);
    m_view->setSortingEnabled(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setRootIsDecorated(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setIconSize(QSize(LitterIcons::Width, LitterIcons::Height));
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Sets the initial indicator to the litter column, descending, to match the sort applied after
    // each load.
    m_view->header()->setSortIndicator(Litter::WurfColumn, Qt::DescendingOrder);
    // These columns keep data the menu reads, such as the real and stock IDs, without showing it.
    for (const int hidden : {Litter::GenCodeColumn, Litter::NumberColumn, Litter::StockIdColumn,
                             Litter::RealIdColumn, Litter::CodeColumn})
        m_view->setColumnHidden(hidden, true);
    layout->addWidget(m_view);
    connect(m_view, &QWidget::customContextMenuRequested, this, &Wuerfe::popTheContextMenu);
}

void Wuerfe::clearWuerfe()
{
    // The pointers are dropped before the rows are removed, so the list never holds items the
    // model has deleted.
    m_litterItems.clear();
    m_model->removeRows(0, m_model->rowCount());
}

bool Wuerfe::loadWuerfe(const QString &mother, const QString &father)
{
    const WaitCursor busy;
    clearWuerfe();
    ObjectDataStore &store = ObjectDataStore::instance();
    // With no litters the tree stays empty and the caller gets false.
    const QStringList ids = store.litters().getWurfIdsOfPaar(mother, father);
    if (ids.isEmpty())
        return false;
    // The age at the litter is the mother's: the pair's litters are hers.
    const QDate born = store.foreign().getTierAsFremdtier(mother).birth;
    const QString birth = born.isValid() ? born.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    // Sorting while rows arrive would move them under the loop's feet.
    m_view->setSortingEnabled(false);
    for (const QString &stored : ids) {
        // Stored IDs may carry padding; the simplified form is used for all lookups and for the
        // real ID cell.
        const QString litterId = stored.simplified();
        const WURF_ litter = store.litters().getWurf(litterId);
        QList<QStandardItem *> row;
        // Every column gets an item, so later code can index any column of the row.
        for (int column = 0; column < Litter::ColumnCount; ++column)
            row.append(new SpecialItem());
        QStandardItem *litterItem = row[Litter::WurfColumn];
        litterItem->setText(tr("vom %1").arg(litter.dateText));
        // The Julian day is stored as a sort key, so that the litter column can be ordered by date
        // rather than by its text.
        litterItem->setData(litter.julianDay, SpecialItem::SortKeyRole);
        litterItem->setBackground(WuerfeDateBackground);
        for (const int column : {Litter::NameColumn, Litter::SexColumn, Litter::ColourColumn})
            row[column]->setBackground(WuerfeTextBackground);
        row[Litter::NameColumn]->setText(store.litters().getWurfText(litterId).bez);
        // The mother's age in months at the litter; a negative result is shown as "?", e.g. when
        // her birth date is unknown.
        const int months = monthsBetween(birth, wuerfeDayString(litter.dateText));
        row[Litter::ColourColumn]->setText(
            tr("Alter b.W.: %1 Monate").arg(months < 0 ? QStringLiteral("?") : QString::number(months)));
        row[Litter::RealIdColumn]->setText(litterId);
        // Marks this row as a litter row, as opposed to a young row.
        row[Litter::CodeColumn]->setText(QString::number(YoungStatus::LitterRow));

        LitterYoungRow::Counts counts;
        const QStringList keys = store.litters().getJungtierIds(litterId);
        // The young count is set before the rows are built, which then add their per-young tallies
        // to counts.
        counts.young = int(keys.size());
        for (const QString &key : keys)
            litterItem->appendRow(LitterYoungRow::build(litterId, key, counts));
        // The sex summary is written only after every young has been counted.
        row[Litter::SexColumn]->setText(counts.text());
        m_model->appendRow(row);
        m_litterItems.append(litterItem);
    }
    m_view->setSortingEnabled(true);
    // Sorting resumes only after every row is in, newest litter first if the sort key is used.
    m_view->sortByColumn(Litter::WurfColumn, Qt::DescendingOrder);
    // A fresh load always shows every litter expanded.
    openAll();
    return true;
}

QString Wuerfe::contextText(int column) const
{
    // Reads a cell of the right-clicked row; the persistent index follows the row through sorting,
    // and a removed row gives an empty string.
    return m_contextRow.isValid() ? QModelIndex(m_contextRow).siblingAtColumn(column).data().toString() : QString();
}

void Wuerfe::buildMenu()
{
    // Built once on first use and then reused; the actions are only re-enabled each time.
    m_menu = new QMenu(this);
    m_stamm = m_menu->addAction(tr("Gehe zum Stammtier"), this, &Wuerfe::gotoStamm);
    m_jung = m_menu->addAction(tr("Gehe zum Jungtier/Wurf"), this, &Wuerfe::gotoJung);
    m_buyer = m_menu->addAction(tr("Gehe zum Abnehmer"), this, &Wuerfe::gotoAbn);
    m_menu->addSeparator();
    m_openAll = m_menu->addAction(tr("Zeige alle Jungtiereinträge"), this, &Wuerfe::openAll);
    m_closeAll = m_menu->addAction(tr("Schließe alle Jungtiereinträge"), this, &Wuerfe::closeAll);
}

void Wuerfe::popTheContextMenu(const QPoint &point)
{
    // The current index is used, not the item under the point; without one no menu appears.
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    m_contextRow = current;
    if (!m_menu)
        buildMenu();
    const QString key = contextText(Litter::RealIdColumn);
    // The young jump needs a young key in the real ID cell. The stock jump also needs a stock ID,
    // and the buyer jump needs both an open directory door and a buyer name.
    const bool young = AnimalKey::isYoung(key);
    m_jung->setEnabled(young);
    m_stamm->setEnabled(young && !contextText(Litter::StockIdColumn).trimmed().isEmpty());
    m_buyer->setEnabled(YoungSales::buyerDirectory.isOpen() && !contextText(Litter::BuyerColumn).trimmed().isEmpty());
    const bool rows = m_model->rowCount() > 0;
    m_openAll->setEnabled(rows);
    m_closeAll->setEnabled(rows);
    // The point arrives in viewport coordinates and is mapped to the screen for the popup.
    m_menu->popup(m_view->viewport()->mapToGlobal(point));
}

void Wuerfe::gotoStamm() { emit mausJumper(contextText(Litter::StockIdColumn).trimmed()); }
void Wuerfe::gotoJung() { emit mausJumper(contextText(Litter::RealIdColumn).trimmed()); }
void Wuerfe::gotoAbn()
{
    // The buyer name is passed untrimmed, while the young key is trimmed.
    emit openAbnehmerZPA(contextText(Litter::BuyerColumn), contextText(Litter::RealIdColumn).trimmed());
}

void Wuerfe::openAll()
{
    // Only the litter rows are expanded, since they are the only items with children.
    for (QStandardItem *item : std::as_const(m_litterItems))
        m_view->expand(item->index());
}

void Wuerfe::closeAll()
{
    for (QStandardItem *item : std::as_const(m_litterItems))
        m_view->collapse(item->index());
}

#include "moc_Wuerfe.cpp"
