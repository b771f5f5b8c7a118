#include "ColorWurfTheorie.h"

#include "SpecialClickTreeView.h"

ColorWurfTheorie::ColorWurfTheorie(QWidget *parent)
    : QFrame(parent), m_tree(PredictionTree::Colour, 200, PredictionTree::holderIn(this), this)
{
    connect(m_tree.view(), &QTreeView::clicked, this, &ColorWurfTheorie::openResultColorTree);
}

void ColorWurfTheorie::setParents(const QString &first, const QString &second, const QString &texts)
{
    m_first = first;
    m_second = second;
    m_texts = texts;
    m_tree.fill(first, second, texts);
}

void ColorWurfTheorie::openResultColorTree(const QModelIndex &index) { m_tree.open(index); }

void ColorWurfTheorie::goOnOpenSimpleColorTree(const QList<uint> &classes, QStandardItem *item, double percent, bool)
{
    m_tree.addGenotypeRows(classes, item, percent);
}
