#pragma once

#include "Door.h"

class QWidget;

// The title-bar and breeder-block dialogs of the pedigree sheet belong to the
// documents library above this one: the main window installs them here. An
// entry whose door is closed stays disabled.
class SheetTitleDialogs
{
public:
    // Each runs its dialog for the sheet's element; true when it was accepted.
    static Door<bool(QWidget *parent)> titleBar;
    static Door<bool(QWidget *parent)> breederBlock;
};
