#include "ReportCommands.h"

#include "OverOPW.h"
#include "PrintedReport.h"
#include "SheetCatalogue.h"
#include "WaitCursor.h"

ReportCommands::~ReportCommands()
{
    OverOPW::deleteInstance();
}

void ReportCommands::rausgabe()
{
    OverOPW &manager = OverOPW::instance();
    manager.show();
    manager.raise();
    manager.activateWindow();
}

bool ReportCommands::isBuilt(int number)
{
    const SheetEntry *entry = SheetCatalogue::forMenu(number);
    return number == 0 || (entry && entry->available());
}

// Every list of the menu at full width, for all years, without numbers.
void ReportCommands::ausgabeDatenblatter(int number)
{
    if (number == 0) {
        rausgabe();
        return;
    }
    const SheetEntry *entry = SheetCatalogue::forMenu(number);
    if (!entry || !entry->available())
        return;
    WaitCursor wait;
    PrintedReport::preview(m_parent, entry->run(SheetChoice()));
}
