/*
 * Wires the colour prediction tree into the shared litter frame: a click on a row opens it, and
 * class lists handed in become genotype rows under an item.
 */
#include "ColorWurfTheorie.h"

#include "SpecialClickTreeView.h"

ColorWurfTheorie::ColorWurfTheorie(QWidget *parent) : WurfTheorieFrame(PredictionTree::Colour, parent)
{
    connect(m_tree.view(), &QTreeView::clicked, this, &ColorWurfTheorie::openResultColorTree);
}

void ColorWurfTheorie::openResultColorTree(const QModelIndex &index) { m_tree.open(index); }

void ColorWurfTheorie::goOnOpenSimpleColorTree(const QList<uint> &classes, QStandardItem *item, double percent, bool)
{
    m_tree.addGenotypeRows(classes, item, percent);
}

#include "moc_ColorWurfTheorie.cpp"
