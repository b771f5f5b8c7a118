#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// The export manager for a young belongs to the exchange library above this
// one: the main window installs it here. The litter tree keeps its export
// entry disabled while the door is closed.
class YoungExport
{
public:
    static Door<void(QWidget *parent, const QString &youngKey)> exportYoung;
};
