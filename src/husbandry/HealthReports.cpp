#include "HealthReports.h"

HealthReports::AnimalSheet &HealthReports::weightSheet()
{
    static AnimalSheet sheet;
    return sheet;
}

HealthReports::AnimalSheet &HealthReports::sickRecord()
{
    static AnimalSheet sheet;
    return sheet;
}

HealthReports::Plan &HealthReports::medicationPlan()
{
    static Plan plan;
    return plan;
}
