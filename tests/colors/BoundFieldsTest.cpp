/*
 * Runs the shared EditorOpeningTest check, that each text field is bound to its column, on the
 * colour editor and on the colour-term dialog. Both start from a folder whose colour vocabulary
 * was seeded, and each window is shown before the check.
 */
#include "COLOR_.h"
#include "ColTransDlg.h"
#include "ColorInput.h"
#include "ColourTermSave.h"
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "TextFieldCase.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The colour vocabulary a folder in use holds.
void seedTerms(DataFolderBuilder &) { ASSERT_TRUE(ColourTermSave(ObjectDataStore::instance()).seedIfEmpty()); }

// Shows the window and hands it back as an owning QWidget pointer, so both editors fit the same
// factory type.
template <typename Window> std::unique_ptr<QWidget> shown(std::unique_ptr<Window> window)
{
    window->show();
    return window;
}

} // namespace

TEST_P(EditorOpeningTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Colours, EditorOpeningTest,
    ::testing::Values(
        EditorOpening{"Colour", seedTerms, [] { return shown(std::make_unique<ColorInput>(nullptr, COLOR_())); }},
        EditorOpening{"ColourTerms", seedTerms, [] { return shown(std::make_unique<ColTransDlg>(nullptr)); }}),
    editorOpeningName);
