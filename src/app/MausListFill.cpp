#include "MausList.h"
#include "StammListRow.h"

#include "AnimalListRow.h"
#include "ContentDelegate.h"
#include "ObjectDataStore.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"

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

// One fill reads the rows, their colours and all designations at once; only the
// shown rows become items.
void MausList::fillList()
{
    clearList();
    const QString letter = m_letterIndex > 0 ? m_letters->button(m_letterIndex)->text() : QString();
    const QList<StammListRow> rows = ObjectDataStore::instance().getStammListRows();
    refreshLetters(rows);
    for (const StammListRow &row : rows) {
        if (isShown(row, letter))
            appendRow(row);
    }
}

// A first animal under a letter, added or renamed during the run, makes its button usable at once.
void MausList::refreshLetters(const QList<StammListRow> &rows)
{
    if (!m_letters)
        return;
    for (const StammListRow &row : rows) {
        if (!row.storedName.isEmpty())
            m_letterMap.insert(row.storedName.left(1), true);
    }
    for (int id = 1; id <= 26; ++id) {
        QAbstractButton *button = m_letters->button(id);
        if (!button || button->isEnabled() || !m_letterMap.value(button->text()))
            continue;
        button->setEnabled(true);
        button->setPalette(id == m_letterIndex ? chosenLetterPalette() : letterPalette());
    }
}

bool MausList::isShown(const StammListRow &row, const QString &letter) const
{
    if (row.status < 0 || row.status >= StatusCount || m_statusFlags[row.status] == 0)
        return false;
    return letter.isEmpty() || (!row.storedName.isEmpty() && row.storedName.at(0) == letter.at(0));
}

void MausList::appendRow(const StammListRow &row)
{
    m_model->appendRow(AnimalListRow::items(row, m_colouring));
}

// All rows go in one call: removing them one by one costs a model update each.
void MausList::clearList()
{
    m_model->removeRows(0, m_model->rowCount());
    applyColumns();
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

QList<int> MausList::rowsOf(const QString &paddedId) const
{
    QList<int> found;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, AnimalListRow::Id)->text() == paddedId)
            found.append(row);
    }
    return found;
}

void MausList::makeCurrent(int row)
{
    m_view->setCurrentIndex(m_model->index(row, AnimalListRow::Name));
}

void MausList::setThisCurrent(const QString &id)
{
    const QList<int> rows = rowsOf(padded(id));
    if (!rows.isEmpty())
        makeCurrent(rows.first());
}

void MausList::adaptToolbar(const QString &id, uint mode)
{
    const QString key = padded(id);
    if (mode == 0) {
        StammListRow row = ObjectDataStore::instance().getStammListRow(key);
        if (row.id.isEmpty())
            return; // no such animal: nothing to show
        appendRow(row);
        m_view->sortByColumn(AnimalListRow::Name, Qt::AscendingOrder);
        setThisCurrent(key);
        return;
    }
    if (mode != 1 && mode != 2)
        return;
    const QList<int> rows = rowsOf(key);
    if (rows.size() != 1)
        return;
    if (mode == 1) {
        const StammListRow row = ObjectDataStore::instance().getStammListRow(key);
        if (row.id.isEmpty())
            return;
        AnimalListRow::rewrite(*m_model, rows.first(), row, m_colouring);
        makeCurrent(rows.first());
    } else {
        m_model->removeRow(rows.first());
        m_view->setCurrentIndex(QModelIndex());
    }
}

QString MausList::currentName() const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return NoName;
    return m_model->item(current.row(), AnimalListRow::Name)->text();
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
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row, AnimalListRow::Name)->setData(m_colouring ? 1 : 0, ContentDelegate::ColouringRole);
}
