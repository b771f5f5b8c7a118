/*
 * Defines the three report doors, each named after its member. The condition page's buttons and
 * menu entries open them.
 */
#include "HealthReports.h"

Door<void(QWidget *, const QString &)> HealthReports::weightSheet("HealthReports::weightSheet");
Door<void(QWidget *, const QString &)> HealthReports::sickRecord("HealthReports::sickRecord");
Door<void(QWidget *)> HealthReports::medicationPlan("HealthReports::medicationPlan");
