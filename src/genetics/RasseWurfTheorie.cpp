#include "RasseWurfTheorie.h"

#include "SpecialClickTreeView.h"

RasseWurfTheorie::RasseWurfTheorie(QWidget *parent)
    : QFrame(parent), m_tree(PredictionTree::Breed, 200, PredictionTree::holderIn(this), this)
{
    connect(m_tree.view(), &QTreeView::clicked, this, &RasseWurfTheorie::openResultTypTree);
}

void RasseWurfTheorie::setParents(const QString &first, const QString &second, const QString &texts)
{
    m_first = first;
    m_second = second;
    m_texts = texts;
    m_tree.fill(first, second, texts);
}

void RasseWurfTheorie::openResultTypTree(const QModelIndex &index) { m_tree.open(index); }

void RasseWurfTheorie::goOnOpenSimpleTypTree(const QList<uint> &classes, QStandardItem *item, double percent, bool)
{
    m_tree.addGenotypeRows(classes, item, percent);
}
