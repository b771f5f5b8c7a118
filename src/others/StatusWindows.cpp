/*
 * Defines the four doors the header declares, each built with its own qualified name as a string.
 */
#include "StatusWindows.h"

Door<QString(QWidget *)> StatusWindows::newBuyer("StatusWindows::newBuyer");
Door<QString(QWidget *)> StatusWindows::newBreedingGroup("StatusWindows::newBreedingGroup");
Door<QString(QWidget *)> StatusWindows::newCage("StatusWindows::newCage");
Door<void(QWidget *, const QString &)> StatusWindows::showBuyer("StatusWindows::showBuyer");
