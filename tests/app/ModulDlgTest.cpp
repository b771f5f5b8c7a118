/*
 * Checks the ModulDlg module list: with both flags true it shows Quiekgraf and Quiekkasse, each
 * with an icon and a check mark, and an Ok button that is the default and accepts. With the last
 * flag false, Quiekkasse loses its check mark and its label is disabled, while Quiekgraf stays
 * enabled.
 */
#include "ModulDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(ModulDlg, ListsBothModulesWithACheckMarkAndCloses)
{
    ModulDlg dialog(nullptr, true, true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Module..."));
    EXPECT_GE(dialog.minimumWidth(), 350);
    auto *group = dialog.findChild<QGroupBox *>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("Verfügbare Module f. Quiekbuch II:"));
    EXPECT_TRUE(group->font().bold());

    QStringList names;
    int pictures = 0;
    // Labels that hold a pixmap are icons or check marks; the rest are the module names, collected
    // in layout order.
    for (QLabel *label : group->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            ++pictures;
        else
            names << label->text();
    }
    EXPECT_EQ(names, (QStringList{"Quiekgraf", "Quiekkasse"}));
    EXPECT_EQ(pictures, 4); // a module icon and a check mark per row

    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(buttons[0]->isDefault());
    buttons[0]->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ModulDlg, AModuleWhoseCommandIsDisabledHasNoCheckMark)
{
    ModulDlg dialog(nullptr, true, false);
    auto *group = dialog.findChild<QGroupBox *>();
    ASSERT_NE(group, nullptr);
    int pictures = 0;
    for (QLabel *label : group->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull()) {
            ++pictures;
        } else {
            EXPECT_EQ(label->isEnabled(), label->text() == QStringLiteral("Quiekgraf")) << label->text().toStdString();
        }
    }
    EXPECT_EQ(pictures, 3); // both module icons, one check mark
}
