#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class DataFolderBuilder;
class QDialog;

// One dialog that writes, driven offscreen for a table of such dialogs.
struct FailedSave
{
    const char *name;
    // Builds what the dialog needs in the folder, opens the dialog and types the input.
    std::function<std::unique_ptr<QDialog>(DataFolderBuilder &folder)> open;
    // The input as the dialog shows it.
    std::function<QString(QDialog &dialog)> input;
    // Whether the input reached the store.
    std::function<bool()> stored;
    // Presses OK; empty: clicks the button "&Übernehmen".
    std::function<void(QDialog &dialog)> ok = {};
    // Whether the dialog closes once the input is stored.
    bool closes = true;
    // Questions OK asks before it writes (answered with their first button).
    int questions = 0;
};

// The store's first write fails when OK is pressed: the dialog stays open with
// its input, the user hears of the failure once (from the store) and the input
// is not stored. Pressed again, OK stores it without a word of its own and
// closes the dialog.
void checkFailedSave(const FailedSave &save);

// The table test of a library's writing dialogs:
//     TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }
//     INSTANTIATE_TEST_SUITE_P(Dialogs, FailedSaveTest, ::testing::Values(...), failedSaveName);
class FailedSaveTest : public ::testing::TestWithParam<FailedSave>
{
};

std::string failedSaveName(const ::testing::TestParamInfo<FailedSave> &info);
