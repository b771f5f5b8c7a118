#pragma once

#include <QStandardItemModel>

// The model of the program's read-only lists: every cell can be selected, none edited.
class SpecialItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit SpecialItemModel(QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
};
