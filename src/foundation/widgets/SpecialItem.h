#pragma once

#include <QStandardItem>

// A list cell that sorts by a typed key kept beside its text (SortKeyRole), so
// that numbers and dates sort by value whatever the cell shows.
class SpecialItem : public QStandardItem
{
public:
    // The status-tip role carries the sort key; windows keep their own values
    // under Qt::UserRole and up, which the sort never reads.
    static constexpr int SortKeyRole = Qt::StatusTipRole;

    explicit SpecialItem(const QString &text = {});

    // Compares the keys by this item's key type; the other key is converted to it.
    bool operator<(const QStandardItem &other) const override;
    // The same order of two sort keys, for a model of plain rows that sorts as the items do.
    static bool keyLess(const QVariant &left, const QVariant &right);
};
