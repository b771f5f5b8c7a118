// The menu and page slots: each hands over to the command object of its subsystem.
#include "MausMain.h"

#include "AnimalCommands.h"
#include "BackupCommands.h"
#include "DatabaseCommands.h"
#include "DeleteCommands.h"
#include "DocumentCommands.h"
#include "ExchangeCommands.h"
#include "ExitCommands.h"
#include "InfoCommands.h"
#include "ReportCommands.h"
#include "SalesCommands.h"
#include "SearchCommands.h"
#include "StatisticsCommands.h"
#include "ToolCommands.h"

#include <QAction>
#include <QDockWidget>

// Builds the command objects that the slots below forward to. Each slot dereferences one of these
// pointers, so this has to run before any menu or page signal reaches them.
void MausMain::createCommands()
{
    // Animal opening and deletion are both given m_listHooks, so they reach the animal list
    // through the same hooks.
    m_animals = std::make_unique<AnimalCommands>(*this, m_listHooks);
    m_deletion = std::make_unique<DeleteCommands>(*this, m_listHooks);
    // A restore empties the base-data page without saving its edits, then ends the program.
    const auto clearBaseData = [this] {
        // The clear hook stays empty while no page is installed at BaseData, so it is tested
        // before it is called.
        if (m_pages[BaseData].clear)
            m_pages[BaseData].clear();
    };
    // The restore hooks clear the base-data page without saving and then end through exitus. The
    // result of exitus is dropped, so a refused exit leaves the program running.
    m_database = std::make_unique<DatabaseCommands>(this, RestoreHooks{clearBaseData, [this] { exitus(); }});
    m_tools = std::make_unique<ToolCommands>(*this);
    m_statistics = std::make_unique<StatisticsCommands>(this);
    m_search = std::make_unique<SearchCommands>(*this);
    m_sales = std::make_unique<SalesCommands>(*this, m_desktopWidth);
    m_info = std::make_unique<InfoCommands>(this);
    m_reports = std::make_unique<ReportCommands>(this);
    // The exit command is given m_baseData, the base-data checks it can consult before ending.
    m_exit = std::make_unique<ExitCommands>(*this, m_baseData);
}

bool MausMain::exitus() { return m_exit->exitus(); }
void MausMain::endWithoutQuestions() { m_exit->endWithoutQuestions(); }
// mayAsk is passed through unchanged; the exit command chooses between the asking and the silent
// way to end.
bool MausMain::endForSession(bool mayAsk) { return m_exit->endForSession(mayAsk); }

void MausMain::openKunden(const QString &id) { m_animals->openKunden(id); }
void MausMain::openMausFromDialog(const QString &key) { m_animals->openMausFromDialog(key); }
void MausMain::openMausAndTab(const QString &key, const QString &litterId, int page)
{
    m_animals->openMausAndTab(key, litterId, page);
}
void MausMain::multipleOpenFromBlood(const QString &key, const QString &secondKey, uint kind)
{
    m_animals->multipleOpenFromBlood(key, secondKey, kind);
}
void MausMain::openExLoverAndWurf(const QString &id, const QString &litterId)
{
    m_animals->openExLoverAndWurf(id, litterId);
}
void MausMain::reloadKundenByMDW(const QString &id, uint mode) { m_animals->reloadKundenByMDW(id, mode); }
void MausMain::addNewData() { m_animals->addNewData(); }
void MausMain::addNewTierFromLitter(const QString &young) { m_animals->addNewTierFromLitter(young); }
// Opening the gallery only switches the stack to the Photos page.
void MausMain::openPhotoGallery() { showView(Photos); }
// Toggles the animal list dock: a visible dock is hidden, a hidden one is shown.
void MausMain::hideList() { animalListDock()->setVisible(!animalListDock()->isVisible()); }

void MausMain::rausgabe() { m_reports->rausgabe(); }
void MausMain::rausgabe(int outputCode) { m_reports->rausgabe(outputCode); }
// The output choice is carried in the action's data as an int; an action without data yields 0.
void MausMain::ausgabeDatenblatter(QAction *action) { m_reports->ausgabeDatenblatter(action->data().toInt()); }
void MausMain::ausgabeStamm(QAction *action) { m_reports->ausgabeStamm(action->data().toInt()); }
void MausMain::abstammungsnachweis() { m_reports->abstammungsnachweis(); }
void MausMain::doTheAuftrag() { m_sales->doTheAuftrag(); }
void MausMain::abnehmerVer() { m_sales->abnehmerVer(); }
void MausMain::vertragsText() { m_sales->vertragsText(); }
void MausMain::globalAdressen() { m_sales->globalAdressen(); }
// Exchange and document commands are static helpers that get the window on each call instead of
// living in a member object; rmImport takes it by reference.
void MausMain::rmExport() { ExchangeCommands::rmExport(this); }
void MausMain::deckBlatt() { DocumentCommands::deckBlatt(this); }
void MausMain::stallkarten() { DocumentCommands::stallkarten(this); }
void MausMain::rmImport() { ExchangeCommands::rmImport(*this); }

void MausMain::search() { m_search->search(); }
void MausMain::allLinksFor() { m_search->allLinksFor(); }
// The text and the three selectors pass unchanged to the search command.
void MausMain::extendedSearchFromMLW(const QString &text, int restriction, int criterion, int target)
{
    m_search->extendedSearchFromMLW(text, restriction, criterion, target);
}

// The overload with an id deletes that animal; the one without leaves the choice to the delete
// command.
void MausMain::deleteKunden(const QString &id) { m_deletion->deleteKunden(id); }
void MausMain::deleteKunden() { m_deletion->deleteKunden(); }
void MausMain::deleteMausDlg() { m_deletion->deleteMausDlg(); }

void MausMain::backup() { m_database->backup(); }
void MausMain::restore() { m_database->restore(); }
void MausMain::restore98() { m_database->restore98(); }
void MausMain::automaticBackup() { m_database->automaticBackup(); }
void MausMain::optimizeDB() { m_database->optimizeDB(); }
void MausMain::doTransform() { m_database->doTransform(); }

void MausMain::setOptions() { m_tools->setOptions(); }
void MausMain::modules() { m_tools->modules(); }
void MausMain::allNames() { m_tools->allNames(); }
void MausMain::doBreedColor() { m_tools->doBreedColor(); }
void MausMain::doGenes() { m_tools->doGenes(); }
void MausMain::doTranslate() { m_tools->doTranslate(); }
void MausMain::myVer() { m_tools->myVer(); }
void MausMain::openDiagramm() { m_tools->openDiagramm(); }
void MausMain::stammbaumDeLuxe() { m_tools->stammbaumDeLuxe(); }

// As with the report actions, the statistics kind is read from the action's data as an int.
void MausMain::statisticsOfStamm(QAction *action) { m_statistics->statisticsOfStamm(action->data().toInt()); }
void MausMain::statisticsOfJung(QAction *action) { m_statistics->statisticsOfJung(action->data().toInt()); }
// The ThisArt variants take the number directly rather than from an action.
void MausMain::statisticsOfStammThisArt(int n) { m_statistics->statisticsOfStammThisArt(n); }
void MausMain::statisticsOfJungThisArt(int n) { m_statistics->statisticsOfJungThisArt(n); }

void MausMain::helpMe() { m_info->helpMe(); }
void MausMain::infoStatus() { m_info->infoStatus(); }
void MausMain::infotainment() { m_info->infotainment(); }
void MausMain::about() { m_info->about(); }
void MausMain::thanksTo() { m_info->thanksTo(); }
void MausMain::hints() { m_info->hints(); }
