/*
 * Checks two chart option dialogs against the shared ChartSettings singleton. The quality dialog
 * writes its spin box value only when OK is pressed. The colour dialog sends each colour-button
 * click through a replaceable hook in ChartDialogs and stores what the hook returns. Each test
 * installs its own hook before it builds a dialog.
 */
#include "ChartDialogs.h"
#include "ChartSettings.h"
#include "KOptionsDlg.h"
#include "OptionsColorDlg.h"

#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

TEST(KOptionsDlg, StoresTheQualityOnlyWhenApplied)
{
    KOptionsDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grafik-Einstellungen"));
    EXPECT_EQ(dialog.qualityBox()->value(), 10);
    EXPECT_EQ(dialog.qualityBox()->minimum(), 1);
    EXPECT_EQ(dialog.qualityBox()->maximum(), 100);
    dialog.qualityBox()->setValue(80);
    dialog.reject();
    // reject() leaves the stored quality at the starting 10, even though the box already shows 80.
    EXPECT_EQ(ChartSettings::instance().intValue(ChartSettings::PictureQuality), 10);
    dialog.ok_pressed();
    EXPECT_EQ(ChartSettings::instance().intValue(ChartSettings::PictureQuality), 80);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(OptionsColorDlg, EveryColourDialogStartsFromTheColourAtOpening)
{
    QList<QColor> offered;
    // The hook records every colour it is offered and answers with a red that grows by 10 per
    // call: (10,0,0), then (20,0,0), then (30,0,0). The stored colour therefore shows which click
    // produced it.
    ChartDialogs::setColorHook([&offered](const QColor &initial) {
        offered.append(initial);
        return QColor(10 * offered.size(), 0, 0);
    });
    OptionsColorDlg dialog;
    EXPECT_FALSE(dialog.changed());
    dialog.colorButton(2)->click();
    dialog.colorButton(2)->click();
    ASSERT_EQ(offered.size(), 2);
    // Both clicks are offered (0,170,0), not the (10,0,0) stored by the first click.
    EXPECT_EQ(offered.at(0), QColor(0, 170, 0));
    EXPECT_EQ(offered.at(1), QColor(0, 170, 0));
    // After two clicks on button 2, settings colour 16 holds the second answer, (20,0,0).
    EXPECT_EQ(ChartSettings::instance().color(16), QColor(20, 0, 0));
    EXPECT_TRUE(dialog.changed());

    dialog.colorButton(0)->click();
    EXPECT_EQ(offered.at(2), QColor(220, 220, 220));
    // The third answer, (30,0,0), lands in the Background colour, which button 0 is expected to
    // edit.
    EXPECT_EQ(ChartSettings::instance().color(ChartSettings::Background), QColor(30, 0, 0));
}

TEST(OptionsColorDlg, CancelledColourDialogChangesNothing)
{
    // A hook returning std::nullopt makes the click a no-op: changed() stays false and colour 15
    // keeps (255,0,0).
    ChartDialogs::setColorHook([](const QColor &) { return std::nullopt; });
    OptionsColorDlg dialog;
    dialog.colorButton(1)->click();
    EXPECT_FALSE(dialog.changed());
    EXPECT_EQ(ChartSettings::instance().color(15), QColor(255, 0, 0));
}
