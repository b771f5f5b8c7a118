/*
 * Defines the notebook's new-medication door, named after its member.
 */
#include "HealthNotes.h"

Door<QString(QWidget *)> HealthNotes::newMedicine("HealthNotes::newMedicine");
