#include "MausMain.h"

#include "CalendarCommands.h"

void MausMain::kalender() { CalendarCommands::kalender(*this); }
