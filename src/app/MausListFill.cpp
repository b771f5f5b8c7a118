#include "MausList.h"
#include "StammListRow.h"

#include "AnimalListRow.h"
#include "ObjectDataStore.h"
#include "AnimalListFilter.h"
#include "AnimalListModel.h"
#include "SpecialTreeView.h"
#include "StoreStockNames.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHeaderView>

namespace {
constexpr int IdWidth = 7;

QString padded(const QString &id)
{
    return id.leftJustified(IdWidth, QLatin1Char(' '));
}
} // namespace

// Filters and letters only choose among the rows read once; the store is read
// again only when its stock tables changed.
void MausList::fillList()
{
    const QChar letter = m_letterIndex > 0 ? m_letters->button(m_letterIndex)->text().at(0) : QChar();
    // A refill shows the rows in the store's name order until the user sorts
    // again; ending the sort first saves sorting the new selection.
    if (m_filter->sortColumn() >= 0)
        m_filter->sort(-1);
    m_filter->setCriteria(m_statusFlags, letter);
    applyColumns();
}

void MausList::readRows()
{
    showRows(readStoreRows());
}

// The colour texts are read only while a colour column is shown.
QList<StammListRow> MausList::readStoreRows()
{
    m_rowsHaveColours = coloursShown();
    return ObjectDataStore::instance().stockNames().getStammListRows(m_rowsHaveColours);
}

bool MausList::coloursShown() const
{
    return m_columnFlags[AnimalListRow::Colour - 2] != 0 || m_columnFlags[AnimalListRow::GeneCode - 2] != 0;
}

void MausList::showRows(QList<StammListRow> rows)
{
    refreshLetters(rows);
    m_rows->setRows(std::move(rows));
}

// A first animal under a letter, added or renamed during the run, makes its button usable at once.
void MausList::refreshLetters(const QList<StammListRow> &rows)
{
    if (!m_letters)
        return;
    QChar last;
    for (const StammListRow &row : rows) {
        if (!row.storedName.isEmpty() && row.storedName.at(0) != last) {
            last = row.storedName.at(0);
            m_letterMap.insert(QString(last), true);
        }
    }
    for (int id = 1; id <= 26; ++id) {
        QAbstractButton *button = m_letters->button(id);
        if (!button || button->isEnabled() || !m_letterMap.value(button->text()))
            continue;
        button->setEnabled(true);
        button->setPalette(id == m_letterIndex ? chosenLetterPalette() : letterPalette());
    }
}

void MausList::applyColumns()
{
    for (int column = AnimalListRow::Birth; column < AnimalListRow::ColumnCount; ++column)
        m_view->setColumnHidden(column, m_columnFlags[column - 2] == 0);
    m_view->setColumnWidth(AnimalListRow::Name, std::min(m_view->columnWidth(AnimalListRow::Name), NameWidthLimit));
}

QList<int> MausList::shownStatuses() const
{
    QList<int> shown;
    for (int status = 0; status < StatusCount; ++status) {
        if (m_statusFlags[status] != 0)
            shown.append(status);
    }
    return shown;
}

int MausList::rowOf(const QString &paddedId) const
{
    const int sourceRow = m_rows->rowOf(paddedId);
    if (sourceRow < 0)
        return -1;
    return m_filter->mapFromSource(m_rows->index(sourceRow, AnimalListRow::Name)).row();
}

QString MausList::shownId(int row) const
{
    return m_filter->index(row, AnimalListRow::Id).data().toString();
}

QAbstractItemModel *MausList::model() const
{
    return m_filter;
}

void MausList::makeCurrent(int row)
{
    m_view->setCurrentIndex(m_filter->index(row, AnimalListRow::Name));
}

void MausList::setThisCurrent(const QString &id)
{
    const int row = rowOf(padded(id));
    if (row >= 0)
        makeCurrent(row);
}

// Mode 0: an animal was added; 1: one was changed; 2: one was removed. The
// added or changed row stays listed whatever the filters say.
void MausList::adaptToolbar(const QString &id, uint mode)
{
    const QString key = padded(id);
    if (mode == 0) {
        StammListRow row = ObjectDataStore::instance().stockNames().getStammListRow(key);
        if (row.id.isEmpty())
            return; // no such animal: nothing to show
        m_filter->showAnyway(row.id);
        m_rows->appendRow(row);
        m_view->sortByColumn(AnimalListRow::Name, Qt::AscendingOrder);
        setThisCurrent(key);
        return;
    }
    const int sourceRow = m_rows->rowOf(key);
    if (sourceRow < 0 || rowOf(key) < 0)
        return;
    if (mode == 1) {
        const StammListRow row = ObjectDataStore::instance().stockNames().getStammListRow(key);
        if (row.id.isEmpty())
            return;
        m_filter->showAnyway(row.id);
        m_rows->replaceRow(sourceRow, row);
        setThisCurrent(key);
    } else if (mode == 2) {
        m_rows->removeRowAt(sourceRow);
        m_view->setCurrentIndex(QModelIndex());
    }
}

QString MausList::currentName() const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return NoName;
    return m_filter->index(current.row(), AnimalListRow::Name).data().toString();
}

QList<int> MausList::columnWidths() const
{
    QList<int> widths;
    for (int column = AnimalListRow::Name; column < AnimalListRow::ColumnCount; ++column)
        widths.append(m_view->header()->sectionSize(column));
    return widths;
}

void MausList::setColoringRole()
{
    m_rows->setColouring(m_colouring);
}
