#pragma once

#include "StoreIds.h"

#include <QString>
#include <QStyledItemDelegate>

// The cells of an editable table whose texts are stored in one column: each
// cell is edited in a line edit bound to that column (ColumnLimit), so a
// typed cell takes no more than the column holds and stays on one line.
class ColumnCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ColumnCellDelegate(QObject *parent, store::TableId table, QString column);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    store::TableId m_table;
    QString m_column;
};
