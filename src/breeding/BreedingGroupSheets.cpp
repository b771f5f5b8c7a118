/*
 * Defines the group-sheet door, created under its qualified name.
 */
#include "BreedingGroupSheets.h"

Door<void(QWidget *, const QString &)> BreedingGroupSheets::groupSheet("BreedingGroupSheets::groupSheet");
