#pragma once

#include "PredictionTree.h"

#include <QFrame>

class QStandardItem;

// The colours the young of two parents can have, with their shares, each
// expandable into its genotypes; the colour half of the litter prediction frame.
class ColorWurfTheorie : public QFrame
{
    Q_OBJECT

public:
    explicit ColorWurfTheorie(QWidget *parent);

    void setParents(const QString &first, const QString &second, const QString &texts);
    PredictionTree &tree() { return m_tree; }

public slots:
    void openResultColorTree(const QModelIndex &index);
    void goOnOpenSimpleColorTree(const QList<uint> &classes, QStandardItem *item, double percent, bool flag);

private:
    PredictionTree m_tree;
    QString m_first;
    QString m_second;
    QString m_texts;
};
