/*
 * Checks ControlUnit's state rules. A fresh unit has view 0, a null animal and no loaded flags.
 * Clearing the animal gives an empty but non-null key and keeps the flags, while setting a new
 * animal drops every flag but leaves the current view.
 */
#include "ControlUnit.h"

#include <gtest/gtest.h>

TEST(ControlUnit, SettingAnAnimalResetsTheLoadedFlagsClearingKeepsThem)
{
    ControlUnit control;
    EXPECT_EQ(control.currentView(), 0);
    EXPECT_TRUE(control.currentAnimal().isNull());
    EXPECT_FALSE(control.isLoaded(3));

    control.setCurrentAnimal("12");
    control.setCurrentView(4);
    control.setLoaded(4);
    control.setLoaded(9);
    EXPECT_TRUE(control.isLoaded(4));

    control.clearCurrentAnimal();
    EXPECT_TRUE(control.currentAnimal().isEmpty());
    EXPECT_FALSE(control.currentAnimal().isNull());
    EXPECT_TRUE(control.isLoaded(4)) << "clearing the key keeps the flags";

    control.setCurrentAnimal("13");
    EXPECT_EQ(control.currentAnimal(), "13");
    // Flags 4 and 9 were set, and checking 0 to 9 shows that the new animal cleared all of them,
    // not only the current view's.
    for (int view = 0; view <= 9; ++view)
        EXPECT_FALSE(control.isLoaded(view)) << view;
    EXPECT_EQ(control.currentView(), 4);
}
