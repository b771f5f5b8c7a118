#pragma once

#include "EachWriteFailing.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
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

// OK is pressed with each write of the save failing in turn: the first, every
// one in between, the last. Each time the dialog stays open with its input,
// the user hears of the failure once (from the store) after the questions,
// and every table, memo and index file of the data folder is byte for byte
// as before the press. Pressed once more, OK stores the input without a word
// of its own, closes the dialog and leaves the files exactly as one
// successful save leaves them (a save on a folder built the same way is the
// reference, and counts the writes).
void checkFailedSave(const FailedSave &save);

// An operation class driven the same way, as a window calls it.
struct FailedOperation
{
    const char *name;
    // Builds what the operation needs in the folder.
    std::function<void(DataFolderBuilder &folder)> build;
    // Runs the operation; false or an error when it failed (the store has told why).
    std::function<EachWriteAnswer()> run;
    // Whether its result reached the store.
    std::function<bool()> stored;
    // Questions the operation asks before it writes (answered with their first button).
    int questions = 0;
};

// The operation is run with each of its writes failing in turn: it says so,
// the user hears of it once, and the files are byte for byte as before; run
// again it leaves exactly the files of one successful run.
void checkFailedOperation(const FailedOperation &operation);

// The table tests of a library's writing dialogs and operations:
//     TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }
//     INSTANTIATE_TEST_SUITE_P(Dialogs, FailedSaveTest, ::testing::Values(...), failedSaveName);
class FailedSaveTest : public ::testing::TestWithParam<FailedSave>
{
};

class FailedOperationTest : public ::testing::TestWithParam<FailedOperation>
{
};

// A case is shown by its name.
void PrintTo(const FailedSave &save, std::ostream *out);
void PrintTo(const FailedOperation &operation, std::ostream *out);

std::string failedSaveName(const ::testing::TestParamInfo<FailedSave> &info);
std::string failedOperationName(const ::testing::TestParamInfo<FailedOperation> &info);
