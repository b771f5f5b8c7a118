#include "TreeViewState.h"

#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Cages with their animals; equal names stand for rows a key cannot tell apart.
void fill(QStandardItemModel &model, const QStringList &cages)
{
    model.clear();
    for (const QString &cage : cages) {
        auto *row = new QStandardItem(cage);
        for (const char *animal : {"Mara", "Bella", "Mara"})
            row->appendRow(new QStandardItem(QString::fromUtf8(animal)));
        model.appendRow(row);
    }
}

QString pathOf(const QModelIndex &index)
{
    if (!index.isValid())
        return QString();
    return pathOf(index.parent()) + QLatin1Char('/') + QString::number(index.row());
}

} // namespace

// The refilled model has a new first row: the rows are found by their keys,
// equal keys by their order among each other.
TEST(TreeViewState, RowsOpenAndCurrentBeforeARefillAreSoAfterIt)
{
    QStandardItemModel model;
    QTreeView view;
    view.setModel(&model);
    fill(model, {"Käfig 1", "Käfig 2", "Käfig 2"});
    const QModelIndex secondTwin = model.index(2, 0);
    view.expand(secondTwin);
    view.setCurrentIndex(model.index(2, 0, secondTwin)); // the second "Mara" there

    TreeViewState::refill(view, {0}, [&] { fill(model, {"Käfig 0", "Käfig 1", "Käfig 2", "Käfig 2"}); });

    QStringList expanded;
    for (int row = 0; row < model.rowCount(); ++row)
        if (view.isExpanded(model.index(row, 0)))
            expanded.append(model.index(row, 0).data().toString() + QLatin1Char('@') + QString::number(row));
    EXPECT_EQ(expanded, QStringList{"Käfig 2@3"});
    EXPECT_EQ(pathOf(view.currentIndex()), "/3/2");
}

TEST(TreeViewState, ACurrentRowThatIsGoneLeavesNoCurrentRow)
{
    QStandardItemModel model;
    QTreeView view;
    view.setModel(&model);
    fill(model, {"Käfig 1", "Käfig 2"});
    view.setCurrentIndex(model.index(1, 0, model.index(1, 0)));
    TreeViewState::refill(view, {0}, [&] { fill(model, {"Käfig 1"}); });
    EXPECT_FALSE(view.currentIndex().isValid());
    EXPECT_FALSE(view.isExpanded(model.index(0, 0)));
}
