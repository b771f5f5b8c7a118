/*
 * Defines the young export door, named by its own qualified name.
 */
#include "YoungExport.h"

Door<void(QWidget *, const QString &)> YoungExport::exportYoung("YoungExport::exportYoung");
