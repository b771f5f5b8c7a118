/*
 * Gives the three doors their definitions, each named by its own qualified member name.
 */
#include "LitterSheets.h"

Door<void(QWidget *, const QString &)> LitterSheets::litterSheet("LitterSheets::litterSheet");
Door<void(QWidget *, const QString &)> LitterSheets::youngSheet("LitterSheets::youngSheet");
Door<void(QWidget *, const QString &)> LitterSheets::certificate("LitterSheets::certificate");
