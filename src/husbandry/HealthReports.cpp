#include "HealthReports.h"

Door<void(QWidget *, const QString &)> HealthReports::weightSheet("HealthReports::weightSheet", WaitsFor{"reports"});
Door<void(QWidget *, const QString &)> HealthReports::sickRecord("HealthReports::sickRecord", WaitsFor{"reports"});
Door<void(QWidget *)> HealthReports::medicationPlan("HealthReports::medicationPlan", WaitsFor{"reports"});
