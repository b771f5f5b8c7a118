/*
 * Defines the two calendar Doors, each constructed with its qualified name.
 */
#include "CalendarWindows.h"

Door<QString(QWidget *, const QString &)> CalendarWindows::buyerDirectory("CalendarWindows::buyerDirectory");
Door<QString(const QString &)> CalendarWindows::diaryPage("CalendarWindows::diaryPage");
