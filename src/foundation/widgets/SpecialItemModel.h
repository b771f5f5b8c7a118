#pragma once

#include <QStandardItemModel>

#include <functional>
#include <vector>

// The model of the program's read-only lists: every cell can be selected, none edited.
class SpecialItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit SpecialItemModel(QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Sorts as QStandardItemModel does (stably, items without a cell in the
    // column last). Rows whose items have no children are put back in their
    // order, or, while a view keeps indexes into them, keep their items and
    // exchange the items' contents.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // For an owner that keeps pointers to items of rows without children:
    // sorting then moves the items themselves, as Qt does.
    void setSortMovesItems(bool moves) { m_sortMovesItems = moves; }

private:
    struct Level
    {
        QStandardItem *parent;
        std::vector<int> newRow; // by old row
    };
    // The levels whose rows were sorted in place; false when one must be left
    // to Qt's sort (it has children, or its cells cannot exchange contents).
    bool sortLeafLevels(QStandardItem *parent, int column, Qt::SortOrder order, std::vector<Level> &sorted);
    static std::function<bool(int, int)> rowLess(QStandardItem *parent, int column, const std::vector<int> &rows);
    static std::vector<int> sortedRows(QStandardItem *parent, int column, Qt::SortOrder order);
    static void moveRows(QStandardItem *parent, const std::vector<int> &order);
    static bool contentsCanMove(QStandardItem *parent, const std::vector<int> &order);
    void moveContents(QStandardItem *parent, const std::vector<int> &order);

    bool m_sortMovesItems = false;
};
