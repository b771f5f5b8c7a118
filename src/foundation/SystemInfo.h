#pragma once

#include <QString>

// The running system's name for the about boxes.
QString windowsVersionName();
// Only very old Windows needed the folder-copy backups; never true here.
bool isOldWindows();
// The icon file of a priority 1 to 4; any other value gives "prior_0.xpm".
QString priorityIconPath(int priority);
