#pragma once

#include "AngebotEntry.h"
#include "AngebotRow.h"
#include "KeyedRowsModel.h"

#include <QHash>
#include <QList>
#include <QStringList>

// The offers tab's list as plain rows, one per animal on offer, whose cells
// are made when a view asks for them: a breeder's order book offers tens of
// thousands of animals, and an item for each of their cells took most of the
// time the book needed to open and to close. The lines stay where they were
// read; a row points to its line, so that sorting moves numbers only. The
// cells are those AngebotWidget's columns and roles name.
class AngebotListModel : public KeyedRowsModel
{
    Q_OBJECT

public:
    // An animal on offer and how the tab sees it.
    struct Line
    {
        AngebotRow row;
        AngebotEntry entry;
    };

    explicit AngebotListModel(QObject *parent = nullptr);

    // The lines of a fresh read, in the order read.
    void setLines(QList<Line> lines);
    const Line &line(int row) const { return m_lines.at(m_rows.at(row)); }
    // Every line, in the order read.
    const QList<Line> &lines() const { return m_lines; }
    // The line of the animal (key simplified); none when the list lacks it.
    const Line *find(const QString &key) const;
    QString keyAt(int row) const { return line(row).row.key.simplified(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QVariant ownSortKey(const Line &line, int column) const;
    QVariant cell(const Line &line, int column, int role) const;

    QStringList m_headers;
    QList<Line> m_lines;
    QList<int> m_rows; // the line of each row, in the order shown
    QHash<QString, int> m_lineOfKey;
};
