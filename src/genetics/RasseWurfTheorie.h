#pragma once

#include "PredictionTree.h"

#include <QFrame>

class QStandardItem;

// The breeds the young of two parents can have, with their shares, each
// expandable into its genotypes; the breed half of the litter prediction frame.
class RasseWurfTheorie : public QFrame
{
    Q_OBJECT

public:
    explicit RasseWurfTheorie(QWidget *parent);

    void setParents(const QString &first, const QString &second, const QString &texts);
    PredictionTree &tree() { return m_tree; }

public slots:
    void openResultTypTree(const QModelIndex &index);
    void goOnOpenSimpleTypTree(const QList<uint> &classes, QStandardItem *item, double percent, bool flag);

private:
    PredictionTree m_tree;
    QString m_first;
    QString m_second;
    QString m_texts;
};
