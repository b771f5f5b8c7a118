#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// Windows of higher libraries that the status panels open: the buyer dialog,
// the breeding-group dialog, the cage editor and the buyer directory. The main
// window installs them; a panel hides the button of a closed door.
class StatusWindows
{
public:
    // Runs the buyer dialog for a new buyer; the designation stored, empty when none.
    static Door<QString(QWidget *parent)> newBuyer;
    // Runs the breeding-group dialog for a new group; the designation typed, empty when cancelled.
    static Door<QString(QWidget *parent)> newBreedingGroup;
    // Runs the cage editor for a new cage; the new cage's ID, empty when cancelled.
    static Door<QString(QWidget *parent)> newCage;
    // Runs the buyer directory with the buyer of that designation selected.
    static Door<void(QWidget *parent, const QString &designation)> showBuyer;
};
