/*
 * Runs the database commands of the menus, each on the shared ObjectDataStore with the given
 * parent widget. Backup and both kinds of restore are passed on to BackupCommands and
 * RestoreCommands, the restores with the hooks given at construction. Optimisation only sets a
 * flag and shuts the program down through the hooks; the conversion explains the steps, writes the
 * external database and reports the code the successor program needs.
 */
#include "DatabaseCommands.h"

#include "BackupCommands.h"
#include "BackupDlg.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreExport.h"

DatabaseCommands::DatabaseCommands(QWidget *parent, RestoreHooks hooks)
    : m_parent(parent), m_store(ObjectDataStore::instance()), m_hooks(std::move(hooks))
{
}

void DatabaseCommands::backup()
{
    BackupCommands::backup(m_parent, m_store);
}

void DatabaseCommands::restore()
{
    RestoreCommands::restore(m_parent, m_store, m_hooks);
}

void DatabaseCommands::restore98()
{
    RestoreCommands::restore98(m_parent, m_store, m_hooks);
}

void DatabaseCommands::automaticBackup()
{
    BackupDlg dialog(m_parent);
    // The dialog's result is not looked at here.
    dialog.exec();
}

// The check and re-index itself runs at the next start, after the user confirms it there.
void DatabaseCommands::optimizeDB()
{
    const int answer = MessageBoxes::information(
        m_parent, tr("Optimieren?"),
        tr("Sie möchten die Datenbankstruktur optimieren?\nDie Optimierung erfordert einen Neustart vom Quiekbuch II."),
        {tr("&Ja"), tr("&Nein")}, 0);
    // Only the first button, "&Ja", goes on; any other answer leaves everything as it was.
    if (answer != 0)
        return;
    // The flag is written before the shutdown, so the next start finds it.
    ProgramSettings::instance().writeSystemInt(SettingId::Opti, 1);
    m_hooks.shutDown();
}

// The whole database as the successor program's conversion file.
void DatabaseCommands::doTransform()
{
    // Escaped because the code goes into rich text; the closing message is plain text and uses the
    // code unescaped.
    const QString code = ProgramSettings::instance().readString(SettingId::ConvCode).toHtmlEscaped();
    const int answer = MessageBoxes::information(
        m_parent, tr("Konvertierung"),
        tr("<qt>Mit Hilfe dieser Funktion haben Sie die Möglichkeit Ihre bestehende Datenbank in das neue "
           "Datenbankformat von <b>Quiekbuch IIb</b> zu überführen.<p>Folgende Vorgehensweise:<br><ol><li>wählen "
           "Sie ein Verzeichnis auf Ihrem Rechner und geben der Konvertierungsdatei einen Namen</li><li>erstellen "
           "Sie die Konvertierungsdatei</li><li>die erstellte Datei kann anschließend in Quiekbuch IIb integriert "
           "werden (Quibu IIb: Hauptmenü-?-Korrektur-Code ... %1)</li></ol><p>Möchten Sie Ihre Datenbank in die "
           "Konvertierungsdatei überführen?")
            .arg(code),
        {tr("&Ja"), tr("&Nein")}, 0);
    // The success message is shown only after the file was written.
    if (answer != 0 || !m_store.exports().writeExternalDatabase())
        return;
    MessageBoxes::information(m_parent, tr("Beendet..."),
                              tr("Konvertierungsdatei erfolgreich erstellt.\n\nÖffnen Sie diese Datei jetzt bitte "
                                 "mit Quiekbuch IIb...\nHauptmenü-?-Korrektur-Code...Eingabe der Zahl %1...")
                                  .arg(ProgramSettings::instance().readString(SettingId::ConvCode)));
}
