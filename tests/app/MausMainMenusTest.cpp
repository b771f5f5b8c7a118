/*
 * Pins the main window's menu bar, toolbar and action states to fixed tables, and follows many
 * entries through to the windows, message boxes, files and companion process they produce.
 * describe, menuBarTable and toolBarTable flatten the live bars into text lines, so a whole layout
 * is compared with one expectation. The expected tables differ only by the companion entry.
 * installStubCompanion writes a script at the companion path that logs each start to calls.txt,
 * companionCalls polls that log, and TearDown ends any companion still running. Modal dialogs are
 * answered from zero-delay timers queued before the opening call, and message boxes through the
 * fixture's answers and shown lists.
 */
#include "AppFixture.h"
#include "AppIcons.h"
#include "AppPaths.h"
#include "COLOR_.h"
#include "Clock.h"
#include "CompanionProcesses.h"
#include "DesktopUrls.h"
#include "FileDialogs.h"
#include "HERKUNFT_.h"
#include "HerkunftsDlg.h"
#include "NachweisWidget.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"
#include "StoreMessages.h"
#include "StoreStock.h"
#include "TransDlg.h"
#include "WhenShown.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QRegularExpression>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QThread>
#include <QToolBar>
#include <QTreeView>

#include <functional>

namespace {

// One line per entry: text and shortcut, "-" for a separator, a submenu as
// "title >" followed by its entries indented.
QStringList describe(const QMenu *menu, const QString &indent = QString())
{
    // Submenus are described recursively, each level indented by two more spaces. Shortcuts are
    // printed in QKeySequence's default portable form, such as Ctrl+Alt+F7.
    QStringList lines;
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            lines.append(indent + "-");
        else if (a->menu())
            lines += QStringList{indent + a->text() + " >"} + describe(a->menu(), indent + "  ");
        else
            lines.append(indent + a->text() + (a->shortcut().isEmpty() ? "" : " [" + a->shortcut().toString() + "]"));
    }
    return lines;
}

QStringList menuBarTable(MausMain &window)
{
    QStringList lines;
    // Each top-level entry becomes a "# text" line followed by its menu's lines, so menu
    // boundaries stay visible in the flat list.
    for (const QAction *top : window.menuBar()->actions())
        lines += QStringList{"# " + top->text()} + describe(top->menu());
    return lines;
}

QStringList toolBarTable(MausMain &window)
{
    QStringList lines;
    // Toolbar entries are listed by text alone, with separators as "-". Shortcuts are checked only
    // through the menu table.
    for (const QAction *a : window.toolBar()->actions())
        lines.append(a->isSeparator() ? "-" : a->text());
    return lines;
}

QStringList expectedMenus(bool companion)
{
    // The output menu is built separately because only it gains the companion entry, which goes
    // after the HTML pedigree and before the closing separator and contract entry.
    QStringList output = {"# A&usgabe", "&Abstammungsnachweis", "&Deckblatt", "-", "D&rucken...", "&HTML-Stammbaum"};
    if (companion)
        output.append("Quiekbaum");
    output += {"-", "&Vertragserstellung"};
    return QStringList{"# &Datei", "&Sicherungskopie erstellen [F5]", "Kopie &wiederherstellen [F6]",
                       "&Konfiguration/Sicherung [Ctrl+Alt+F7]", "-", "Beenden [Ctrl+Q]",
                       "# &Tiere", "Suchen... [Ctrl+Alt+S]", "Vorkommen... [Ctrl+Alt+O]", "&Tagebuch [Ctrl+Alt+T]", "-",
                       "Neues Tier [F2]", "Eingabe-Wizard [F3]", "aktuelles &Tier löschen [F4]", "Tier &löschen [Ctrl+L]",
                       "-", "Daten exportieren [Ctrl+Alt+X]", "Daten importieren [Ctrl+Alt+I]", "-",
                       "Fremdzuchtiere [Ctrl+T]", "Urlaubs-/Notfalltiere [Ctrl+U]",
                       "# &Zucht", "Testverpaarungen [Ctrl+Z]", "Verpaarungsübersicht [Ctrl+P]", "Stammbaum... >",
                       "  &Standardansicht", "  &Erstellen/Übersicht", "  D&rucken...", "&Zuchtgruppen [Ctrl+N]",
                       "Meerschweinchen-Farborakel [F12]", "Inzucht berechnen [Ctrl+I]", "Ter&minberechnung [Ctrl+M]",
                       "# &Käfige", "Käfig-Verwaltung [Ctrl+B]", "Reinigungs&plan [Ctrl+R]", "Stallkarten [Ctrl+S]",
                       "# &Adressen", "Übergeordnetes Adressverzeichnis", "-", "Abnehmerverzeichnis [Ctrl+A]",
                       "Herkunftsverzeichnis [Ctrl+H]", "Persönlichen Daten [Ctrl+E]", "-",
                       "Ärzteverzeichnis [Ctrl+Alt+Z]", "-", "Andere Adressen",
                       "# E&xtras", "&Fakten-Ideen-Daten [Ctrl+F]", "Namensvorschläge", "-", "Kalender [Ctrl+D]",
                       "Auftragsbuch [Ctrl+G]", "Quiekkasse [Ctrl+K]"}
           + output
           + QStringList{"# Daten&blätter", "Datenblatt-Ver&waltung", "-", "Aktuelles Stammtier... >", "  &Datenblatt",
                         "  &Verpaarungen/Würfe", "A&ktueller Bestand", "-", "Zuchtdaten >", "  Zentrale Daten", "  -",
                         "  Jungtiere/Jahr", "  Würfe/Jahr", "-", "&Ausstehende Würfe", "An&stehende Decktermine", "-",
                         "&Noch nicht abgegebene Jungtiere", "&Verkaufte Tiere", "&Gekaufte Tiere",
                         "# &Statistiken", "&Altersstruktur", "&Statusverhältnis", "M/&W-Verteilung Stammtiere", "-",
                         "&M/W-Verteilung Jungtiere", "W&urfgrößen",
                         "# &Einstellungen", "Einstellungen", "Inhaltsverzeichnis",
                         "# &Worldwide", "&Internationalization", "&Breeds/Colors", "&Genetic differences",
                         "# &?", "&Hilfe/FAQ [F1]", "-", "&Symbolerklärungen", "Datenbank-&Info", "&Module", "-",
                         "&Ergänzende Hinweise", "&Danksagung", "&Über...", "-", "Datenbank-Export nach IIb"};
}

QStringList expectedToolBar(bool companion)
{
    // The companion button sits after the data-sheet manager, before the last separator and the
    // exit button.
    QStringList tail = {"Datenblatt-Ver&waltung"};
    if (companion)
        tail.append("Quiekbaum");
    return QStringList{"Neues Tier", "Eingabe-Wizard", "-", "Daten exportieren", "Daten importieren", "-",
                       "Abnehmerverzeichnis", "Herkunftsverzeichnis", "Persönlichen Daten", "-",
                       "Meerschweinchen-Farborakel", "Testverpaarungen", "Verpaarungsübersicht", "Inzucht berechnen", "-",
                       "Fremdzuchtiere", "Urlaubs-/Notfalltiere", "-", "Käfig-Verwaltung", "Kalender",
                       "Diagrammdarstellung", "-", "Auftragsbuch", "Quiekkasse", "-"}
           + tail + QStringList{"-", "Beenden"};
}

// A companion that notes its process ID and its arguments, then waits to be ended.
void installStubCompanion()
{
    // The script goes where the app looks for the companion. Each run appends its PID, argument
    // count and first argument to calls.txt next to itself. It then execs sleep, so the logged PID
    // stays the running process until that process is ended.
    const QString program = AppPaths::instance().pedigreeProgram();
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho \"$$ $# $1\" >> \"$(dirname \"$0\")/calls.txt\"\nexec sleep 60\n");
    file.close();
    // Without the owner's execute bit the process could not start, and the stub would never log a
    // call.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    // The existence check runs again, so a window built after this call offers the companion
    // entry.
    AppPaths::instance().checkCompanions();
}

QStringList companionCalls(int expected)
{
    // The log is read from treeDir, so treeDir must be the folder that holds the companion
    // program, because the script writes beside itself.
    const QString path = AppPaths::instance().treeDir() + "calls.txt";
    QStringList lines;
    // The loop polls up to 100 times at 50 ms intervals, about five seconds in all, until the
    // expected number of lines is present. Whatever was read is returned, so a shorter list means
    // the companion ran fewer times.
    for (int i = 0; i < 100 && lines.size() < expected; ++i) {
        QThread::msleep(50);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}

class MausMainMenusTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = herd.addStammtier("Bella", "weiblich");
    }
    // Companions started by a test are ended here, so the sleeping script does not outlive it.
    void TearDown() override { CompanionProcesses::endAll(); }

    static QString currentId() { return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(); }

    DataFolderBuilder herd;
    QString bella;
};

} // namespace

TEST_F(MausMainMenusTest, MenuBarAndToolBarFollowTheTablesWithoutTheCompanion)
{
    MausMain window(1024, 768);
    // Without a companion program neither table has the companion entry. The toolbar's title,
    // 32x32 icon size and top placement are fixed too.
    EXPECT_EQ(menuBarTable(window), expectedMenus(false));
    EXPECT_EQ(toolBarTable(window), expectedToolBar(false));
    EXPECT_EQ(window.toolBar()->windowTitle(), "Werkzeugleiste");
    EXPECT_EQ(window.toolBar()->iconSize(), QSize(32, 32));
    EXPECT_EQ(window.toolBarArea(window.toolBar()), Qt::TopToolBarArea);
}

TEST_F(MausMainMenusTest, CompanionEntryAppearsInOutputAndToolBarWhenTheProgramExists)
{
    installStubCompanion();
    MausMain window(1024, 768);
    EXPECT_EQ(menuBarTable(window), expectedMenus(true));
    EXPECT_EQ(toolBarTable(window), expectedToolBar(true));
    // With the stub in place the companion entry appears in both tables and its action is enabled.
    EXPECT_TRUE(window.action(MainAction::Quiekbaum)->isEnabled());
}

TEST_F(MausMainMenusTest, HiddenActionsAreInNoMenuNorToolBarAndHaveNoShortcut)
{
    MausMain window(1024, 768);
    QList<const QAction *> placed;
    // A recursive std::function collects entries from submenus at any depth, not just the first.
    const std::function<void(const QMenu *)> collect = [&](const QMenu *menu) {
        for (const QAction *a : menu->actions()) {
            placed.append(a);
            if (a->menu())
                collect(a->menu());
        }
    };
    for (const QAction *top : window.menuBar()->actions())
        collect(top->menu());
    for (const QAction *a : window.toolBar()->actions())
        placed.append(a);
    // These actions exist but are placed nowhere and have no shortcut, so the user cannot reach
    // them by keyboard either.
    for (const MainAction hidden : {MainAction::AlteKopie, MainAction::Optimieren, MainAction::ZuchtsauenJahr}) {
        const QAction *a = window.action(hidden);
        EXPECT_FALSE(placed.contains(a)) << a->text().toStdString();
        EXPECT_TRUE(a->shortcut().isEmpty());
    }
    // One print action serves the pedigree submenu and the output menu.
    EXPECT_EQ(placed.count(window.action(MainAction::StammbaumDrucken)), 2);
    // The toolbar's data-sheet manager is the plain action, not the menu's group member.
    EXPECT_TRUE(window.toolBar()->actions().contains(window.action(MainAction::DatenblattManager)));
    // The menu's data-sheet entry, BlattVerwaltung, is a separate action and must not appear on
    // the toolbar.
    EXPECT_FALSE(window.toolBar()->actions().contains(window.action(MainAction::BlattVerwaltung)));
}

TEST_F(MausMainMenusTest, OnlyActionsWhoseWindowsExistAreEnabled)
{
    MausMain window(1024, 768);
    const QList<MainAction> built = {
        MainAction::Beenden, MainAction::NeuesTier, MainAction::EingabeWizard, MainAction::Inhaltsverzeichnis, MainAction::Sicherung, MainAction::Wiederherstellen,
        MainAction::SicherungKonfiguration,
        MainAction::Einstellungen, MainAction::Module, MainAction::PersoenlicheDaten, MainAction::DatenbankExport,
        MainAction::Namensvorschlaege, MainAction::Diagramm,
        MainAction::Hilfe, MainAction::Symbole, MainAction::DatenbankInfo, MainAction::Hinweise,
        MainAction::Danksagung, MainAction::Ueber, MainAction::AlteKopie, MainAction::Optimieren,
        MainAction::Altersstruktur, MainAction::Statusverhaeltnis, MainAction::SexStamm, MainAction::SexJung,
        MainAction::Wurfgroessen, MainAction::BreedsColors, MainAction::GeneticDifferences, MainAction::Internationalization,
        MainAction::TierLoeschen, MainAction::Suchen, MainAction::Vorkommen, MainAction::StammbaumStandard,
        MainAction::Farborakel, MainAction::Testverpaarungen, MainAction::Verpaarungsuebersicht, MainAction::Inzucht, MainAction::StammbaumDrucken, MainAction::HtmlStammbaum,
        MainAction::Terminberechnung, MainAction::Aerzte, MainAction::StammbaumErstellen, MainAction::Herkunft, MainAction::GlobalAdressen,
        MainAction::Abnehmer, MainAction::AndereAdressen,
        MainAction::Fremdzuchtiere, MainAction::Notfalltiere, MainAction::KaefigVerwaltung, MainAction::Reinigungsplan,
        MainAction::Zuchtgruppen, MainAction::DatenblattManager, MainAction::BlattVerwaltung,
        MainAction::NichtAbgegebene, MainAction::AusstehendeWuerfe, MainAction::AnstehendeDecktermine,
        MainAction::VerkaufteTiere, MainAction::GekaufteTiere, MainAction::AktuellerBestand, MainAction::ZentraleDaten,
        MainAction::JungtiereJahr, MainAction::WuerfeJahr, MainAction::ZuchtsauenJahr, MainAction::Auftragsbuch,
        MainAction::Kalender, MainAction::Quiekkasse, MainAction::StammDatenblatt, MainAction::StammVerpaarungen,
        MainAction::DatenExportieren, MainAction::Deckblatt, MainAction::DatenImportieren, MainAction::Abstammungsnachweis,
        MainAction::Tagebuch, MainAction::Notizen, MainAction::Stallkarten, MainAction::Vertrag};
        // "aktuelles Tier löschen" waits for a current animal
    for (int i = 0; i < int(MainAction::Count); ++i) {
        // Every index below Count is checked. An action added to MainAction but missing from built
        // must therefore be disabled, or this comparison fails.
        const QAction *a = window.action(MainAction(i));
        EXPECT_EQ(a->isEnabled(), built.contains(MainAction(i))) << a->text().toStdString();
    }
    EXPECT_EQ(window.action(MainAction::Stallkarten)->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(window.action(MainAction::Suchen)->shortcut(), QKeySequence("Ctrl+Alt+S"));

    // The list's options arrive with the list.
    int listOptions = 0;
    // The third hook is connected to the contents action. Installing hooks twice and triggering
    // after each install counts 2, not 3, so a second install replaces the earlier connection
    // instead of adding one.
    window.setAnimalListHooks({{}, {}, [&] { ++listOptions; }});
    ASSERT_TRUE(window.action(MainAction::Inhaltsverzeichnis)->isEnabled());
    window.action(MainAction::Inhaltsverzeichnis)->trigger();
    window.setAnimalListHooks({{}, {}, [&] { ++listOptions; }});
    window.action(MainAction::Inhaltsverzeichnis)->trigger();
    EXPECT_EQ(listOptions, 2) << "connected once per hook";
}

TEST_F(MausMainMenusTest, DatabaseInfoShowsCountsAndTheBackupAgeRedFromTheNinthDay)
{
    herd.addStammtier("Bruno", "männlich");
    const QString stranger = herd.addFremdtier("Fremde", "weiblich");
    const QString litter = herd.addWurf(bella, stranger, "01.03.2026");
    herd.addJungtier(litter, "1", "Kiki", "weiblich");
    herd.addJungtier(litter, "2", "Koko", "männlich");
    herd.addJungtier(litter, "3", "Kuku", "männlich");
    ObjectDataStore &store = ObjectDataStore::instance();
    store.info().setInfo("LAST_NEW", "<Bruno>");
    // Today is fixed, so the backup age is a whole number of days measured from it.
    Clock::setToday(QDate(2026, 5, 20));
    MausMain window(1024, 768);

    struct Case { const char *name; QString backup; QString sentence; };
    const QString red = "und damit vor <b><font color=\"red\">%1 Tagen</font></b>";
    // Eight days stays plain and nine turns red. An unreadable value and a future date both show
    // -1 in red. An empty value gives the no-date sentence and the "unbekannt" line.
    const QList<Case> cases = {
        {"eight days: plain", "12.05.2026, 10:00:00", "und damit vor 8 Tagen"},
        {"nine days: red", "11.05.2026, 10:00:00", red.arg(9)},
        {"unreadable: red -1", "gestern", red.arg(-1)},
        {"in the future: red", "21.05.2026, 10:00:00", red.arg(-1)},
        {"never", QString(), "kein Datum verfügbar"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.info().setInfo("DB_BACKUP_LAST", c.backup);
        // shown is cleared per case, and infotainment must add exactly one box, so each check
        // reads only this call's text.
        shown.clear();
        window.infotainment();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].title, "DB-Informationen");
        EXPECT_TRUE(shown[0].text.contains(c.sentence)) << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].text.contains("unbekannt (noch nie?)"), c.backup.isEmpty());
    }
    const QString text = shown[0].text;
    // The counts from the last box are two stock animals (Bella and Bruno), one foreign animal,
    // and the litter's three young.
    EXPECT_TRUE(text.contains("<b>Stammtiere:</b></td><td align=\"center\">2<")) << text.toStdString();
    EXPECT_TRUE(text.contains("<b>Fremdzuchttiere:</b></td><td align=\"center\">1<"));
    EXPECT_TRUE(text.contains("<b>Jungtiere:</b></td><td align=\"center\">3<"));
    // LAST_NEW was stored with angle brackets, and they must arrive as entities rather than as
    // markup.
    EXPECT_TRUE(text.contains("&lt;Bruno&gt;")) << "stored texts are escaped";
}

TEST_F(MausMainMenusTest, CompanionGetsTheKeyAsItsOneArgumentAndASecondStartEndsTheFirst)
{
    installStubCompanion();
    MausMain window(1024, 768);
    window.openKunden(bella);
    window.action(MainAction::Quiekbaum)->trigger();
    QStringList calls = companionCalls(1);
    ASSERT_EQ(calls.size(), 1);
    // The first field of a log line is the PID. The rest is argument count and first argument, so
    // "1 key" means exactly one argument.
    const QString firstPid = calls[0].section(' ', 0, 0);
    EXPECT_EQ(calls[0].section(' ', 1), "1 " + bella.trimmed());

    // A key that a shell would split or run stays one argument.
    CompanionProcesses::startTreeProgram("12; touch pwned");
    calls = companionCalls(2);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].section(' ', 1), "1 12; touch pwned");
    // The first PID's /proc entry is gone on Linux, so starting a second companion ended the
    // first.
    EXPECT_FALSE(QFileInfo::exists("/proc/" + firstPid)) << "the first companion was ended";
    EXPECT_FALSE(QFileInfo::exists(AppPaths::instance().treeDir() + "pwned"));
    // The settings hold the new process, and it is still running because the stub sleeps.
    ASSERT_NE(ProgramSettings::instance().pedigreeCompanion(), nullptr);
    EXPECT_EQ(ProgramSettings::instance().pedigreeCompanion()->state(), QProcess::Running);
}

TEST_F(MausMainMenusTest, CompanionThatCannotStartIsReportedAndNotHeld)
{
    installStubCompanion();
    // The program is removed after the check saw it, so the entry exists but the start fails. An
    // error box appears, and no process handle is kept.
    QFile::remove(AppPaths::instance().pedigreeProgram()); // gone after the start-up check
    CompanionProcesses::startTreeProgram(bella);
    EXPECT_EQ(titles(), QStringList{"Fehler"});
    EXPECT_EQ(shown[0].text, "Quiekbaum konnte nicht gestartet werden!");
    EXPECT_EQ(ProgramSettings::instance().pedigreeCompanion(), nullptr);
}

TEST_F(MausMainMenusTest, HelpOpensTheHelpFileOnlyWhenItExists)
{
    QList<QUrl> opened;
    // The hook records each URL instead of opening it, and returns true so the open counts as
    // successful.
    DesktopUrls::setHook([&](const QUrl &url) { opened.append(url); return true; });
    MausMain window(1024, 768);
    window.action(MainAction::Hilfe)->trigger();
    // The help file is missing at first, so the trigger opens nothing and shows no message box
    // either, as the final check confirms.
    EXPECT_TRUE(opened.isEmpty());
    const QString help = AppPaths::instance().basePath() + "sqbk.chm";
    // An empty file is enough: only its existence decides whether the help opens.
    QFile file(help);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    window.action(MainAction::Hilfe)->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(help)});
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MausMainMenusTest, OptimisationIsRequestedOnlyWhenConfirmed)
{
    MausMain window(1024, 768);
    // Answer 1 declines the confirmation, so the Opti setting stays 0.
    answers = {1};
    window.action(MainAction::Optimieren)->trigger();
    EXPECT_EQ(settings().readSystemInt(SettingId::Opti), 0);
    EXPECT_EQ(titles(), QStringList{"Optimieren?"});

    // Answer 0 confirms, which sets Opti to 1 and also records Pfclose as 1.
    answers = {0};
    window.action(MainAction::Optimieren)->trigger();
    EXPECT_EQ(settings().readSystemInt(SettingId::Opti), 1);
    EXPECT_EQ(settings().readSystemInt(SettingId::Pfclose), 1) << "the program ended cleanly";
}

TEST_F(MausMainMenusTest, InformationBoxesNameTheSupportAddressAndTheSystem)
{
    MausMain window(1024, 768);
    window.hints();
    window.about();
    window.infoStatus();
    window.thanksTo();
    // The four boxes appear in call order, so shown's indices match the calls above.
    EXPECT_EQ(titles(), QStringList({"Wichtige Hinweise...", "Über Squeakbook II...", "Verschiedene Symbole...",
                                     "Danksagungen zu Squeakbook II..."}));
    EXPECT_TRUE(shown[0].text.contains("Nichts wie her damit: support@quiekbuch.invalid"));
    EXPECT_TRUE(shown[1].text.contains("aktuelles Betriebssystem: " + QSysInfo::prettyProductName().toHtmlEscaped()));
    // The legend embeds 15 images, one of which is the breeding icon from the icons folder.
    EXPECT_EQ(shown[2].text.count("<img src="), 15);
    EXPECT_TRUE(shown[2].text.contains(AppPaths::instance().iconsDir() + "zucht1_pic.xpm"));
}

TEST_F(MausMainMenusTest, OptionsReloadTheAnimalOnlyWhenAGeneCodeOptionChanged)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.openKunden(bella);
    // The dialog closes as accepted, its settings changed as given (done() writes nothing itself).
    const auto runOptions = [&](std::function<void()> change, int result) {
        // change is captured by reference. That holds because the timer fires inside setOptions,
        // while runOptions' frame is still alive.
        QTimer::singleShot(0, [&] {
            change();
            qobject_cast<QDialog *>(QApplication::activeModalWidget())->done(result);
        });
        window.setOptions();
    };
    // An accepted dialog that only changes the currency does not reload the animal, so loads stays
    // 1.
    runOptions([] { settings().writeString(SettingId::Curry, "CHF"); }, QDialog::Accepted);
    EXPECT_EQ(pages[MausMain::BaseData]->loads.size(), 1);

    const int reducer = settings().readInt(SettingId::Genreducer);
    // 1 - reducer flips 0 and 1. The setting really changes, but the dialog is rejected, so no
    // reload follows.
    runOptions([&] { settings().writeInt(SettingId::Genreducer, 1 - reducer); }, QDialog::Rejected);
    EXPECT_EQ(pages[MausMain::BaseData]->loads.size(), 1) << "cancelled";

    // Flipping Krass and accepting reloads the open animal: loads goes to 2, and Bella stays
    // current.
    runOptions([&] { settings().writeInt(SettingId::Krass, 1 - settings().readInt(SettingId::Krass)); },
               QDialog::Accepted);
    EXPECT_EQ(pages[MausMain::BaseData]->loads.size(), 2);
    EXPECT_EQ(currentId(), bella.trimmed());
}

TEST_F(MausMainMenusTest, TheWorldwideMenuOpensTheNamingAndGeneDialogs)
{
    MausMain window(1024, 768);
    // Each pair couples an action with the title of the dialog it must open. The timer is queued
    // again for every pass, because each trigger blocks until its dialog closes.
    for (const auto &[action, title] : {std::pair(MainAction::BreedsColors, QString("Breeds/Colors....")),
                                        std::pair(MainAction::GeneticDifferences, QString("Genetics...."))}) {
        QString shown;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            shown = dialog->windowTitle();
            dialog->accept();
        });
        window.action(action)->trigger();
        EXPECT_EQ(shown, title);
    }
}

TEST_F(MausMainMenusTest, TheColourPredictorRunsModallyOverTheMainWindow)
{
    MausMain window(1024, 768);
    QString shown;
    QWidget *parent = nullptr;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        shown = dialog->windowTitle();
        // The parent is recorded so the test can prove the predictor is modal over the main window
        // itself.
        parent = dialog->parentWidget();
        dialog->reject();
    });
    window.action(MainAction::Farborakel)->trigger();
    EXPECT_EQ(shown, "Quiekbuch II-Farborakel");
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(window.action(MainAction::Farborakel)->shortcut(), QKeySequence("F12"));
}

TEST_F(MausMainMenusTest, TheAddressEntriesOpenTheOriginDirectoryAndTheAddressBook)
{
    HERKUNFT_ origin;
    origin.bez = "Sonnenhof";
    const QString originId = ObjectDataStore::instance().addresses().addHerkunft(origin, false);
    STAMMTIER_ kira;
    kira.name = "Kira";
    kira.sex = "weiblich";
    kira.status = "1";
    kira.herkunft = originId;
    const QString kiraId = ObjectDataStore::instance().stock().addStammtier(kira, COLOR_(), false).trimmed();
    MausMain window(1024, 768);

    QString title;
    // The general address book is checked by its title alone, then accepted.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        title = dialog->windowTitle();
        dialog->accept();
    });
    window.action(MainAction::AndereAdressen)->trigger();
    EXPECT_EQ(title, "Adressen allgemein...");

    // Going to an animal from the directory opens it in the main window.
    QTimer::singleShot(0, [&] {
        auto *directory = qobject_cast<HerkunftsDlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(directory);
        title = directory->windowTitle();
        // These are the directory steps in user order: load the origin, open the context menu over
        // the first stock row, close that menu, then go to the animal. Going there makes Kira
        // current in the main window.
        QListWidgetItem *entry = directory->originList()->findItems("Sonnenhof", Qt::MatchExactly).value(0);
        ASSERT_TRUE(entry);
        directory->loadHerkunft(entry);
        directory->popTheContextMenu(directory->stockView()->visualRect(directory->stockModel()->index(0, 0)).center());
        directory->stockMenu()->close();
        directory->gotoStamm();
    });
    window.action(MainAction::Herkunft)->trigger();
    EXPECT_EQ(title, "Herkunftsverzeichnis");
    EXPECT_EQ(currentId(), kiraId);
}

TEST_F(MausMainMenusTest, ConversionExportAsksFirstAndReportsOnlyAWrittenFile)
{
    MausMain window(1024, 768);
    // With this reporter set, store messages surface as message boxes. It is reset at the end so
    // later tests run without it.
    StoreMessages messages(&window);
    ObjectDataStore::instance().setReporter(&messages);
    QString chosen;
    int fileDialogs = 0;
    // Each file request counts and returns chosen. An empty string stands for a cancelled file
    // dialog.
    FileDialogs::setHook([&](const FileRequest &) {
        ++fileDialogs;
        return chosen;
    });
    QTemporaryDir folder;
    const QString target = folder.path() + "/konvertierung";
    settings().writeString(SettingId::ConvCode, "4711");

    // Declining the first box stops the export before any file dialog. The box offers yes and no
    // and names the conversion code from the settings.
    answers = {1}; // "&Nein"
    window.action(MainAction::DatenbankExport)->trigger();
    EXPECT_EQ(fileDialogs, 0);
    ASSERT_EQ(titles(), QStringList{"Konvertierung"});
    EXPECT_EQ(shown[0].buttons, QStringList({"&Ja", "&Nein"}));
    EXPECT_TRUE(shown[0].text.contains("Hauptmenü-?-Korrektur-Code ... 4711)</li></ol>"));

    // Confirming with an empty choice reaches the file dialog once, and no result box appears.
    answers = {0}; // "&Ja", then the file choice is cancelled
    window.action(MainAction::DatenbankExport)->trigger();
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(titles(), QStringList({"Konvertierung", "Konvertierung"}));

    chosen = target;
    answers = {0};
    // With a target chosen, the file is written and a Beendet... box follows, giving the same
    // code.
    window.action(MainAction::DatenbankExport)->trigger();
    EXPECT_EQ(fileDialogs, 2);
    ASSERT_EQ(titles(), QStringList({"Konvertierung", "Konvertierung", "Konvertierung", "Beendet..."}));
    EXPECT_EQ(shown[3].text, "Konvertierungsdatei erfolgreich erstellt.\n\nÖffnen Sie diese Datei jetzt bitte mit "
                             "Quiekbuch IIb...\nHauptmenü-?-Korrektur-Code...Eingabe der Zahl 4711...");
    // The written file is found by listing the folder rather than by target's exact path.
    const QFileInfo written = QDir(folder.path()).entryInfoList(QDir::Files).value(0);
    ASSERT_TRUE(written.isFile());
    QFile file(written.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds qCompress output, and the uncompressed text begins with the database's root
    // tag.
    EXPECT_TRUE(qUncompress(file.readAll()).startsWith("<quibu_db>"));
    ObjectDataStore::instance().setReporter(nullptr);
}

TEST_F(MausMainMenusTest, TheLegendShowsFifteenPicturesOnceTheStartPutTheSymbolsInPlace)
{
    const QString icons = AppPaths::instance().iconsDir();
    ASSERT_TRUE(QDir().mkpath(icons));
    // The icons are put in place the way the start-up does, before the window builds its legend.
    ASSERT_TRUE(AppIcons::installMissing(icons));
    MausMain window(1024, 768);
    window.infoStatus();
    ASSERT_EQ(shown.size(), 1);
    // The regular expression captures each img src path, so every picture the legend names is
    // loaded and counted only if it decodes.
    static const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\">"));
    int shownPictures = 0;
    for (auto match = picture.globalMatch(shown[0].text); match.hasNext();) {
        const QString path = match.next().captured(1);
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
        shownPictures += QImage(path).isNull() ? 0 : 1;
    }
    EXPECT_EQ(shownPictures, 15);
    // The other symbols looked up in the folder are there too.
    for (const char *name : {"zstamm_pic.xpm", "zfremd_pic.xpm", "prior_0.xpm", "prior_4.xpm"})
        EXPECT_FALSE(QImage(icons + QLatin1String(name)).isNull()) << name;
}

TEST_F(MausMainMenusTest, TheDateCalculatorOpensInFreeMode)
{
    MausMain window(1024, 768);
    QString seen;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The class name and title together identify the dialog, so a different dialog with the
        // same title cannot pass.
        seen = QString::fromLatin1(dialog->metaObject()->className()) + ": " + dialog->windowTitle();
        dialog->reject();
    });
    window.action(MainAction::Terminberechnung)->trigger();
    EXPECT_EQ(seen, "DeckDateDlg: Zuchtdaten und -termine kalkulieren...");
}

TEST_F(MausMainMenusTest, InternationalizationOpensTheCaptionDialogOverTheWindow)
{
    MausMain window(1024, 768);
    QWidget *parent = nullptr;
    int rows = 0;
    whenShown<TransDlg>([&](TransDlg *dialog) {
        parent = dialog->parentWidget();
        // The row count is read from the tree view named list inside the dialog, while it is
        // shown.
        rows = dialog->findChild<QTreeView *>("list")->model()->rowCount();
        dialog->reject();
    });
    window.action(MainAction::Internationalization)->trigger();
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(rows, 24);
}

// The entry as the user reaches it: through the menu bar, a submenu on the way.
static QAction *menuEntry(const MausMain &window, const QString &menu, const QString &text)
{
    // Top-level menus are matched by exact text, including the & marker, and only one submenu
    // level is searched. The first match wins, so duplicate texts such as D&rucken... are told
    // apart by the menu argument.
    for (QAction *top : window.menuBar()->actions()) {
        if (top->text() != menu || !top->menu())
            continue;
        for (QAction *entry : top->menu()->actions()) {
            if (entry->text() == text)
                return entry;
            if (entry->menu())
                for (QAction *inner : entry->menu()->actions())
                    if (inner->text() == text)
                        return inner;
        }
    }
    return nullptr;
}

TEST_F(MausMainMenusTest, EntriesOfAnimalsBreedingAndOutputOpenTheirWindowsThroughTheMenu)
{
    MausMain window(1024, 768);
    window.openKunden(bella);
    const struct
    {
        const char *menu;
        const char *entry;
        const char *window;
    } cases[] = {
        {"&Tiere", "Fremdzuchtiere", "ForeignAffairsDlg"},
        {"&Tiere", "Urlaubs-/Notfalltiere", "NotAffairsDlg"},
        {"&Zucht", "Inzucht berechnen", "MainInzuchtDlg"},
        {"&Zucht", "D&rucken...", "PreBaumWidget"},
        {"A&usgabe", "D&rucken...", "PreBaumWidget"},
        {"A&usgabe", "&HTML-Stammbaum", "HTMLBaumWidget"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " / " + c.entry);
        // The entry is reached through the menu bar, as a user would reach it, rather than through
        // window.action.
        QAction *entry = menuEntry(window, QString::fromUtf8(c.menu), QString::fromUtf8(c.entry));
        ASSERT_TRUE(entry);
        ASSERT_TRUE(entry->isEnabled());
        QString opened;
        QWidget *parent = nullptr;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            opened = QString::fromLatin1(dialog->metaObject()->className());
            parent = dialog->parentWidget();
            dialog->reject();
        });
        // Both D&rucken... entries open PreBaumWidget, because one print action serves both menus.
        entry->trigger();
        EXPECT_EQ(opened, c.window);
        EXPECT_EQ(parent, &window);
    }
    // Closing every dialog leaves the animal opened before the loop as the current one.
    EXPECT_EQ(currentId(), bella.trimmed()) << "closing the windows leaves the animal";
}

// The menu entry and the output of code 10 open the same certificate; another code opens nothing.
TEST_F(MausMainMenusTest, TheCertificateCommandsOpenTheCurrentStockAnimalsCertificate)
{
    MausMain window(1024, 768);
    const struct Command
    {
        const char *name;
        std::function<void()> run;
        bool opens;
    } commands[] = {
        {"menu entry", [&] { window.action(MainAction::Abstammungsnachweis)->trigger(); }, true},
        {"output code 10", [&] { window.rausgabe(10); }, true},
        {"output code 9", [&] { window.rausgabe(9); }, false},
    };
    // The commands run first with no animal open and then with Bella open. A certificate may
    // appear only in the second pass, and only for the menu entry and code 10.
    for (const bool withAnimal : {false, true}) {
        if (withAnimal)
            window.openKunden(bella);
        for (const Command &command : commands) {
            SCOPED_TRACE(std::string(command.name) + (withAnimal ? ", with an animal" : ", without"));
            QStringList opened;
            QTimer::singleShot(0, [&] {
                // If no NachweisWidget is active, the timer does nothing and opened stays empty.
                if (auto *dialog = qobject_cast<NachweisWidget *>(QApplication::activeModalWidget())) {
                    opened.append(dialog->animalKey());
                    EXPECT_EQ(dialog->parentWidget(), &window);
                    dialog->reject();
                }
            });
            command.run();
            // When no dialog opened, this runs the queued timer now, so it cannot fire during the
            // next command.
            QCoreApplication::processEvents();
            EXPECT_EQ(opened, withAnimal && command.opens ? QStringList{bella.trimmed()} : QStringList());
        }
    }
}
