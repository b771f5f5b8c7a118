#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

#include <functional>

// A table model of plain rows, whose cells are made when a view asks for
// them, that sorts as SpecialItemModel's keyed cells do: stably, by one key a
// row compared as SpecialItem compares them, descending as the ascending
// order's mirror. A list of tens of thousands of rows costs no item per cell.
class KeyedRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    // Puts the rows in the order of their keys (one per row): reorder gets the
    // old row of each new row and moves the model's own rows so. Views and
    // persistent indexes follow their rows; keys already in order move nothing.
    void sortRows(const QList<QVariant> &keys, Qt::SortOrder order, const std::function<void(const QList<int> &)> &reorder);
};
