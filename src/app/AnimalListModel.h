#pragma once

#include "StammListRow.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>

#include <optional>
#include <vector>

// The rows of the animal list as read from the store once: the list's filters
// and sorting work on these snapshots, and a single changed animal replaces
// only its own row.
class AnimalListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit AnimalListModel(QObject *parent = nullptr);

    void setRows(QList<StammListRow> rows);
    void appendRow(const StammListRow &row);
    void replaceRow(int row, const StammListRow &replacement);
    void removeRowAt(int row);
    void setColouring(bool on);

    // The row of a padded ID, -1 when it is not listed.
    int rowOf(const QString &paddedId) const;
    const StammListRow &rowAt(int row) const { return m_rows.at(row); }
    // The name's place in the reader's order of names (see NameOrder).
    const QString &nameKey(int row) const;
    const QString &text(int row, int column) const { return textsOf(row).at(column); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const QStringList &textsOf(int row) const;
    void forgetMade(int row);
    void indexIds() const;

    // The rows are kept as the store handed them over, without a copy. The
    // shown texts and the name's sort key are made when first asked for and
    // kept beside them: a list of many thousand animals shows a screenful
    // and is sorted seldom.
    QList<StammListRow> m_rows;
    mutable QHash<int, QStringList> m_texts;              // by row
    mutable std::vector<std::optional<QString>> m_nameKeys; // by row, as far as asked for
    // Made at the first look-up: the list of a start is mostly not searched by ID.
    mutable QHash<QString, int> m_rowOfId;
    mutable bool m_idsIndexed = false;
    bool m_colouring = false;
    const QStringList m_titles;
    const QIcon m_titleIcon;
};
