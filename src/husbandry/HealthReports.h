#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// The printed sheets of the condition page belong to the report library above
// this one: the main window installs them here. A button whose door is closed
// stays disabled.
class HealthReports
{
public:
    // Show the sheet of one animal (weights, sick record) in the print preview.
    static Door<void(QWidget *parent, const QString &animal)> weightSheet;
    static Door<void(QWidget *parent, const QString &animal)> sickRecord;
    // Shows the week plan of every animal under permanent medication.
    static Door<void(QWidget *parent)> medicationPlan;
};
