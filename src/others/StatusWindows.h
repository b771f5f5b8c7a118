#pragma once

#include <QString>

#include <functional>

class QWidget;

// Windows of higher libraries that the status panels open: the buyer dialog,
// the breeding-group dialog, the cage editor and the buyer directory. The main
// window installs them; a panel hides the button of a window that is not there.
class StatusWindows
{
public:
    // Runs the buyer dialog for a new buyer; the designation stored, empty when none.
    using NewBuyer = std::function<QString(QWidget *parent)>;
    // Runs the breeding-group dialog for a new group; the designation typed, empty when cancelled.
    using NewBreedingGroup = std::function<QString(QWidget *parent)>;
    // Runs the cage editor for a new cage; the new cage's ID, empty when cancelled.
    using NewCage = std::function<QString(QWidget *parent)>;
    // Runs the buyer directory with the buyer of that designation selected.
    using ShowBuyer = std::function<void(QWidget *parent, const QString &designation)>;

    static NewBuyer &newBuyer();
    static NewBreedingGroup &newBreedingGroup();
    static NewCage &newCage();
    static ShowBuyer &showBuyer();
};
