#pragma once

#include <QString>

#include <functional>

class QWidget;

// The printed sheets of the condition page belong to the report library above
// this one: the main window installs them here. A button whose sheet is not
// installed stays disabled.
class HealthReports
{
public:
    // Shows the sheet of one animal (weights, sick record) in the print preview.
    using AnimalSheet = std::function<void(QWidget *parent, const QString &animal)>;
    // Shows the week plan of every animal under permanent medication.
    using Plan = std::function<void(QWidget *parent)>;

    static AnimalSheet &weightSheet();
    static AnimalSheet &sickRecord();
    static Plan &medicationPlan();
};
