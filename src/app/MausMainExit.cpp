#include "MausMain.h"

#include "AppPaths.h"
#include "CompanionProcesses.h"
#include "ControlUnit.h"
#include "IntroLabel.h"
#include "MausList.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TempFolder.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>

namespace {
QString closeFailureText()
{
    return MausMain::tr("Fehler beim Zurückschreiben der Datenbank!\nDatenbank wird nicht geschlossen, das "
                        "Programm nicht beendet!");
}
} // namespace

bool MausMain::exitus()
{
    if (m_ended)
        return true;
    storeLayout();
    if (m_baseData.checkBeforeExit && !m_baseData.checkBeforeExit())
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

void MausMain::endWithoutQuestions()
{
    if (m_ended)
        return;
    storeLayout();
    finish(ObjectDataStore::instance().closeDatabase());
}

bool MausMain::endForSession(bool mayAsk)
{
    if (mayAsk)
        return exitus();
    endWithoutQuestions();
    return true;
}

// Window size, list layout, the current animal and the emptied temp folder are
// kept even when the program then stays open.
void MausMain::storeLayout()
{
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeInt(SettingId::Width, width());
    settings.writeInt(SettingId::Height, height());
    settings.writeInt(SettingId::MlwWidth, m_list->width());
    settings.writeInt(SettingId::Abcnum, m_list->letterIndex());
    settings.writeIntList(SettingId::VerzCol, m_list->columnWidths());
    settings.writeIntList(SettingId::VerzSec, m_list->columnFlags());
    settings.sync();
    settings.writeSystemString(SettingId::Nager, m_control->currentAnimal());
    TempFolder::empty(AppPaths::instance().tempDir());
}

// Tables that cannot be written back keep the program open; from the second
// failure on the user may still end it, and the next start then offers the check.
bool MausMain::askToQuitAfterFailedClose()
{
    if (++m_failedCloses == 1) {
        MessageBoxes::warning(this, QStringLiteral("ACHTUNG"), closeFailureText());
        return false;
    }
    const QString text = closeFailureText()
                         + tr("\n\nProgramm trotzdem beenden? Was nicht zurückgeschrieben wurde, geht dann "
                              "verloren.");
    return MessageBoxes::warning(this, QStringLiteral("ACHTUNG"), text, {tr("&Nein"), tr("&Ja, beenden")}, 0)
           == 1;
}

// Only a store closed without failure marks the run as cleanly ended.
void MausMain::finish(bool closed)
{
    CompanionProcesses::endAll();
    if (closed)
        ProgramSettings::instance().writeSystemInt(SettingId::Pfclose, 1);
    m_ended = true;
    QCoreApplication::quit();
}

void MausMain::closeEvent(QCloseEvent *event)
{
    if (exitus())
        event->accept();
    else
        event->ignore();
}

// The intro singleton lives on, hidden, for the rest of the run.
void MausMain::delIntro()
{
    IntroLabel::instance()->hide();
}
