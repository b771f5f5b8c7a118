#include "StartUp.h"

#include "FolderLock.h"
#include "InfoKeys.h"
#include "WaitCursor.h"

#include "AppIcons.h"
#include "AppPaths.h"
#include "Clock.h"
#include "ColorGroups.h"
#include "FolderChecks.h"
#include "GermanLocale.h"
#include "IntroLabel.h"
#include "MausMain.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "ProgramStyle.h"
#include "SMessageBox.h"
#include "SettingIds.h"
#include "SettingsFailures.h"
#include "SettingsFile.h"
#include "StoreInfo.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>

namespace {

QString installPath()
{
    return ProgramSettings::instance().installPath();
}

// An existing database is told by its first table.
bool databaseExists()
{
    return !QDir(AppPaths::instance().basePath()).entryList({QStringLiteral("fwf.dbf")}, QDir::Files).isEmpty();
}

// What the first window does not need (index files the start found stale,
// the stock's name lists) is done this long after the window was built, once
// it is on the screen.
constexpr int AfterStartDelayMs = 500;

void endStart(const QString &title, const QString &text)
{
    MessageBoxes::information(nullptr, title, text);
    ProgramSettings::instance().writeSystemInt(SettingId::Pfclose, 1);
}

} // namespace

StartUp::StartUp(StartUpSteps steps) : m_steps(std::move(steps)) {}

StartUp::~StartUp()
{
    ObjectDataStore::instance().setReporter(nullptr);
}

bool StartUp::loadTranslation(QTranslator &translator, const QString &programDir)
{
    if (translator.load(TranslationFile, QStringLiteral(".")) || translator.load(TranslationFile, programDir))
        return true;
    MessageBoxes::warning(nullptr, QStringLiteral("Error \"TR-022\""),
                          QStringLiteral("<nobr>An important translation file is missing.</nobr>"
                                         "<p>Please contact %1.</p><br><p>Exit!")
                              .arg(SupportAddress));
    return false;
}

bool StartUp::loadQtTranslation(QTranslator &translator)
{
    return translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

std::unique_ptr<FolderLock> StartUp::lockInstance(const QString &name, FolderLock::Refusal *refusal)
{
    const QString folder = installPath();
    QDir().mkpath(folder); // the very first start: the folder comes before its lock
    return FolderLock::take(folder, name + QStringLiteral(".lock"), refusal);
}

std::unique_ptr<WaitCursor> StartUp::openDataStore()
{
    auto busy = std::make_unique<WaitCursor>();
    AppPaths &paths = AppPaths::instance();
    if (paths.basePath().isEmpty())
        paths.init(installPath() + QLatin1Char('/'));
    QDir().mkpath(paths.basePath());
    ObjectDataStore::instance().openDatabase();
    // Breed and colour names need their terms from the first start on.
    ColorGroups::instance().seedIfEmpty();
    return busy;
}

int StartUp::run(QApplication &app)
{
    std::unique_ptr<MausMain> window = start(app, QCoreApplication::applicationDirPath());
    if (!window)
        return 0;
    return runWindow(app, *window);
}

int StartUp::runWindow(QApplication &app, MausMain &window)
{
    // Signals that came during the start are delivered now and end through the window.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &MausMain::endWithoutQuestions);
    // The desktop's log-out ends the program too; the user may be asked when the session allows it.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager &manager) {
        if (!window.endForSession(manager.allowsInteraction()))
            manager.cancel();
        manager.release();
    });
    return app.exec();
}

std::unique_ptr<MausMain> StartUp::start(QApplication &app, const QString &programDir)
{
    GermanLocale::install();
    SettingsFailures::tellInMessageBoxes();
    if (!loadTranslation(m_translator, programDir))
        return nullptr;
    app.installTranslator(&m_translator);
    if (loadQtTranslation(m_qtTranslator))
        app.installTranslator(&m_qtTranslator);
    if (!acceptSystemSettings() || refuseSecondInstance())
        return nullptr;
    AppPaths::instance().init(installPath() + QLatin1Char('/'));
    ObjectDataStore &store = ObjectDataStore::instance();
    store.setReporter(&m_storeMessages);
    // What a kill or a failed take-back left half done is settled before any step reads the tables; a folder
    // where that fails is told by the store, naming the file, and the start ends with the journal kept.
    if (!store.settleDataFolder() || !handleUncleanEnd() || !handleOptimisation()
        || !runAutomaticBackup())
        return stop();
    openStore();
    if (!FolderChecks::run(AppPaths::instance()))
        return stop();
    AppIcons::installMissing(AppPaths::instance().iconsDir());
    if (ProgramSettings::instance().readSystemInt(SettingId::Splash) != 0)
        IntroLabel::instance()->show();
    std::unique_ptr<MausMain> window = createMainWindow();
    QTimer::singleShot(AfterStartDelayMs, window.get(), [] { ObjectDataStore::instance().finishStart(); });
    return window;
}

// The system settings name the data folder. A file that is there but holds
// nothing (a crash of an older version left it empty), cannot be read or holds
// no settings text (damaged, or another kind of file) has lost that name: the
// start says so before it makes or locks any folder, and goes on only when
// the user chooses that: with the standard folder for an empty file, with the
// folder a damaged one still names (or the standard one) once it is put aside,
// and with its word on how the last run ended.
bool StartUp::acceptSystemSettings()
{
    const SettingsFile &file = ProgramSettings::instance().systemFile();
    const QString path = QDir::toNativeSeparators(file.path());
    switch (file.found()) {
    case SettingsFile::Found::Nothing:
    case SettingsFile::Found::Settings:
        return true;
    case SettingsFile::Found::Unreadable:
        MessageBoxes::warning(nullptr, QObject::tr("Einstellungen"),
                              QObject::tr("Die Einstellungsdatei\n%1\nkann nicht gelesen werden (%2).\nOhne sie ist "
                                          "nicht bekannt, mit welchem Datenordner Quiekbuch II arbeitet.\n\nBitte "
                                          "überprüfen Sie die Datei und ihre Zugriffsrechte.\n\nDiese Instanz des "
                                          "Programms wird geschlossen.")
                                  .arg(path, file.readFailure()));
        return false;
    case SettingsFile::Found::Damaged:
        return putAsideDamagedSettings();
    case SettingsFile::Found::Empty:
        break;
    }
    const QString text
        = QObject::tr("Die Einstellungsdatei\n%1\nenthält keine Einstellungen mehr. Darum ist nicht bekannt, mit "
                      "welchem Datenordner Quiekbuch II zuletzt gearbeitet hat.\n\nMit dem Standard-Datenordner\n%2\n"
                      "sehen Sie Ihre Daten nur, wenn sie dort liegen. Sonst beenden Sie das Programm und stellen die "
                      "Einstellungsdatei aus einer Sicherung wieder her.")
              .arg(path, QDir::toNativeSeparators(installPath()));
    return MessageBoxes::warning(nullptr, QObject::tr("Einstellungen"), text,
                                 {QObject::tr("Mit dem &Standard-Datenordner weiter"), QObject::tr("Programm &beenden")},
                                 1)
           == 0;
}

// The damaged file is kept as it is: beside it when the user goes on, where it
// is when the program ends.
bool StartUp::putAsideDamagedSettings()
{
    ProgramSettings &settings = ProgramSettings::instance();
    const SettingsFile &file = settings.systemFile();
    const QString named = settings.installPathOfDamagedFile();
    const QString aside = QDir::toNativeSeparators(file.asidePath());
    QString text = QObject::tr("Die Einstellungsdatei\n%1\nist beschädigt oder keine Einstellungsdatei (%2).")
                       .arg(QDir::toNativeSeparators(file.path()), file.readFailure())
                   + QStringLiteral("\n\n");
    if (named.isEmpty()) {
        text += QObject::tr("Sie nennt keinen lesbaren Datenordner. Mit \"Datei beiseitelegen und weiter\" wird sie "
                            "unverändert als\n%1\naufbewahrt, und Quiekbuch II beginnt mit neuen Einstellungen und "
                            "dem Standard-Datenordner\n%2\nDort sehen Sie Ihre Daten nur, wenn sie dort liegen.")
                    .arg(aside, QDir::toNativeSeparators(installPath()));
    } else {
        text += QObject::tr("Sie nennt als Datenordner\n%1\nMit \"Datei beiseitelegen und weiter\" wird sie "
                            "unverändert als\n%2\naufbewahrt, und Quiekbuch II beginnt mit neuen Einstellungen und "
                            "diesem Datenordner.")
                    .arg(QDir::toNativeSeparators(named), aside);
    }
    text += QStringLiteral("\n\n")
            + QObject::tr("Ihre übrigen Einstellungen, auch Ihre persönlichen Daten, haben dann wieder ihre "
                          "Standardwerte; in der aufbewahrten Datei können Sie sie nachlesen. Wenn Sie das Programm "
                          "beenden, bleibt die Datei, wie sie ist.");
    const int answer = MessageBoxes::warning(
        nullptr, QObject::tr("Einstellungen"), text,
        {QObject::tr("Datei beiseite&legen und weiter"), QObject::tr("Programm &beenden")}, 1);
    if (answer != 0)
        return false;
    if (const auto kept = settings.putAsideSystemFile(); !kept) {
        MessageBoxes::warning(nullptr, QObject::tr("Einstellungen"),
                              QObject::tr("Die Einstellungsdatei\n%1\nkann nicht beiseitegelegt werden (%2) und "
                                          "bleibt, wie sie ist.\n\nDiese Instanz des Programms wird geschlossen.")
                                  .arg(QDir::toNativeSeparators(file.path()), kept.error().detail));
        return false;
    }
    return true;
}

// One program per data folder, wherever the other runs: nothing is read or
// written before the folder is held.
bool StartUp::refuseSecondInstance()
{
    FolderLock::Refusal refusal;
    m_instanceLock = lockInstance(InstanceName, &refusal);
    if (m_instanceLock)
        return false;
    if (refusal.reason != FolderLock::Refusal::HeldElsewhere) {
        refuseUnlockableFolder(refusal);
        return true;
    }
    const QString &holder = refusal.holder;
    const QString text
        = FolderLock::heldHere(holder)
              ? QObject::tr("Quiekbuch II läuft bereits auf Ihrem Rechner!\nUm Probleme beim Zugriff auf die "
                            "Datenbank zu vermeiden, sollte immer nur eine Instanz\ndes Programms laufen.\n\n"
                            "Diese Instanz des Programms wird geschlossen.")
              : QObject::tr("Der Datenordner\n%1\nwird bereits von Quiekbuch II verwendet (%2).\nUm Probleme beim "
                            "Zugriff auf die Datenbank zu vermeiden, darf immer nur ein Programm\nmit diesem "
                            "Datenordner arbeiten.\n\nDiese Instanz des Programms wird geschlossen.")
                    .arg(QDir::toNativeSeparators(installPath()), holder);
    MessageBoxes::information(nullptr, QStringLiteral("Zweite Instanz"), text);
    return true;
}

// A folder nobody may write, or one whose lock cannot be taken, would let the
// program run unguarded: the start ends before anything is changed.
void StartUp::refuseUnlockableFolder(const FolderLock::Refusal &refusal)
{
    const QString folder = QDir::toNativeSeparators(installPath());
    const QString text
        = refusal.reason == FolderLock::Refusal::NotWritable
              ? QObject::tr("Der Datenordner\n%1\nkann nicht beschrieben werden (%2).\nBitte überprüfen Sie den Pfad "
                            "und die Zugriffsrechte.\n\nDiese Instanz des Programms wird geschlossen.")
                    .arg(folder, refusal.detail)
              : QObject::tr("Der Datenordner\n%1\nkann nicht für dieses Programm gesperrt werden (%2).\nOhne Sperre "
                            "könnten zwei Programme zugleich in die Datenbank schreiben.\n\nDiese Instanz des "
                            "Programms wird geschlossen.")
                    .arg(folder, refusal.detail);
    MessageBoxes::warning(nullptr, QObject::tr("Datenordner"), text);
}

// The flag is 0 from here until a clean end: a crash during this run is seen at the next start.
bool StartUp::handleUncleanEnd()
{
    const int cleanlyEnded = ProgramSettings::instance().readSystemInt(SettingId::Pfclose);
    ProgramSettings::instance().writeSystemInt(SettingId::Pfclose, 0);
    if (cleanlyEnded != 0)
        return true;
    ProgramSettings::instance().writeSystemString(SettingId::Nager, QString());
    switch (m_steps.askCrashChoice ? m_steps.askCrashChoice() : int(SMessageBox::GoOn)) {
    case SMessageBox::CheckDatabase:
        if (m_steps.checkDatabase && m_steps.checkDatabase())
            endStart(QObject::tr("Datenbank überprüft"),
                     QObject::tr("Ihre Datenbank wurde überprüft und reindiziert.\n\nBitte starten Sie Quiekbuch neu!"));
        return false;
    case SMessageBox::MakeBackup:
        if (m_steps.makeEmergencyBackup)
            m_steps.makeEmergencyBackup(installPath());
        return false;
    case SMessageBox::RestorePrevious:
        if (m_steps.restoreFromSafety && m_steps.restoreFromSafety(installPath()))
            endStart(QObject::tr("DB ersetzen"),
                     QObject::tr("<qt>Die Datenbank wurde durch die letzte als lauffähig bekannte Version ersetzt!"
                                 "<br><br><b>Bitte starten Sie Quiekbuch II neu!</b></qt>"));
        return false;
    default:
        return true;
    }
}

bool StartUp::handleOptimisation()
{
    if (ProgramSettings::instance().readSystemInt(SettingId::Opti) == 0)
        return true;
    const int answer = MessageBoxes::information(nullptr, QObject::tr("Optimieren?"),
                                                 QObject::tr("Soll Ihre Datenbankstruktur optimiert werden?"),
                                                 {QObject::tr("&Ja"), QObject::tr("&Nein")}, 0);
    if (answer < 0)
        return true; // asked again at the next start
    ProgramSettings::instance().writeSystemInt(SettingId::Opti, 0);
    if (answer != 0)
        return true;
    if (m_steps.checkDatabase && m_steps.checkDatabase())
        endStart(QObject::tr("Erfolgreich..."),
                 QObject::tr("Ihre Datenbankstruktur wurde optimiert.\n\nBitte starten Sie Quiekbuch II neu!"));
    return false;
}

bool StartUp::runAutomaticBackup()
{
    if (ProgramSettings::instance().readSystemInt(SettingId::Backup) == 0 || !databaseExists())
        return true;
    const QString backupDir = AppPaths::instance().backupDir();
    if (!QDir().mkpath(backupDir))
        FolderChecks::warnUncreatable(backupDir, FolderChecks::backupWords());
    const AutoBackupOutcome outcome = m_steps.runAutoBackup ? m_steps.runAutoBackup() : AutoBackupOutcome{};
    if (outcome.failed
        && MessageBoxes::warning(nullptr, QObject::tr("Fehler..."),
                                 QObject::tr("Die automatische Sicherung ist fehlgeschlagen!\nWollen Sie den "
                                             "Programmstart fortsetzen?"),
                                 {QObject::tr("&Ja"), QObject::tr("&Nein, abbrechen")}, 0)
               == 1)
        return false;
    m_backupMade = outcome.made;
    return true;
}

void StartUp::openStore()
{
    ObjectDataStore::instance().holdIndexWrites();
    m_busy = openDataStore();
    if (m_backupMade)
        ObjectDataStore::instance().info().setInfo(infokey::BackupLast,
                                            Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
    if (m_steps.copyToSafety)
        m_steps.copyToSafety(installPath() + QLatin1Char('/'));
}

std::unique_ptr<MausMain> StartUp::createMainWindow()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QRect desktop = screens.isEmpty() ? QRect() : screens.first()->virtualGeometry();
    const QSize stored(ProgramSettings::instance().readInt(SettingId::Width), ProgramSettings::instance().readInt(SettingId::Height));
    AppPaths::instance().checkCompanions();
    QApplication::setStyle(new ProgramStyle);
    auto window = std::make_unique<MausMain>(desktop.width(), desktop.height());
    window->placeOnScreen(stored);
    m_busy.reset();
    return window;
}

// Whatever the start opened is written back; the clean-exit flag stays as the step left it.
std::unique_ptr<MausMain> StartUp::stop()
{
    ObjectDataStore::instance().closeDatabase();
    m_busy.reset();
    return nullptr;
}
