/*
 * Ties the breed-kind prediction tree of WurfTheorieFrame to clicks: a click opens the clicked
 * class row, and goOnOpenSimpleTypTree passes straight on to the tree's genotype expansion and
 * ignores its flag.
 */
#include "RasseWurfTheorie.h"

#include "SpecialClickTreeView.h"

RasseWurfTheorie::RasseWurfTheorie(QWidget *parent) : WurfTheorieFrame(PredictionTree::Breed, parent)
{
    connect(m_tree.view(), &QTreeView::clicked, this, &RasseWurfTheorie::openResultTypTree);
}

void RasseWurfTheorie::openResultTypTree(const QModelIndex &index) { m_tree.open(index); }

void RasseWurfTheorie::goOnOpenSimpleTypTree(const QList<uint> &classes, QStandardItem *item, double percent, bool)
{
    m_tree.addGenotypeRows(classes, item, percent);
}

#include "moc_RasseWurfTheorie.cpp"
