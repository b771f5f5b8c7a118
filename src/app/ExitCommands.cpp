#include "ExitCommands.h"

#include "AppPaths.h"
#include "BaseDataChecks.h"
#include "CompanionProcesses.h"
#include "ControlUnit.h"
#include "MausList.h"
#include "MausMain.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QThread>

namespace {
QString closeFailureText()
{
    return ExitCommands::tr("Fehler beim Zurückschreiben der Datenbank!\nDatenbank wird nicht geschlossen, das "
                            "Programm nicht beendet!");
}
} // namespace

bool ExitCommands::exitus()
{
    if (m_ended)
        return true;
    storeLayout();
    if (m_baseData.checkBeforeExit && !m_baseData.checkBeforeExit())
        return false;
    if (!m_window.pagesLetGo())
        return false;
    if (ObjectDataStore::instance().closeDatabase()) {
        finish(true);
        return true;
    }
    if (!askToQuitAfterFailedClose())
        return false;
    finish(false);
    return true;
}

void ExitCommands::endWithoutQuestions()
{
    if (m_ended)
        return;
    storeLayout();
    finish(ObjectDataStore::instance().closeDatabase());
}

bool ExitCommands::endForSession(bool mayAsk)
{
    if (mayAsk)
        return exitus();
    endWithoutQuestions();
    return true;
}

// Window size, list layout, the current animal and the emptied temp folder are
// kept even when the program then stays open.
void ExitCommands::storeLayout()
{
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeInt(SettingId::Width, m_window.width());
    settings.writeInt(SettingId::Height, m_window.height());
    settings.writeInt(SettingId::MlwWidth, m_window.animalList()->width());
    settings.writeInt(SettingId::Abcnum, m_window.animalList()->letterIndex());
    settings.writeIntList(SettingId::VerzCol, m_window.animalList()->columnWidths());
    settings.writeIntList(SettingId::VerzSec, m_window.animalList()->columnFlags());
    settings.sync();
    settings.writeSystemString(SettingId::Nager, m_window.control().currentAnimal());
    TempFolder::empty(AppPaths::instance().tempDir());
}

// Tables that cannot be written back keep the program open; from the second
// failure on the user may still end it, and the next start then offers the check.
bool ExitCommands::askToQuitAfterFailedClose()
{
    if (++m_failedCloses == 1) {
        MessageBoxes::warning(&m_window, QStringLiteral("ACHTUNG"), closeFailureText());
        return false;
    }
    const QString text = closeFailureText()
                         + tr("\n\nProgramm trotzdem beenden? Was nicht zurückgeschrieben wurde, geht dann "
                              "verloren.");
    return MessageBoxes::warning(&m_window, QStringLiteral("ACHTUNG"), text, {tr("&Nein"), tr("&Ja, beenden")}, 0)
           == 1;
}

// Only a store closed without failure marks the run as cleanly ended. The
// event loops are left at once: quit() would first ask every window to close
// and give up when one refuses or asks a question, and the run would go on
// with its store closed and its end already recorded.
void ExitCommands::finish(bool closed)
{
    CompanionProcesses::endAll();
    if (closed)
        ProgramSettings::instance().writeSystemInt(SettingId::Pfclose, 1);
    m_ended = true;
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
