#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// The printed sheet of the breeding groups belongs to the report library above
// this one: the main window installs it here. An empty designation prints
// every group. The group manager keeps its print actions disabled while the
// door is closed.
class BreedingGroupSheets
{
public:
    static Door<void(QWidget *parent, const QString &group)> groupSheet;
};
