#include "ColorWurfTheorie.h"

#include "SpecialClickTreeView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The tree stands in a plain child widget, which the frame's layout holds.
QWidget *holder(QWidget *frame)
{
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(frame);
    layout->addWidget(inner);
    return inner;
}

} // namespace

ColorWurfTheorie::ColorWurfTheorie(QWidget *parent)
    : QFrame(parent), m_tree(PredictionTree::Colour, 200, holder(this), this)
{
    auto *column = new QVBoxLayout(m_tree.view()->parentWidget());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tree.view());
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
