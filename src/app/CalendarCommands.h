#pragma once

class MausMain;

// The month calendar and the diary, run from the main window; their jump
// results open the cage, the animal, the litter or the page they name; and the notebook.
class CalendarCommands
{
public:
    static void kalender(MausMain &window);
    static void diary(MausMain &window);
    static void notizen(MausMain &window);
};
