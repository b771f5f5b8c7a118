#pragma once

#include "ListSheet.h"
#include "SheetChoice.h"

#include <QList>
#include <QString>

// A sheet as the data-sheet manager and the main window's data-sheet menu run
// it: the user's choice in, the whole document out.
using SheetRunner = QString (*)(const SheetChoice &choice);
// The same sheet with the list the printer paints itself.
using ListSheetRunner = ListSheet (*)(const SheetChoice &choice);
// The narrowing entries of a selection combo, between its fixed first entry
// ("Alle Jahre", "Alle") and, for some year lists, its last ("keine Angabe").
using ChoiceSource = QList<SheetChoice> (*)();

// One entry of the manager's tree of sheet kinds. Texts are untranslated; the
// manager translates them in its own context.
struct SheetEntry
{
    enum class Selection {
        None,
        Years,          // "Alle Jahre", the years
        YearsOrUndated, // "Alle Jahre", the years, "keine Angabe"
        Names,          // "Alle", the names
        Numbering,      // no combo: the numbering button
    };

    static constexpr int TopLevel = 0;

    int code = 0;
    int parent = TopLevel;
    const char *text = nullptr;
    const char *icon = nullptr;
    bool bold = false;
    bool toggles = false;        // a click expands or collapses the entry
    const char *label = nullptr; // the info label; nullptr: a group that only toggles
    bool landscape = false;
    Selection selection = Selection::None;
    const char *selectionLabel = nullptr;
    ChoiceSource choices = nullptr;
    SheetRunner run = nullptr; // nullptr while the sheet is not built: the entry is disabled
    ListSheetRunner runList = nullptr; // nullptr: printed as its document

    bool showsSheet() const { return label != nullptr; }
    bool available() const { return run != nullptr; }
};

// Every sheet kind of the program, in the order of the manager's tree.
class SheetCatalogue
{
public:
    static const QList<SheetEntry> &entries();
    // The entry of a code; nullptr for none.
    static const SheetEntry *find(const QList<SheetEntry> &entries, int code);
    // The entry the main window's data-sheet action of this number runs; nullptr for none.
    static const SheetEntry *forMenu(int number);
};
