#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// The notebook belongs to the calendar library above this one: the main window
// installs its note dialog here. A button whose door is closed stays disabled.
class HealthNotes
{
public:
    // Runs the notebook's dialog for a new medication note; its short text, empty when none was stored.
    static Door<QString(QWidget *parent)> newMedicine;
};
