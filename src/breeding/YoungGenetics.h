#pragma once

#include <QString>

#include <functional>

class QWidget;
struct COLOR_;
struct COLORDATA_;

// The young editor's colour choice and gene check belong to the genetics
// library above this one: the main window installs them here. An editor whose
// hook is not installed keeps the matching control disabled.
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
    using ChooseColour = std::function<Choice(QWidget *parent, const COLOR_ &first, const COLOR_ &second,
                                              COLOR_ &young)>;

    struct Check
    {
        bool passed = true;               // no conflict, or the conflict dialog was accepted
        bool youngChanged = false;        // young now holds the corrected record
        bool currentColourWritten = false; // the first parent's stored colour row was rewritten
    };
    // Checks the young's gene codes against both parents' stored colour rows
    // and, when they cannot be right, runs the conflict dialog.
    using CheckGenes = std::function<Check(QWidget *parent, const QString &firstId, const QString &secondId,
                                           COLORDATA_ &young)>;

    static ChooseColour &chooseColour();
    static CheckGenes &checkGenes();
};
