#pragma once

// Where the user hears of a settings file that could not be written, or not
// be read: a warning box titled "Einstellungen" naming the file
// (SettingsFile's failure hook). Installed by the start, and by the tests for
// every test.
class SettingsFailures
{
public:
    static void tellInMessageBoxes();
};
