/*
 * Gives each edited cell a frameless line edit that ColumnLimit binds to the delegate's one table
 * column, so every cell gets that column's length and one-line rule.
 */
#include "ColumnCellDelegate.h"

#include "ColumnLimit.h"

#include <QLineEdit>

#include <utility>

ColumnCellDelegate::ColumnCellDelegate(QObject *parent, store::TableId table, QString column)
    : QStyledItemDelegate(parent)
    , m_table(table)
    , m_column(std::move(column))
{
}

QWidget *ColumnCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    ColumnLimit::text(editor, m_table, m_column);
    return editor;
}

#include "moc_ColumnCellDelegate.cpp"
