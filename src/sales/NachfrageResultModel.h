#pragma once

#include "AngebotEntry.h"
#include "AngebotRow.h"
#include "KeyedRowsModel.h"
#include "SalesPictures.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

// The result list of the requests tab as plain rows, one per animal, whose
// cells are made when a view asks for them: a search that every animal suits
// lists tens of thousands of rows, and an item for each of their cells took
// most of its time. The animals stay in the list the search read them into
// and the results where they were made: a row points to its result and a
// result to its animal, so that sorting and removing move numbers only. The
// cells are those NachfrageWidget's columns and roles name; a column sorts by
// its sort key as SpecialItem does, keyless cells keeping their order.
class NachfrageResultModel : public KeyedRowsModel
{
    Q_OBJECT

public:
    // How the row of the request's own animal stands out.
    enum class Mark { None, Marked, Unmarked };

    // A row: its animal, kept apart, and what the row shows of it.
    struct Result
    {
        int animal = -1; // in the model's animals
        AngebotEntry entry;
        bool highlighted = false; // the search's fragments bold in names and codes, kept plain beside
        // The status cell: its symbol, its value, and the key it sorts by.
        SalesPictures::Symbol symbol = SalesPictures::Available;
        int state = AngebotEntry::Available;
        int stateSortKey = AngebotEntry::Available;
        // The "reserved for" cell: the buyer shown, the request kept and sorted by, its symbol.
        QString reservedFor;
        QString request;
        QString requestSortKey;
        bool requestSymbol = false;
        Mark mark = Mark::None;
    };

    explicit NachfrageResultModel(QObject *parent = nullptr);

    // The rows of a search, in one go: the animals they show and the
    // fragments the search set bold.
    void setResults(const QList<AngebotRow> &animals, QList<Result> results, const QStringList &colourFragments,
                    const QStringList &codeFragments);
    // A row more; its animal is the one given.
    void append(const AngebotRow &animal, Result result);
    const Result &result(int row) const { return m_results.at(m_rows.at(row)); }
    const AngebotRow &animal(int row) const { return m_animals.at(result(row).animal); }
    void setMark(int row, Mark mark);
    // The row shows the animal as it is now, with the result made of it.
    void replace(int row, const AngebotRow &animal, Result result);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct Highlighted
    {
        QString html;
        QList<int> ranges;
    };
    // A names or codes cell: HTML with the fragments bold, made on first use.
    const Highlighted &highlightedCell(int row, int column) const;
    QVariant sortKey(int row, int column) const;
    Result &resultAt(int row) { return m_results[m_rows.at(row)]; }
    void changed(int row, int firstColumn, int lastColumn);

    QList<AngebotRow> m_animals; // shared with the search's list, not copied
    QList<Result> m_results;     // as made; a removed row's result stays
    QList<int> m_rows;           // the shown rows' results, in their order
    QStringList m_colourFragments;
    QStringList m_codeFragments;
    // The cells made so far, by result; a view asks for the few rows it shows.
    mutable QHash<int, Highlighted> m_colours;
    mutable QHash<int, Highlighted> m_codes;
    QStringList m_headers;
};
