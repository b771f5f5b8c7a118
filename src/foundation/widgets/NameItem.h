#pragma once

#include <QStandardItem>

// A list cell holding a name: it sorts in the reader's order of names (accents
// and case beside their letter) rather than by character codes.
class NameItem : public QStandardItem
{
public:
    static constexpr int NameOrderRole = Qt::UserRole + 90;

    explicit NameItem(const QString &text = {});

    void setData(const QVariant &value, int role = Qt::UserRole + 1) override;
    bool operator<(const QStandardItem &other) const override;
};
