/*
 * Checks that TreeOptDlg shows its three tree settings, clamps a stored generation count into its
 * 2 to 8 range, leaves the settings untouched on reject, writes them on ok_pressed, and that a new
 * dialog reads the written values back.
 */
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TreeOptDlg.h"

#include <QCheckBox>
#include <QSpinBox>

#include <gtest/gtest.h>

TEST(TreeOptDlgTest, StoresItsThreeSettingsAndCancelChangesNothing)
{
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeString(SettingId::Stammdirect, "12"); // beyond the dialog's range
    {
        TreeOptDlg dialog;
        EXPECT_FALSE(dialog.hideFillers()->isChecked());
        EXPECT_FALSE(dialog.noTips()->isChecked());
        EXPECT_EQ(dialog.generations()->minimum(), 2);
        EXPECT_EQ(dialog.generations()->maximum(), 8);
        // The stored "12" shows as 8, the spin box maximum.
        EXPECT_EQ(dialog.generations()->value(), 8);
        dialog.hideFillers()->setChecked(true);
        dialog.generations()->setValue(5);
        dialog.noTips()->setChecked(true);
        dialog.reject();
        EXPECT_EQ(settings.readString(SettingId::Checkgen), "0");
        // Cancelling keeps even the out-of-range value exactly as stored.
        EXPECT_EQ(settings.readString(SettingId::Stammdirect), "12");
        EXPECT_EQ(settings.readString(SettingId::NoTreetips), "0");
    }
    TreeOptDlg dialog;
    dialog.hideFillers()->setChecked(true);
    dialog.generations()->setValue(5);
    dialog.noTips()->setChecked(true);
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Check boxes are stored as "1" and "0", the generation count as its number.
    EXPECT_EQ(settings.readString(SettingId::Checkgen), "1");
    EXPECT_EQ(settings.readString(SettingId::Stammdirect), "5");
    EXPECT_EQ(settings.readString(SettingId::NoTreetips), "1");

    TreeOptDlg again;
    EXPECT_TRUE(again.hideFillers()->isChecked());
    EXPECT_EQ(again.generations()->value(), 5);
    EXPECT_TRUE(again.noTips()->isChecked());
}
