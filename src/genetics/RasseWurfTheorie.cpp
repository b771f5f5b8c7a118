#include "RasseWurfTheorie.h"

#include "SpecialClickTreeView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The tree stands in a plain child widget, which the frame's layout holds.
QWidget *rasseHolder(QWidget *frame)
{
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(frame);
    layout->addWidget(inner);
    return inner;
}

} // namespace

RasseWurfTheorie::RasseWurfTheorie(QWidget *parent)
    : QFrame(parent), m_tree(PredictionTree::Breed, 200, rasseHolder(this), this)
{
    auto *column = new QVBoxLayout(m_tree.view()->parentWidget());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tree.view());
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
