/*
 * Defines the care contract door, named by a string matching the member.
 */
#include "GuestWindows.h"

Door<bool(QWidget *, const QString &)> GuestWindows::careContract("GuestWindows::careContract");
