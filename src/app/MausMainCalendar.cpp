/*
 * Forwards the calendar, diary and notes slots to CalendarCommands with this window.
 */
#include "MausMain.h"

#include "CalendarCommands.h"

void MausMain::kalender() { CalendarCommands::kalender(*this); }
void MausMain::diary() { CalendarCommands::diary(*this); }
void MausMain::notizen() { CalendarCommands::notizen(*this); }
