#include "MausMain.h"

#include "BackupCommands.h"
#include "BackupDlg.h"
#include "ColTransDlg.h"
#include "CompanionProcesses.h"
#include "GenTransDlg.h"
#include "MessageBoxes.h"
#include "ModulDlg.h"
#include "NamensDialog.h"
#include "ObjectDataStore.h"
#include "OptionsDlg.h"
#include "ProgramSettings.h"
#include "RestoreCommands.h"
#include "SettingIds.h"
#include "ShowChart.h"
#include "STAMMTIER_.h"

#include <array>

namespace {

template<typename Dialog, typename... Args>
bool runModal(QWidget *parent, Args... args)
{
    Dialog dialog(parent, args...);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

RestoreHooks MausMain::restoreHooks()
{
    return {[this] {
                if (m_pages[BaseData].clear)
                    m_pages[BaseData].clear();
            },
            [this] { exitus(); }};
}

void MausMain::backup()
{
    BackupCommands::backup(this);
}

void MausMain::restore()
{
    RestoreCommands::restore(this, restoreHooks());
}

void MausMain::restore98()
{
    RestoreCommands::restore98(this, restoreHooks());
}

void MausMain::automaticBackup()
{
    runModal<BackupDlg>(this);
}

// The check and re-index itself runs at the next start, after the user confirms it there.
void MausMain::optimizeDB()
{
    const int answer = MessageBoxes::information(
        this, tr("Optimieren?"),
        tr("Sie möchten die Datenbankstruktur optimieren?\nDie Optimierung erfordert einen Neustart vom Quiekbuch II."),
        {tr("&Ja"), tr("&Nein")}, 0);
    if (answer != 0)
        return;
    ProgramSettings::instance().writeSystemInt(SettingId::Opti, 1);
    exitus();
}

void MausMain::setOptions()
{
    const ProgramSettings &settings = ProgramSettings::instance();
    constexpr std::array reloading{SettingId::Genreducer, SettingId::Genblock, SettingId::Krass};
    std::array<QString, reloading.size()> before{};
    for (size_t i = 0; i < reloading.size(); ++i)
        before[i] = settings.readString(reloading[i]);
    if (!runModal<OptionsDlg>(this))
        return;
    // The currency and cooking options reach the status panel once it is built.
    for (size_t i = 0; i < reloading.size(); ++i) {
        if (settings.readString(reloading[i]) != before[i]) {
            reloadKundenByMDW(ObjectDataStore::instance().getCurrentStammtier().id, 0);
            return;
        }
    }
}

void MausMain::modules()
{
    runModal<ModulDlg>(this);
}

void MausMain::doBreedColor()
{
    runModal<ColTransDlg>(this);
}

void MausMain::doGenes()
{
    runModal<GenTransDlg>(this);
}

void MausMain::allNames()
{
    runModal<NamensDialog>(this, false);
}

void MausMain::openDiagramm()
{
    showChart(QString());
}

void MausMain::stammbaumDeLuxe()
{
    CompanionProcesses::startTreeProgram(ObjectDataStore::instance().getCurrentStammtier().id);
}
