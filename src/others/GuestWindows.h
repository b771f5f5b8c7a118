#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// Windows of higher libraries that the manager of guest and emergency animals
// opens. The main window installs them; an entry whose door is closed stays disabled.
class GuestWindows
{
public:
    // Runs the care contract for the guest animal; whether it ended accepted.
    static Door<bool(QWidget *parent, const QString &guestKey)> careContract;
};
