#pragma once

#include "PredictionTree.h"

#include <QFrame>

// One half of the litter prediction frame: the kinds the young of two parents
// can have, with their shares, each expandable into its genotypes.
class WurfTheorieFrame : public QFrame
{
public:
    void setParents(const QString &first, const QString &second, const QString &texts)
    {
        m_tree.fill(first, second, texts);
    }
    PredictionTree &tree() { return m_tree; }

protected:
    WurfTheorieFrame(PredictionTree::Kind kind, QWidget *parent)
        : QFrame(parent), m_tree(kind, 200, PredictionTree::holderIn(this), this)
    {
    }

    PredictionTree m_tree;
};
