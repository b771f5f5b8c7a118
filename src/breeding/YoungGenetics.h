#pragma once

#include <QString>

class QWidget;
struct COLOR_;
struct COLORDATA_;

// The young editor's colour choice and gene check, run through the genetics
// dialogs, each with its outcome as the editor needs it.
class YoungGenetics
{
public:
    struct Choice
    {
        bool accepted = false;
        bool standardRequested = false; // the user asked for the standard colour dialog instead
    };
    // Offers the breeds and colours the two parents allow; on acceptance
    // (without standardRequested) young holds the chosen record.
    static Choice chooseColour(QWidget *parent, const COLOR_ &first, const COLOR_ &second, COLOR_ &young);

    struct Check
    {
        bool passed = true;               // no conflict, or the conflict dialog was accepted
        bool youngChanged = false;        // young now holds the corrected record
        bool currentColourWritten = false; // the first parent's stored colour row was rewritten
    };
    // Checks the young's gene codes against both parents' stored colour rows
    // and, when they cannot be right, runs the conflict dialog.
    static Check checkGenes(QWidget *parent, const QString &firstId, const QString &secondId, COLORDATA_ &young);
};
