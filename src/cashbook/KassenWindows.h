#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// Windows of other subsystems that the cash book opens.
class KassenWindows
{
public:
    // What a directory run from the cash book reports.
    struct Answer
    {
        bool accepted = false;
        QString animalKey; // the animal the user asked to open, empty when none
    };

    // Runs the buyer directory with no buyer chosen.
    static Door<Answer(QWidget *parent)> buyerDirectory;
};
