#include "CurrentAfterRefresh.h"

#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Sales with their take-back under each; the key column is the first.
void fillSales(QStandardItemModel &model, const QStringList &keys)
{
    model.clear();
    for (const QString &key : keys) {
        auto *row = new QStandardItem(key);
        row->appendRow(new QStandardItem(key + "-back"));
        model.appendRow(row);
    }
}

} // namespace

// The neighbour is the next sibling shown: below, else above; the children of
// an open row and the rows a filter hides are passed over.
TEST(CurrentAfterRefresh, TheNeighbourIsTheNextSiblingShown)
{
    QStandardItemModel model;
    QTreeView view;
    view.setModel(&model);
    fillSales(model, {"a", "b", "c", "d"});
    view.expandAll();
    view.setRowHidden(2, QModelIndex(), true);
    const CurrentAfterRefresh next(0);
    const struct
    {
        int row;
        const char *neighbour;
    } cases[] = {{0, "b"}, {1, "d"}, {3, "b"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(next.neighbourOf(view, model.index(c.row, 0)), c.neighbour);
    }
    view.setCurrentIndex(model.index(0, 0));
    EXPECT_EQ(next.neighbourOfCurrent(view), "b");
    view.setCurrentIndex(model.index(0, 0, model.index(0, 0)));
    EXPECT_EQ(next.neighbourOfCurrent(view), "") << "a take-back stands alone under its sale";
}

// After a refill without the deleted row, the aimed neighbour is current, once.
TEST(CurrentAfterRefresh, TheAimedRowIsCurrentAfterTheRefill)
{
    QStandardItemModel model;
    QTreeView view;
    view.setModel(&model);
    fillSales(model, {"a", "b", "c"});
    view.setCurrentIndex(model.index(2, 0));
    CurrentAfterRefresh next(0);
    next.aimAt(next.neighbourOfCurrent(view));
    fillSales(model, {"a", "b"});
    next.apply(view);
    EXPECT_EQ(view.currentIndex(), model.index(1, 0));
    view.setCurrentIndex(model.index(0, 0));
    next.apply(view);
    EXPECT_EQ(view.currentIndex(), model.index(0, 0)) << "the aim is spent";
}
