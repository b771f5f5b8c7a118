/*
 * Opens the tool dialogs modally over the main window through runModal, and starts the chart
 * window and the pedigree companion for the current stock animal. setOptions is the only one that
 * acts on the dialog's result.
 */
#include "ToolCommands.h"

#include "ColTransDlg.h"
#include "CompanionProcesses.h"
#include "GenTransDlg.h"
#include "MausMain.h"
#include "ModulDlg.h"
#include "MyDlg.h"
#include "NamensDialog.h"
#include "ObjectDataStore.h"
#include "OptionsDlg.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "ShowChart.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"
#include "TransDlg.h"

#include <array>

namespace {

// Builds the dialog on the stack with the parent and the extra arguments, runs it modally and
// returns whether it was accepted.
template<typename Dialog, typename... Args>
bool runModal(QWidget *parent, Args... args)
{
    Dialog dialog(parent, args...);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void ToolCommands::setOptions()
{
    const ProgramSettings &settings = ProgramSettings::instance();
    // Values of the three settings taken before the dialog opens, compared with the new values
    // after it is accepted.
    constexpr std::array reloading{SettingId::Genreducer, SettingId::Genblock, SettingId::Krass};
    std::array<QString, reloading.size()> before{};
    for (size_t i = 0; i < reloading.size(); ++i)
        before[i] = settings.readString(reloading[i]);
    if (!runModal<OptionsDlg>(&m_window))
        return;
    // The currency and cooking options reach the status panel once it is built.
    for (size_t i = 0; i < reloading.size(); ++i) {
        // The first changed setting triggers one reloadKundenByMDW for the current animal's ID and
        // returns, so several changes still reload only once; unchanged settings reload nothing.
        if (settings.readString(reloading[i]) != before[i]) {
            m_window.reloadKundenByMDW(ObjectDataStore::instance().stock().getCurrentStammtier().id, 0);
            return;
        }
    }
}

void ToolCommands::modules()
{
    // The modules dialog receives the enabled states of the Diagramm and Quiekkasse actions.
    runModal<ModulDlg>(&m_window, m_window.action(MainAction::Diagramm)->isEnabled(),
                       m_window.action(MainAction::Quiekkasse)->isEnabled());
}

void ToolCommands::doBreedColor()
{
    runModal<ColTransDlg>(&m_window);
}

void ToolCommands::doGenes()
{
    runModal<GenTransDlg>(&m_window);
}

void ToolCommands::doTranslate()
{
    runModal<TransDlg>(&m_window);
}

void ToolCommands::allNames()
{
    runModal<NamensDialog>(&m_window, false);
}

void ToolCommands::myVer()
{
    runModal<MyDlg>(&m_window);
}

void ToolCommands::openDiagramm()
{
    showChart(QString());
}

void ToolCommands::stammbaumDeLuxe()
{
    CompanionProcesses::startTreeProgram(ObjectDataStore::instance().stock().getCurrentStammtier().id);
}
