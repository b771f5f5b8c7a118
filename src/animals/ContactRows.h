#pragma once

#include "StammListRow.h"

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The rows of the whole-database lookup, held as plain rows rather than an item
// per cell, as a family of tens of thousands of descendants needs: descendant
// rows, litter rows with their mating rows below them, and matings without a
// litter. Every cell can be selected, none edited; a proxy above sorts them.
class ContactRows : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { LinkColumn, InfoColumn, NameColumn, SexColumn, ColourColumn, BornColumn, KeyColumn, ColumnCount };
    enum class Kind { Descendant, Litter, Mating };
    // The mark of a mating: whether it brought the litter it stands under.
    enum class Outcome { None, Success, Failure };

    struct Row
    {
        Kind kind = Kind::Descendant;
        QString link; // what kind of row, in words
        QString info;
        // A stock descendant shows its row of the stock walk given with the
        // rows; any other descendant its own texts.
        const StammListRow *stock = nullptr;
        QString name; // the animal columns of a descendant
        QString sex;
        QString colour;
        QString born;
        QString key; // the jump target; empty for none
        Outcome outcome = Outcome::None;
        std::vector<Row> children; // the matings of a litter
    };

    explicit ContactRows(QObject *parent = nullptr);

    void setHeaderLabels(const QStringList &labels) { m_labels = labels; }
    // Replaces every row. Rows of stock descendants point into stock, which
    // the model keeps with them; their birth dates are shown through picture.
    void setRows(std::vector<Row> rows, QList<StammListRow> &&stock = {}, const QString &picture = QString());
    void clear() { setRows({}); }
    const Row *row(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QString text(const Row &row, int column) const;

    QStringList m_labels;
    std::vector<Row> m_rows;
    QList<StammListRow> m_stock;
    QString m_picture;
};
