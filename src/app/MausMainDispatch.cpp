/*
 * Runs the database, settings and tool menu items in place. Most of them open one modal dialog
 * through runModal. Backup and restore go to static command helpers, and restore is given hooks
 * that empty the base-data page and then end the program. Optimising and conversion ask first:
 * optimising only sets a flag and exits, while conversion writes the external file and then shows
 * the correction code.
 */
#include "MausMain.h"

#include "BackupCommands.h"
#include "BackupDlg.h"
#include "ColTransDlg.h"
#include "CompanionProcesses.h"
#include "GenTransDlg.h"
#include "MessageBoxes.h"
#include "ModulDlg.h"
#include "MyDlg.h"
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

// Builds the dialog on the stack from the parent and any extra arguments, which are taken by
// value. It runs the dialog modally and reports whether it was accepted; most callers here ignore
// that result.
template<typename Dialog, typename... Args>
bool runModal(QWidget *parent, Args... args)
{
    Dialog dialog(parent, args...);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

RestoreHooks MausMain::restoreHooks()
{
    // The first hook empties the base-data page only if a clear hook is installed. The second ends
    // the program through exitus.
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
    // Any answer other than button 0 (&Ja) leaves everything as it was.
    if (answer != 0)
        return;
    // The flag is what the next start acts on; exitus then ends the program unless something
    // refuses.
    ProgramSettings::instance().writeSystemInt(SettingId::Opti, 1);
    exitus();
}

// The whole database as the successor program's conversion file.
void MausMain::doTransform()
{
    // The code is escaped for the rich-text question. The plain-text success message reads it
    // again unescaped.
    const QString code = ProgramSettings::instance().readString(SettingId::ConvCode).toHtmlEscaped();
    const int answer = MessageBoxes::information(
        this, tr("Konvertierung"),
        tr("<qt>Mit Hilfe dieser Funktion haben Sie die Möglichkeit Ihre bestehende Datenbank in das neue "
           "Datenbankformat von <b>Quiekbuch IIb</b> zu überführen.<p>Folgende Vorgehensweise:<br><ol><li>wählen "
           "Sie ein Verzeichnis auf Ihrem Rechner und geben der Konvertierungsdatei einen Namen</li><li>erstellen "
           "Sie die Konvertierungsdatei</li><li>die erstellte Datei kann anschließend in Quiekbuch IIb integriert "
           "werden (Quibu IIb: Hauptmenü-?-Korrektur-Code ... %1)</li></ol><p>Möchten Sie Ihre Datenbank in die "
           "Konvertierungsdatei überführen?")
            .arg(code),
        {tr("&Ja"), tr("&Nein")}, 0);
    // A refused question or a failed write returns silently, so the success message appears only
    // after a successful write.
    if (answer != 0 || !ObjectDataStore::instance().writeExternalDatabase())
        return;
    MessageBoxes::information(this, tr("Beendet..."),
                              tr("Konvertierungsdatei erfolgreich erstellt.\n\nÖffnen Sie diese Datei jetzt bitte "
                                 "mit Quiekbuch IIb...\nHauptmenü-?-Korrektur-Code...Eingabe der Zahl %1...")
                                  .arg(ProgramSettings::instance().readString(SettingId::ConvCode)));
}

void MausMain::setOptions()
{
    const ProgramSettings &settings = ProgramSettings::instance();
    // The text values of these three settings are read before the dialog, so any change can be
    // detected afterwards.
    constexpr std::array reloading{SettingId::Genreducer, SettingId::Genblock, SettingId::Krass};
    std::array<QString, reloading.size()> before{};
    for (size_t i = 0; i < reloading.size(); ++i)
        before[i] = settings.readString(reloading[i]);
    // A cancelled dialog skips the comparison and reloads nothing.
    if (!runModal<OptionsDlg>(this))
        return;
    // The currency and cooking options reach the status panel once it is built.
    for (size_t i = 0; i < reloading.size(); ++i) {
        // The first setting that differs triggers a single reload with mode 0 and returns. Two
        // changed settings therefore still reload the current animal only once.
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

void MausMain::myVer()
{
    runModal<MyDlg>(this);
}

void MausMain::openDiagramm()
{
    showChart(QString());
}

void MausMain::stammbaumDeLuxe()
{
    // The companion tree program is started with the id of the current animal.
    CompanionProcesses::startTreeProgram(ObjectDataStore::instance().getCurrentStammtier().id);
}
