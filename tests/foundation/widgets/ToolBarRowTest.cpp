#include "ToolBarRow.h"

#include <QFrame>
#include <QHBoxLayout>

#include <gtest/gtest.h>

// Each button goes to the end of the row as a flat icon button of the row's
// size with its tip, and a click runs its slot; a separator is a vertical rule.
TEST(ToolBarRow, ButtonsAreFlatWithTheirTipsInOrderAndRunTheirSlots)
{
    QFrame bar;
    auto *row = new QHBoxLayout(&bar);
    QStringList clicked;
    QObject receiver;
    ToolBarRow tools(&bar, row);
    QToolButton *add = tools.add("list-add", QStyle::SP_FileDialogNewFolder, QStringLiteral("Neue Adresse eingeben"),
                                 &receiver, [&clicked] { clicked << "add"; });
    tools.addSeparator();
    QToolButton *copy = tools.add("edit-copy", QStyle::SP_DialogSaveButton, QStringLiteral("Adressdaten kopieren"),
                                  &receiver, [&clicked] { clicked << "copy"; });
    ToolBarRow(&bar, row, 32).add("window-close", QStyle::SP_DialogCloseButton, QStringLiteral("Schließen"), &receiver,
                                  [] {});

    ASSERT_EQ(row->count(), 4);
    EXPECT_EQ(row->itemAt(0)->widget(), add);
    EXPECT_EQ(qobject_cast<QFrame *>(row->itemAt(1)->widget())->frameShape(), QFrame::VLine);
    EXPECT_EQ(row->itemAt(2)->widget(), copy);
    for (const QToolButton *button : {add, copy}) {
        EXPECT_EQ(button->parent(), &bar);
        EXPECT_TRUE(button->autoRaise());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->iconSize(), QSize(25, 25));
    }
    EXPECT_EQ(add->toolTip(), "Neue Adresse eingeben");
    EXPECT_EQ(qobject_cast<QToolButton *>(row->itemAt(3)->widget())->iconSize(), QSize(32, 32));
    copy->click();
    add->click();
    EXPECT_EQ(clicked, QStringList({"copy", "add"}));
}
