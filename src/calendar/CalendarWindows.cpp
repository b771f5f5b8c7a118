#include "CalendarWindows.h"

Door<QString(QWidget *, const QString &)> CalendarWindows::buyerDirectory("CalendarWindows::buyerDirectory");
