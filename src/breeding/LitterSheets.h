#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// The printed sheets of a litter and of one young, and the young's
// certificate of descent, belong to the report
// library above this one: the main window installs them here. The litter
// tree keeps their entries disabled while the doors are closed.
class LitterSheets
{
public:
    static Door<void(QWidget *parent, const QString &litterId)> litterSheet;
    static Door<void(QWidget *parent, const QString &youngKey)> youngSheet;
    static Door<void(QWidget *parent, const QString &youngKey)> certificate;
};
