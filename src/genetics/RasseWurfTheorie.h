#pragma once

#include "WurfTheorieFrame.h"

class QStandardItem;

// The breeds the young of two parents can have, with their shares, each
// expandable into its genotypes; the breed half of the litter prediction frame.
class RasseWurfTheorie : public WurfTheorieFrame
{
    Q_OBJECT

public:
    explicit RasseWurfTheorie(QWidget *parent);

public slots:
    void openResultTypTree(const QModelIndex &index);
    void goOnOpenSimpleTypTree(const QList<uint> &classes, QStandardItem *item, double percent, bool flag);
};
