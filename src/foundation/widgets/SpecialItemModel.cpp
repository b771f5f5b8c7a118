#include "SpecialItemModel.h"

SpecialItemModel::SpecialItemModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

Qt::ItemFlags SpecialItemModel::flags(const QModelIndex &) const
{
    // Whatever the items say: no editing, ticking, dragging or dropping.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
