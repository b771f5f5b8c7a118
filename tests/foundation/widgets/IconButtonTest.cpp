#include "IconButton.h"
#include "ThemeIcon.h"

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

// A size of 0 leaves the style's icon size and the layout's button size alone;
// any other is taken for both buttons alike.
TEST(IconButton, SizesAreTakenOnlyWhereGivenAndAnEmptyTipSetsNone)
{
    QWidget parent;
    const QIcon icon = themeIcon("list-add", QStyle::SP_FileDialogNewFolder);
    const QSize styleIcons = QPushButton().iconSize();
    const struct
    {
        int iconSize;
        int buttonSize;
        QString tip;
    } cases[] = {{0, 0, QString()}, {22, 27, QStringLiteral("Ganzjahres-Übersicht")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.iconSize);
        const QList<QAbstractButton *> buttons = {IconButton::push(&parent, icon, c.iconSize, c.tip, c.buttonSize),
                                                  IconButton::tool(&parent, icon, c.iconSize, c.tip, c.buttonSize)};
        for (const QAbstractButton *button : buttons) {
            EXPECT_EQ(button->parent(), &parent);
            EXPECT_FALSE(button->icon().isNull());
            EXPECT_EQ(button->text(), QString()) << "an icon button shows no text";
            EXPECT_EQ(button->toolTip(), c.tip);
            if (c.iconSize > 0) {
                EXPECT_EQ(button->iconSize(), QSize(22, 22));
            }
            EXPECT_EQ(button->minimumSize(), c.buttonSize > 0 ? QSize(27, 27) : QSize(0, 0));
            EXPECT_EQ(button->maximumSize(), c.buttonSize > 0 ? QSize(27, 27) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
        EXPECT_EQ(buttons.first()->iconSize(), c.iconSize > 0 ? QSize(22, 22) : styleIcons);
    }
}

// The flat button of a window's own tool bar is raised only under the mouse;
// the plain tool button keeps its frame.
TEST(IconButton, AFlatButtonIsRaisedOnlyUnderTheMouse)
{
    QWidget parent;
    const QIcon icon = themeIcon("list-add", QStyle::SP_FileDialogNewFolder);
    const QToolButton *flat = IconButton::flat(&parent, icon, 25, QStringLiteral("Neues Tier eingeben"));
    EXPECT_TRUE(flat->autoRaise());
    EXPECT_EQ(flat->iconSize(), QSize(25, 25));
    EXPECT_EQ(flat->toolTip(), "Neues Tier eingeben");
    EXPECT_EQ(flat->parent(), &parent);
    EXPECT_FALSE(IconButton::tool(&parent, icon, 25)->autoRaise());
}
