#pragma once

class MausMain;

// The month calendar, run from the main window; its jump result opens the cage,
// the animal or the litter it names.
class CalendarCommands
{
public:
    static void kalender(MausMain &window);
};
