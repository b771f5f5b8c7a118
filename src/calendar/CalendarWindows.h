#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// Windows of other subsystems that the calendar opens.
class CalendarWindows
{
public:
    // Runs the buyer directory with the buyer of that designation made current;
    // the key of the animal the user chose to go to there, empty when none.
    static Door<QString(QWidget *parent, const QString &designation)> buyerDirectory;
    // The printable diary page of the current stock animal around the HTML rows given.
    static Door<QString(const QString &rows)> diaryPage;
};
