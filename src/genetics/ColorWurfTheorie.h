#pragma once

#include "WurfTheorieFrame.h"

class QStandardItem;

// The colours the young of two parents can have, with their shares, each
// expandable into its genotypes; the colour half of the litter prediction frame.
class ColorWurfTheorie : public WurfTheorieFrame
{
    Q_OBJECT

public:
    explicit ColorWurfTheorie(QWidget *parent);

public slots:
    void openResultColorTree(const QModelIndex &index);
    void goOnOpenSimpleColorTree(const QList<uint> &classes, QStandardItem *item, double percent, bool flag);
};
