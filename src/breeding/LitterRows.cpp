/*
 * Builds the litter tree of the current stock animal: one top-level row per litter, whose children
 * are a partner row and a strength row, the strength row holding one row per young from
 * LitterYoungRow. m_litterItems and m_strengthItems are appended together by appendLitterRow and
 * emptied together with the model by clearWuerfe. reloadWuerfe refills the model through
 * TreeViewState, then sets the pending current row and expands the litters the dialog asked to
 * open. The select helpers find a litter by its key and open or mark it or one of its young.
 */
#include "Litter.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "DateArithmetic.h"
#include "LitterIcons.h"
#include "LitterYoungRow.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAnimals.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TreeViewState.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "WaitCursor.h"
#include "YoungStatus.h"

#include <QBrush>

#include <utility>

namespace {

// Litter and partner rows stand out from the young.
const QColor LitterDateBackground(247, 215, 168);
const QColor LitterTextBackground(255, 225, 178);
const QColor PartnerBackground(255, 233, 210);

QStandardItem *cell(const QString &text = QString()) { return new SpecialItem(text); }

// The cell of the row below parent, made when the row has none there yet.
QStandardItem *cellAt(QStandardItem *parent, int row, int column)
{
    // Reusing a cell the row already has lets writePartnerRow rewrite a litter's partner row in
    // place when fillLitter fills the litter again.
    QStandardItem *item = parent->child(row, column);
    if (!item) {
        item = cell();
        parent->setChild(row, column, item);
    }
    return item;
}

// A day string of a text in the user date format, for the month arithmetic.
QString dayString(const QString &userDate)
{
    // An unreadable date gives an empty string rather than a wrong day.
    const QDate date = parseDate(userDate);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

void Litter::clearWuerfe()
{
    // The two lists point at items owned by the model, which removeRows deletes, so they are
    // emptied together with it.
    m_litterItems.clear();
    m_strengthItems.clear();
    m_model->removeRows(0, m_model->rowCount());
}

void Litter::loadWuerfe(const QString &animalKey)
{
    const WaitCursor busy;
    clearWuerfe();
    // This is read before any row is built: writePartnerRow takes the father as partner for a
    // female and the mother otherwise.
    m_isFemale = SexWords::isFemale(ObjectDataStore::instance().stock().getCurrentStammtier().sex);
    const QStringList ids = ObjectDataStore::instance().litters().getWurfIdsOfStamm(animalKey.leftJustified(7, QLatin1Char(' ')));
    for (const QString &stored : ids) {
        const QString id = stored.simplified();
        appendLitterRow(ObjectDataStore::instance().litters().getWurf(id), id, true);
    }
    // Litters are sorted by their date column; each litter row built here carries its julian day
    // under SortKeyRole.
    m_model->sort(WurfColumn, Qt::AscendingOrder);
}

void Litter::reloadWuerfe(const QString &animalKey)
{
    TreeViewState::refill(*m_view, {RealIdColumn}, [&] { loadWuerfe(animalKey); });
    m_nextCurrent.apply(*m_view);
    openAfterRefresh();
}

void Litter::openAfterRefresh()
{
    // The requests are taken and the member emptied at once, so each request applies to one reload
    // only.
    const QHash<QString, bool> open = std::exchange(m_openAfterRefresh, {});
    // Index i of both lists is the same litter, so a litter's strength row is found at its own
    // index.
    for (qsizetype i = 0; i < m_litterItems.size(); ++i) {
        const QModelIndex litter = m_litterItems.at(i)->index();
        const auto wanted = open.constFind(litter.siblingAtColumn(RealIdColumn).data().toString().simplified());
        if (wanted == open.cend())
            continue;
        m_view->expand(litter);
        // True also opens the strength row with the young; false opens only the litter.
        if (*wanted)
            m_view->expand(m_strengthItems.at(i)->index());
    }
}

QStandardItem *Litter::appendLitterRow(const WURF_ &litter, const QString &litterId, bool withSortKey)
{
    QList<QStandardItem *> row;
    for (int column = 0; column < ColumnCount; ++column)
        row.append(cell());
    QStandardItem *litterItem = row[WurfColumn];
    if (withSortKey)
        litterItem->setData(litter.julianDay, SpecialItem::SortKeyRole);
    litterItem->setBackground(LitterDateBackground);
    for (const int column : {NameColumn, SexColumn, ColourColumn})
        row[column]->setBackground(LitterTextBackground);
    row[RealIdColumn]->setText(litterId);
    row[CodeColumn]->setText(QString::number(YoungStatus::LitterRow));
    // The rows below are built before the litter joins the model, so that the
    // view hears of each litter once.
    m_strengthItems.append(fillLitter(row, litter, litterId));
    m_model->appendRow(row);
    m_litterItems.append(litterItem);
    return litterItem;
}

QString Litter::ageText(const WURF_ &litter) const
{
    // This is the stock animal's age in months at the litter's date; a negative count shows as a
    // question mark.
    const int months = monthsBetween(dayString(ObjectDataStore::instance().stock().getCurrentStammtier().birthText), dayString(litter.dateText));
    return tr("Alter b.W.: %1 Monate").arg(months < 0 ? QStringLiteral("?") : QString::number(months));
}

QStandardItem *Litter::fillLitter(const QList<QStandardItem *> &litterRow, const WURF_ &litter,
                                  const QString &litterId)
{
    QStandardItem *litterItem = litterRow[WurfColumn];
    litterItem->setText(tr("vom %1").arg(litter.dateText));
    litterRow[NameColumn]->setText(ObjectDataStore::instance().litters().getWurfText(litterId).bez);
    litterRow[ColourColumn]->setText(ageText(litter));

    // After a sort the partner row may stand second: it is the row with the partner's code.
    int partnerRow = 0;
    QStandardItem *strength = nullptr;
    // A litter filled before already has its partner and strength rows; the strength row's young
    // are removed and rebuilt. For example, after a sort puts the partner second, partnerRow is 1
    // and the strength row is child 0. A new litter gets the partner at row 0 and the strength row
    // at row 1.
    if (litterItem->rowCount() >= 2) {
        const QStandardItem *secondCode = litterItem->child(1, CodeColumn);
        partnerRow = secondCode && secondCode->text() == QString::number(YoungStatus::PartnerRow) ? 1 : 0;
        strength = litterItem->child(1 - partnerRow);
        strength->removeRows(0, strength->rowCount());
    }
    writePartnerRow(litterItem, partnerRow, litter);
    if (!strength) {
        strength = cell();
        litterItem->setChild(1, WurfColumn, strength);
    }

    const QStringList keys = ObjectDataStore::instance().litters().getJungtierIds(litterId);
    strength->setText(tr("Stärke %1").arg(keys.size()));
    // LitterYoungRow::build adds each young to counts, whose text then fills the litter row's sex
    // column.
    LitterYoungRow::Counts counts;
    counts.young = int(keys.size());
    QList<QList<QStandardItem *>> young;
    young.reserve(keys.size());
    for (const QString &key : keys)
        young.append(LitterYoungRow::build(litterId, key, counts));
    for (const QList<QStandardItem *> &row : std::as_const(young))
        strength->appendRow(row);
    litterRow[SexColumn]->setText(counts.text());
    return strength;
}

void Litter::writePartnerRow(QStandardItem *litterItem, int row, const WURF_ &litter)
{
    const ABSTAMMUNG_ partner = ObjectDataStore::instance().animals().getTierInfoRecord(m_isFemale ? litter.father : litter.mother);
    QStandardItem *label = cellAt(litterItem, row, WurfColumn);
    label->setText(m_isFemale ? tr("Partner:") : tr("Partnerin:"));
    label->setBackground(PartnerBackground);
    cellAt(litterItem, row, NameColumn)->setText(partner.name);
    cellAt(litterItem, row, SexColumn)->setText(partner.sex);
    cellAt(litterItem, row, ColourColumn)->setText(partner.colorNames);
    // The columns between them get empty cells, so the partner row has a cell in each column.
    for (int column = GenCodeColumn; column < RealIdColumn; ++column)
        cellAt(litterItem, row, column);
    cellAt(litterItem, row, RealIdColumn)->setText(partner.id);
    cellAt(litterItem, row, CodeColumn)->setText(QString::number(YoungStatus::PartnerRow));
}

int Litter::lastLitterRow(const QString &litterId) const
{
    const QString wanted = litterId.simplified();
    // The search runs from the bottom, so the last row with the key wins; it returns -1 when no
    // row has it.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (m_model->index(row, RealIdColumn).data().toString().simplified() == wanted)
            return row;
    }
    return -1;
}

void Litter::selectThisWurf(const QString &litterId, bool expand)
{
    const int row = lastLitterRow(litterId);
    if (row < 0)
        return;
    const QModelIndex litter = m_model->index(row, WurfColumn);
    m_view->setCurrentIndex(litter);
    if (!expand)
        return;
    m_view->expand(litter);
    // The first two children are the partner and strength rows in either order; expanding both
    // opens the young.
    for (int child = 0; child < 2 && child < m_model->rowCount(litter); ++child)
        m_view->expand(m_model->index(child, WurfColumn, litter));
}

void Litter::selectThisJungtier(const QString &litterId, const QString &number)
{
    const int row = lastLitterRow(litterId);
    if (row < 0)
        return;
    // The litter row is current until its young is found: without a number it stays so.
    const QModelIndex litter = m_model->index(row, WurfColumn);
    m_view->setCurrentIndex(litter);
    m_view->expand(litter);
    const QString wanted = AnimalKey::young(litterId.simplified(), number.simplified());
    // The first of the two children that has young is the strength row. It is searched, and the
    // loop ends there whether or not the young is found, which leaves the litter current when it
    // is not.
    for (int child = 0; child < 2 && child < m_model->rowCount(litter); ++child) {
        const QModelIndex strength = m_model->index(child, WurfColumn, litter);
        if (!m_model->hasChildren(strength))
            continue;
        m_view->expand(strength);
        for (int young = 0; young < m_model->rowCount(strength); ++young) {
            const QModelIndex key = m_model->index(young, RealIdColumn, strength);
            if (key.data().toString().simplified() == wanted) {
                m_view->setCurrentIndex(key);
                return;
            }
        }
        return;
    }
}

void Litter::openAll()
{
    // The two lists joined cover every litter row and every strength row.
    for (QStandardItem *item : std::as_const(m_litterItems) + m_strengthItems)
        m_view->expand(item->index());
}

void Litter::closeAll()
{
    for (QStandardItem *item : std::as_const(m_litterItems) + m_strengthItems)
        m_view->collapse(item->index());
}

QString Litter::topLevelText(const QModelIndex &index, int column) const
{
    return topLevelIndex(index).siblingAtColumn(column).data().toString();
}

void Litter::aSingleClick(const QModelIndex &index)
{
    // Any row, young or partner, reports its litter's key.
    emit setCurrentVerpaarungsEintrag(topLevelText(index, RealIdColumn).simplified());
}
