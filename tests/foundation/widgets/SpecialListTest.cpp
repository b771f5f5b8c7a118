/*
 * Tests SpecialItem, SpecialItemModel and the two special tree views. An item with a sort key
 * compares by that key, read in the left key's type, and the model sorts by it whatever the sort
 * role; the model's sort must put every cell, role and flag where QStandardItemModel's own sort
 * would, while selection and current index follow their rows. The views are checked for their
 * set-up, for swallowing right-button releases, for reporting left clicks and for opening no
 * editor.
 */
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {
// An invalid key leaves SortKeyRole unset, which is how the tests build keyless items; the caller
// or the model the item joins owns it.
SpecialItem *keyed(const QString &text, const QVariant &key)
{
    auto *item = new SpecialItem(text);
    if (key.isValid())
        item->setData(key, SpecialItem::SortKeyRole);
    return item;
}

// The model takes the items over and deletes them with itself; the texts come back in their sorted
// row order.
QStringList sortedTexts(const QList<SpecialItem *> &items, Qt::SortOrder order = Qt::AscendingOrder)
{
    SpecialItemModel model;
    for (SpecialItem *item : items)
        model.appendRow(item);
    model.sort(0, order);
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.item(row)->text();
    return texts;
}

struct LessCase
{
    const char *name;
    QVariant left;
    QVariant right;
    bool less;
};

void PrintTo(const LessCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpecialItemLess : public ::testing::TestWithParam<LessCase>
{
};
} // namespace

TEST_P(SpecialItemLess, ComparesByTheLeftKeysType)
{
    const std::unique_ptr<SpecialItem> left(keyed("l", GetParam().left));
    const std::unique_ptr<SpecialItem> right(keyed("r", GetParam().right));
    EXPECT_EQ(*left < *right, GetParam().less);
}

// The right key is converted to the left key's type, so 9 against "10" compares numbers and "10"
// against 9 compares texts. Unsigned 1<<63 must stay above 1, which a signed comparison would
// reverse; 'B' (66) comes before 'a' (97), as "Zorn" before "abel". A missing right key reads as 0
// for numbers, so only -1 is less, and as an invalid date, which is never above a valid one.
INSTANTIATE_TEST_SUITE_P(
    Keys, SpecialItemLess,
    ::testing::Values(
        LessCase{"IntByValue", 9, 10, true},
        LessCase{"IntNotLessThanItself", 10, 10, false},
        LessCase{"UnsignedByValue", 4000000000u, 4000000001u, true},
        LessCase{"LongLongBeyondInt", qlonglong(1) << 40, (qlonglong(1) << 40) + 1, true},
        LessCase{"UnsignedLongLong", qulonglong(1) << 63, qulonglong(1), false},
        LessCase{"DoubleByValue", 1.5, 2.25, true},
        LessCase{"CharByCode", QChar('B'), QChar('a'), true},
        LessCase{"DateByDay", QDate(2008, 3, 12), QDate(2008, 3, 13), true},
        LessCase{"InvalidDateFirst", QDate(), QDate(1950, 1, 1), true},
        LessCase{"TextByCharacterCodes", "10", "9", true},
        LessCase{"TextCaseSensitive", "Zorn", "abel", true},
        LessCase{"RightConvertedToLeftInt", 9, "10", true},
        LessCase{"RightConvertedToLeftText", "10", 9, true},
        LessCase{"NoKeyIsNeverLess", QVariant(), 5, false},
        LessCase{"MissingRightKeyReadsAsZero", -1, QVariant(), true},
        LessCase{"MissingRightKeyNotAboveZero", 5, QVariant(), false},
        LessCase{"MissingRightDateIsInvalid", QDate(2008, 1, 1), QVariant(), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SpecialItemSort, IntegerKeysSortByValueTextKeysByCharacters)
{
    // With integer keys the texts sort as 9, 10, 100; with text keys as 10, 100, 9, because '1'
    // comes before '9'.
    EXPECT_EQ(sortedTexts({keyed("10", 10), keyed("9", 9), keyed("100", 100)}),
              (QStringList{"9", "10", "100"}));
    EXPECT_EQ(sortedTexts({keyed("10", "10"), keyed("9", "9"), keyed("100", "100")}),
              (QStringList{"10", "100", "9"}));
    EXPECT_EQ(sortedTexts({keyed("10", 10), keyed("9", 9), keyed("100", 100)}, Qt::DescendingOrder),
              (QStringList{"100", "10", "9"}));
}

TEST(SpecialItemSort, ItemsWithoutKeysAreEqualAndKeepTheirOrder)
{
    const SpecialItem a("a");
    const SpecialItem b("b");
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);

    QList<SpecialItem *> items;
    QStringList inserted;
    // Forty keyless items all compare equal, so the result shows whether equal rows keep their
    // inserted order.
    for (int i = 0; i < 40; ++i) {
        items << keyed(QString::number(i), QVariant());
        inserted << QString::number(i);
    }
    EXPECT_EQ(sortedTexts(items), inserted);
}

TEST(SpecialItemSort, SortsByKeyNotByDisplayTextOrUserValues)
{
    SpecialItemModel model;
    // The three orders differ: by user value 02.01.2008 would lead, by display text 01.05.2008,
    // and only the date keys give 15.12.2007 first.
    const QList<std::pair<const char *, QDate>> rows = {
        {"01.05.2008", QDate(2008, 5, 1)}, {"15.12.2007", QDate(2007, 12, 15)}, {"02.01.2008", QDate(2008, 1, 2)}};
    int userValue = 3;
    for (const auto &[text, day] : rows) {
        SpecialItem *item = keyed(QString::fromLatin1(text), day);
        item->setData(userValue--, Qt::UserRole);
        model.appendRow(item);
    }
    model.setSortRole(Qt::UserRole);
    model.sort(0);
    EXPECT_EQ(model.item(0)->text(), QStringLiteral("15.12.2007"));
    EXPECT_EQ(model.item(1)->text(), QStringLiteral("02.01.2008"));
    EXPECT_EQ(model.item(2)->text(), QStringLiteral("01.05.2008"));
}

TEST(SpecialItemModelFlags, NoCellCanBeEditedTickedOrDragged)
{
    SpecialItemModel model;
    auto *item = new SpecialItem("Flocke");
    item->setFlags(Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    model.appendRow(item);
    // Every editing, ticking and dragging flag is dropped: 33 is Qt's selectable (1) plus enabled
    // (32), the pair the root index gets.
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemFlags(33));
    EXPECT_EQ(model.flags(QModelIndex()), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

namespace {
// Records what the view passes on to its delegate, which is where a release
// would tick a box or start an editor.
class RecordingDelegate : public QStyledItemDelegate
{
public:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        m_seen << event->type();
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    QList<QEvent::Type> m_seen;
};

// A release carries no held buttons, while a press or double click holds the given one, as real
// input would.
void sendMouse(QAbstractItemView &view, QEvent::Type type, Qt::MouseButton button, const QPoint &at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

class SpecialViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"Flocke", "Krümel", "Pünktchen"})
            m_model.appendRow(new SpecialItem(QString::fromUtf8(name)));
    }

    void prepare(QTreeView &view)
    {
        view.setModel(&m_model);
        view.setItemDelegate(&m_delegate);
        view.resize(300, 300);
        view.show();
    }

    QPoint rowCentre(const QTreeView &view, int row) const
    {
        return view.visualRect(m_model.index(row, 0)).center();
    }

    void clickBoth(QTreeView &view, Qt::MouseButton button, const QPoint &at)
    {
        sendMouse(view, QEvent::MouseButtonPress, button, at);
        sendMouse(view, QEvent::MouseButtonRelease, button, at);
    }

    SpecialItemModel m_model;
    RecordingDelegate m_delegate;
};
} // namespace

TEST_F(SpecialViews, AreSetUpForFlatSortableListsWithOwnMenus)
{
    SpecialTreeView plain;
    SpecialClickTreeView clicking;
    for (QTreeView *view : {static_cast<QTreeView *>(&plain), static_cast<QTreeView *>(&clicking)}) {
        EXPECT_FALSE(view->rootIsDecorated());
        EXPECT_TRUE(view->isSortingEnabled());
        EXPECT_EQ(view->contextMenuPolicy(), Qt::CustomContextMenu);
    }
}

TEST_F(SpecialViews, RightReleaseNeverReachesTheView)
{
    SpecialTreeView plain;
    SpecialClickTreeView clicking;
    for (QTreeView *view : {static_cast<QTreeView *>(&plain), static_cast<QTreeView *>(&clicking)}) {
        prepare(*view);
        m_delegate.m_seen.clear();
        // A right click on row 1 must not let its release reach the delegate, while the left click
        // after it must, and must make row 1 current.
        clickBoth(*view, Qt::RightButton, rowCentre(*view, 1));
        EXPECT_FALSE(m_delegate.m_seen.contains(QEvent::MouseButtonRelease));

        m_delegate.m_seen.clear();
        clickBoth(*view, Qt::LeftButton, rowCentre(*view, 1));
        EXPECT_TRUE(m_delegate.m_seen.contains(QEvent::MouseButtonRelease));
        EXPECT_EQ(view->currentIndex(), m_model.index(1, 0));
    }
}

TEST_F(SpecialViews, LeftClickReportsTheRowOrAnInvalidIndex)
{
    SpecialClickTreeView view;
    prepare(view);
    QList<QModelIndex> reported;
    QObject::connect(&view, &SpecialClickTreeView::leftClick,
                     [&](const QModelIndex &index) { reported << index; });

    clickBoth(view, Qt::LeftButton, rowCentre(view, 2));
    clickBoth(view, Qt::RightButton, rowCentre(view, 0));
    // Five pixels above the viewport's bottom lies below the three rows of this 300 pixel view, so
    // this left click reports an invalid index; the right click before it reports nothing.
    clickBoth(view, Qt::LeftButton, QPoint(10, view.viewport()->height() - 5));

    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported.at(0), m_model.index(2, 0));
    EXPECT_FALSE(reported.at(1).isValid());
}

TEST_F(SpecialViews, DoubleClickOpensNoEditor)
{
    SpecialTreeView view;
    prepare(view);
    // Even with every edit trigger on, the clicks leave no line editor; processEvents lets a
    // queued editor come up before the check.
    view.setEditTriggers(QAbstractItemView::AllEditTriggers);
    const QPoint at = rowCentre(view, 0);
    clickBoth(view, Qt::LeftButton, at);
    sendMouse(view, QEvent::MouseButtonDblClick, Qt::LeftButton, at);
    sendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, at);
    QApplication::processEvents();
    EXPECT_EQ(view.findChild<QLineEdit *>(), nullptr);
}

namespace {
// Every cell's roles, row by row, children below their row.
QStringList sortDump(const QStandardItemModel &model, const QModelIndex &parent = {})
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QString line;
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            const QStandardItem *item = model.itemFromIndex(index);
            // A position without an item, such as the missing fourth cell of a row, is written as
            // "|-" so it cannot pass for an empty cell.
            if (!item) {
                line += QStringLiteral("|-");
                continue;
            }
            line += QStringLiteral("|");
            // itemData orders the roles by role number, so both models dump them alike; the flags
            // close each cell as a plain number.
            const QMap<int, QVariant> roles = model.itemData(index);
            for (auto it = roles.begin(); it != roles.end(); ++it)
                line += QStringLiteral("%1=%2;").arg(it.key()).arg(it.value().toString());
            line += QString::number(int(item->flags()));
        }
        lines << line;
        for (const QString &child : sortDump(model, model.index(row, 0, parent)))
            lines << QStringLiteral("  ") + child;
    }
    return lines;
}

// Rows of four cells: a keyed cell, a plain text, a keyed or plain cell, and
// a cell with roles only some rows have, which every fifth row lacks.
void fillSortRows(QStandardItemModel &model, QStandardItem *parent, int rows, int seed)
{
    for (int row = 0; row < rows; ++row) {
        // Values repeat every 11 rows, giving ties in column 0; row 2 with seed 1 gives (14 + 3) %
        // 11 = 6, small text "1", letter 'c' and a plain third cell since 2 % 3 is not 0.
        const int value = (row * 7 + seed * 3) % 11;
        const QString small = QString::number(value % 5);
        QList<QStandardItem *> cells{keyed(QString::number(value), value), new QStandardItem(QString(QChar('a' + value % 4))),
                                     row % 3 ? new QStandardItem(small) : keyed(small, value % 5)};
        // Rows 4, 9, 14 and so on get only three cells, leaving gaps in column 3.
        if (row % 5 != 4) {
            auto *extra = new QStandardItem(QStringLiteral("x%1").arg(row));
            if (row % 2)
                extra->setData(row, Qt::UserRole + 2);
            if (row % 3 == 0)
                extra->setCheckState(Qt::Checked);
            extra->setFlags(row % 4 ? Qt::ItemIsEnabled : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            cells << extra;
        }
        (parent ? parent : model.invisibleRootItem())->appendRow(cells);
    }
}

struct SortCase
{
    const char *name;
    int column;
    Qt::SortOrder order;
    bool tree;
};

void PrintTo(const SortCase &c, std::ostream *os) { *os << c.name; }

class SpecialItemModelSort : public ::testing::TestWithParam<SortCase>
{
protected:
    // The tree fill adds four two-cell top rows keyed 3, 2, 1, 0, against their key order, each
    // holding 8 to 11 four-cell child rows, so both levels must be reordered.
    static void fill(QStandardItemModel &model, bool tree)
    {
        if (!tree) {
            fillSortRows(model, nullptr, 30, 1);
            return;
        }
        for (int group = 0; group < 4; ++group) {
            auto *top = keyed(QStringLiteral("g%1").arg(3 - group), 3 - group);
            model.appendRow({top, new QStandardItem(QStringLiteral("group"))});
            fillSortRows(model, top, 8 + group, group);
        }
    }
};
} // namespace

TEST_P(SpecialItemModelSort, OrdersEveryCellAsQtsOwnSort)
{
    // The second run keeps a persistent index to the first cell alive during the sort, so the
    // result must not depend on whether the model has indexes to keep up to date.
    for (const bool indexKept : {false, true}) {
        SCOPED_TRACE(indexKept ? "an index kept" : "no index kept");
        SpecialItemModel model;
        QStandardItemModel reference;
        fill(model, GetParam().tree);
        fill(reference, GetParam().tree);
        const QPersistentModelIndex kept = indexKept ? QPersistentModelIndex(model.index(0, 0)) : QPersistentModelIndex();
        model.sort(GetParam().column, GetParam().order);
        reference.sort(GetParam().column, GetParam().order);
        // The whole dumps are compared as one string, checking every cell's roles, flags and
        // position, children included.
        EXPECT_EQ(sortDump(model).join('\n').toStdString(), sortDump(reference).join('\n').toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, SpecialItemModelSort,
                         ::testing::Values(SortCase{"FlatByKey", 0, Qt::AscendingOrder, false},
                                           SortCase{"FlatByKeyDescending", 0, Qt::DescendingOrder, false},
                                           SortCase{"FlatByTextWithTies", 1, Qt::AscendingOrder, false},
                                           SortCase{"FlatByKeyedAndPlainCells", 2, Qt::AscendingOrder, false},
                                           SortCase{"FlatByColumnWithGaps", 3, Qt::DescendingOrder, false},
                                           SortCase{"TreeByKey", 0, Qt::AscendingOrder, true},
                                           SortCase{"TreeByTextDescending", 1, Qt::DescendingOrder, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SpecialItemModelSort, TheCurrentRowAndSelectionFollowTheirRows)
{
    SpecialItemModel model;
    fillSortRows(model, nullptr, 12, 2);
    QTreeView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows 3 and 7 both have a fourth cell, since neither leaves 4 after division by 5; its text
    // identifies each row after the sort.
    const QString current = model.item(3, 3)->text();
    view.setCurrentIndex(model.index(3, 3));
    view.selectionModel()->select(model.index(7, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString selected = model.item(7, 3)->text();

    model.sort(0, Qt::DescendingOrder);

    EXPECT_EQ(view.currentIndex().data().toString(), current);
    const QModelIndexList rows = view.selectionModel()->selectedRows(3);
    ASSERT_EQ(rows.size(), 2); // the current row was selected with it
    QStringList texts;
    for (const QModelIndex &index : rows)
        texts << index.data().toString();
    EXPECT_TRUE(texts.contains(selected));
    EXPECT_TRUE(texts.contains(current));
}

TEST(SpecialItemModelSort, AnOwnerKeepingItemsHasThemMoved)
{
    SpecialItemModel model;
    // With this set the sort moves the item objects themselves, so a pointer taken before still
    // reaches the same item at its new row.
    model.setSortMovesItems(true);
    fillSortRows(model, nullptr, 10, 3);
    QStandardItem *first = model.item(0, 0);
    const QString text = first->text();
    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(first->text(), text);
    EXPECT_EQ(model.item(first->row(), 0), first);
}
