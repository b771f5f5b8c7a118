/*
 * Runs the data-sheet commands of the main window. Number 0 opens the shared data-sheet manager.
 * Other numbers look up a catalogue entry and build either a list sheet or an HTML sheet straight
 * into the print preview. The stock-animal sheets and the certificate work on the store's current
 * stock animal and do nothing without one.
 */
#include "ReportCommands.h"

#include "DataPageParser.h"
#include "NachweisWidget.h"
#include "ObjectDataStore.h"
#include "OverOPW.h"
#include "HtmlRowPages.h"
#include "ListSheet.h"
#include "PagedText.h"
#include "PrintedReport.h"
#include "ProgressAction.h"
#include "SheetPrint.h"
#include "STAMMTIER_.h"
#include "SheetCatalogue.h"
#include "StoreStock.h"
#include "VerpaaWurfParser.h"
#include "WaitCursor.h"

ReportCommands::~ReportCommands()
{
    // Deletes the manager singleton created by OverOPW::instance, so it does not outlive the main
    // window.
    OverOPW::deleteInstance();
}

void ReportCommands::rausgabe()
{
    OverOPW &manager = OverOPW::instance();
    manager.show();
    manager.raise();
    manager.activateWindow();
}

void ReportCommands::rausgabe(int outputCode)
{
    if (outputCode == CertificateOutput)
        abstammungsnachweis();
}

bool ReportCommands::isBuilt(int number)
{
    const SheetEntry *entry = SheetCatalogue::forMenu(number);
    // 0 is the manager, which always counts as built. Other numbers need a catalogue entry that
    // reports itself available.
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
    // One progress window from the click to the preview.
    ProgressAction action(PagedText::progressTexts());
    // A list sheet goes to the preview as it is; an HTML sheet is first split into printed pages
    // by its row count.
    if (entry->runList) {
        const ListSheet sheet = entry->runList(SheetChoice());
        PrintedReport::preview(m_parent, PrintText(sheet.list), &action);
        return;
    }
    const QString html = entry->run(SheetChoice());
    // A cancel while the sheet is being built shows no preview.
    if (action.wasCanceled())
        return;
    const SheetPrint print(html, HtmlRowPages(html).rowCount(), nullptr, {}, &action);
    PrintedReport::preview(m_parent, print.text(), &action);
}

// Without a current animal there is no sheet to show.
void ReportCommands::ausgabeStamm(int number)
{
    const QString id = ObjectDataStore::instance().stock().getCurrentStammtier().id.simplified();
    // simplified() trims the ID, so an ID made only of blanks counts as none.
    if (id.isEmpty() || number < 0 || number > 1)
        return;
    WaitCursor wait;
    const QString html = number == 0 ? DataPageParser(id, -1).htmlText() : VerpaaWurfParser(-1, id).htmlText();
    PrintedReport::preview(m_parent, html);
}

void ReportCommands::abstammungsnachweis()
{
    const QString id = ObjectDataStore::instance().stock().getCurrentStammtier().id.simplified();
    if (id.isEmpty())
        return;
    NachweisWidget certificate(m_parent, id, false);
    certificate.exec();
}
