#include "SheetTitleDialogs.h"

// Defines both doors, each named after its own qualified member.
Door<bool(QWidget *)> SheetTitleDialogs::titleBar("SheetTitleDialogs::titleBar");
Door<bool(QWidget *)> SheetTitleDialogs::breederBlock("SheetTitleDialogs::breederBlock");
