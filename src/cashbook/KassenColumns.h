#pragma once

#include "ListDocument.h"

#include <QHeaderView>
#include <QList>
#include <QStandardItemModel>
#include <QStringList>
#include <QTreeView>

#include <functional>

// One column of a cash-book list: what the list view shows and what its
// printed document prints, in one place.
template <typename Row>
struct KassenColumn
{
    QString caption{};                                  // the view's header
    std::function<QStandardItem *(const Row &)> cell{}; // the row's cell; none: an empty one
    bool fitsContents = false;                          // the view sizes the column to its contents
    bool hidden = false;                                // kept for the program (the ID), not shown
    QString printed{};                                  // the printed header; empty: not printed
};

// The columns of a cash-book list, in the order of the list's column numbers:
// the list view takes its header, cells and widths from them, the printed
// document its columns and the texts of the printed columns.
template <typename Row>
class KassenColumns
{
public:
    explicit KassenColumns(QList<KassenColumn<Row>> columns) : m_columns(std::move(columns)) {}

    // The cell of a column that shows a text read from the row.
    template <typename Read>
    static std::function<QStandardItem *(const Row &)> text(Read read)
    {
        return [read](const Row &row) { return new QStandardItem(read(row)); };
    }

    int count() const { return int(m_columns.size()); }

    // The header, the hidden columns and the widths.
    void shape(QStandardItemModel *model, QTreeView *view) const
    {
        QStringList captions;
        for (const KassenColumn<Row> &column : m_columns)
            captions.append(column.caption);
        model->setHorizontalHeaderLabels(captions);
        for (int column = 0; column < count(); ++column) {
            view->setColumnHidden(column, m_columns[column].hidden);
            if (m_columns[column].fitsContents)
                view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }

    QList<QStandardItem *> cells(const Row &row) const
    {
        QList<QStandardItem *> cells;
        for (const KassenColumn<Row> &column : m_columns)
            cells.append(column.cell ? column.cell(row) : new QStandardItem);
        return cells;
    }

    // The printed columns of the list document, captioned with their printed headers.
    QList<ListDocument::Column> printedColumns() const
    {
        QList<ListDocument::Column> printed;
        for (const KassenColumn<Row> &column : m_columns)
            if (!column.printed.isEmpty())
                printed.append({.caption = column.printed});
        return printed;
    }

    // The texts of the printed columns of a row of the model, as the view shows them.
    QList<HtmlTemplate::Value> printedCells(const QAbstractItemModel *model, int row,
                                            const QModelIndex &parent = QModelIndex()) const
    {
        QList<HtmlTemplate::Value> texts;
        for (int column = 0; column < count(); ++column)
            if (!m_columns[column].printed.isEmpty())
                texts.append(model->index(row, column, parent).data().toString());
        return texts;
    }

private:
    QList<KassenColumn<Row>> m_columns;
};
