/*
 * Each door is named by its own qualified member name.
 */
#include "ForeignWindows.h"

Door<void(QWidget *, const QString &)> ForeignWindows::pedigreeSheet("ForeignWindows::pedigreeSheet");
Door<void(QWidget *, const QString &)> ForeignWindows::certificate("ForeignWindows::certificate");
