/*
 * Creates every action of the main window from one table, then places them in the menu bar and the
 * tool bar. Each table row gives a text, shortcut, icon and either a direct slot or an action
 * group whose single slot reads the action's data to tell the kind. The actions are stored by
 * their MainAction id, and the menus and tool bar look them up by id, so creation must come first.
 * A row without a slot or group leaves its action disabled. Quiekbaum is enabled, and shown in the
 * Ausgabe menu and the tool bar, only when the companion pedigree program is found.
 */
#include "MainMenus.h"

#include "AppIcons.h"
#include "AppPaths.h"
#include "MausMain.h"
#include "ReportCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <variant>

namespace {

using Plain = void (MausMain::*)();
using Grouped = void (MausMain::*)(QAction *);

// The action groups: each hands the triggered action, whose data tells the kind, to one slot.
enum Group { NoGroup = -1, PedigreeGroup, DataSheetGroup, StammGroup, StammStatGroup, JungStatGroup, GroupCount };

// An action without a slot belongs to a window that is not built yet: it stays disabled.
struct ActionSpec
{
    // Key of the action in m_actions; the action is stored by this id, not by the row's position
    // in the table.
    MainAction id;
    // Marked for extraction only; createActions translates it with tr in the MainMenus context,
    // and an ampersand marks the mnemonic letter.
    const char *text;
    // Parsed by QKeySequence from Latin-1; the empty string means no shortcut, and the pointer
    // must never be null because its first character is read.
    const char *shortcut;
    // Theme icon name for AppIcons::themeIcon; as with the shortcut, the empty string means no
    // icon and the pointer must not be null.
    const char *icon;
    // Connected to QAction::triggered for ungrouped rows; null leaves such an action disabled.
    // Grouped rows leave it null because the group's slot handles them.
    Plain slot = nullptr;
    // NoGroup connects the action to its own slot; any other value adds it to that QActionGroup
    // and ignores the slot.
    Group group = NoGroup;
    // Stored as the action's data only for grouped rows; the group slot reads it to tell which
    // kind was chosen. For DataSheetGroup it is also the number passed to ReportCommands::isBuilt,
    // e.g. ZuchtsauenJahr carries 9 although its row comes late.
    int data = 0;
};

// The slot of each group, or none while its windows are not built.
constexpr std::array<Grouped, GroupCount> groupSlots{&MausMain::stammbaumSelect, &MausMain::ausgabeDatenblatter,
                                                     &MausMain::ausgabeStamm, &MausMain::statisticsOfStamm,
                                                     &MausMain::statisticsOfJung};

using A = MainAction;
// Rows follow the order of MainAction, though only the id decides where each action is stored.
// Beenden and Inhaltsverzeichnis have no slot here; Beenden is enabled and connected separately in
// createActions.
const ActionSpec actionSpecs[] = {
    {A::NeuesTier, QT_TRANSLATE_NOOP("MainMenus", "Neues Tier"), "F2", "list-add", &MausMain::addNewData},
    {A::EingabeWizard, QT_TRANSLATE_NOOP("MainMenus", "Eingabe-Wizard"), "F3", "tools-wizard", &MausMain::addNewDataWizard},
    {A::DatenExportieren, QT_TRANSLATE_NOOP("MainMenus", "Daten exportieren"), "Ctrl+Alt+X", "document-export", &MausMain::rmExport},
    {A::DatenImportieren, QT_TRANSLATE_NOOP("MainMenus", "Daten importieren"), "Ctrl+Alt+I", "document-import", &MausMain::rmImport},
    {A::GlobalAdressen, QT_TRANSLATE_NOOP("MainMenus", "Übergeordnetes Adressverzeichnis"), "", "x-office-address-book",
     &MausMain::globalAdressen},
    {A::Abnehmer, QT_TRANSLATE_NOOP("MainMenus", "Abnehmerverzeichnis"), "Ctrl+A", "im-user", &MausMain::abnehmerVer},
    {A::Herkunft, QT_TRANSLATE_NOOP("MainMenus", "Herkunftsverzeichnis"), "Ctrl+H", "go-home", &MausMain::herkunft},
    {A::PersoenlicheDaten, QT_TRANSLATE_NOOP("MainMenus", "Persönlichen Daten"), "Ctrl+E", "user-identity", &MausMain::myVer},
    {A::Farborakel, QT_TRANSLATE_NOOP("MainMenus", "Meerschweinchen-Farborakel"), "F12", "color-management", &MausMain::calcTheSpeck},
    {A::Testverpaarungen, QT_TRANSLATE_NOOP("MainMenus", "Testverpaarungen"), "Ctrl+Z", "distribute-graph", &MausMain::testpaare},
    {A::Verpaarungsuebersicht, QT_TRANSLATE_NOOP("MainMenus", "Verpaarungsübersicht"), "Ctrl+P", "view-list-details", &MausMain::paare},
    {A::Inzucht, QT_TRANSLATE_NOOP("MainMenus", "Inzucht berechnen"), "Ctrl+I", "accessories-calculator", &MausMain::inzest},
    {A::Fremdzuchtiere, QT_TRANSLATE_NOOP("MainMenus", "Fremdzuchtiere"), "Ctrl+T", "system-users",
     &MausMain::fremdzuchttiere},
    {A::Notfalltiere, QT_TRANSLATE_NOOP("MainMenus", "Urlaubs-/Notfalltiere"), "Ctrl+U", "emblem-important",
     &MausMain::notfalltiere},
    {A::KaefigVerwaltung, QT_TRANSLATE_NOOP("MainMenus", "Käfig-Verwaltung"), "Ctrl+B", "view-grid",
     &MausMain::beckenOverview},
    {A::Kalender, QT_TRANSLATE_NOOP("MainMenus", "Kalender"), "Ctrl+D", "view-calendar", &MausMain::kalender},
    {A::Diagramm, QT_TRANSLATE_NOOP("MainMenus", "Diagrammdarstellung"), "", "office-chart-pie", &MausMain::openDiagramm},
    {A::Auftragsbuch, QT_TRANSLATE_NOOP("MainMenus", "Auftragsbuch"), "Ctrl+G", "view-pim-tasks", &MausMain::doTheAuftrag},
    {A::Quiekkasse, QT_TRANSLATE_NOOP("MainMenus", "Quiekkasse"), "Ctrl+K", "wallet-open", &MausMain::openKasse},
    {A::DatenblattManager, QT_TRANSLATE_NOOP("MainMenus", "Datenblatt-Ver&waltung"), "", "document-multiple",
     &MausMain::rausgabe},
    {A::Quiekbaum, QT_TRANSLATE_NOOP("MainMenus", "Quiekbaum"), "", "view-list-tree", &MausMain::stammbaumDeLuxe},
    {A::Beenden, QT_TRANSLATE_NOOP("MainMenus", "Beenden"), "Ctrl+Q", "application-exit"},
    {A::Sicherung, QT_TRANSLATE_NOOP("MainMenus", "&Sicherungskopie erstellen"), "F5", "", &MausMain::backup},
    {A::Wiederherstellen, QT_TRANSLATE_NOOP("MainMenus", "Kopie &wiederherstellen"), "F6", "", &MausMain::restore},
    {A::SicherungKonfiguration, QT_TRANSLATE_NOOP("MainMenus", "&Konfiguration/Sicherung"), "Ctrl+Alt+F7", "", &MausMain::automaticBackup},
    {A::Suchen, QT_TRANSLATE_NOOP("MainMenus", "Suchen..."), "Ctrl+Alt+S", "edit-find", &MausMain::search},
    {A::Vorkommen, QT_TRANSLATE_NOOP("MainMenus", "Vorkommen..."), "Ctrl+Alt+O", "edit-find-replace", &MausMain::allLinksFor},
    {A::Tagebuch, QT_TRANSLATE_NOOP("MainMenus", "&Tagebuch"), "Ctrl+Alt+T", "view-pim-journal", &MausMain::diary},
    {A::AktuellesLoeschen, QT_TRANSLATE_NOOP("MainMenus", "aktuelles &Tier löschen"), "F4", "", &MausMain::deleteKunden},
    {A::TierLoeschen, QT_TRANSLATE_NOOP("MainMenus", "Tier &löschen"), "Ctrl+L", "", &MausMain::deleteMausDlg},
    {A::StammbaumStandard, QT_TRANSLATE_NOOP("MainMenus", "&Standardansicht"), "", "view-list-tree", nullptr, PedigreeGroup, 0},
    {A::StammbaumErstellen, QT_TRANSLATE_NOOP("MainMenus", "&Erstellen/Übersicht"), "", "view-list-details", nullptr, PedigreeGroup, 1},
    {A::StammbaumDrucken, QT_TRANSLATE_NOOP("MainMenus", "D&rucken..."), "", "document-print-preview", nullptr, PedigreeGroup, 2},
    {A::HtmlStammbaum, QT_TRANSLATE_NOOP("MainMenus", "&HTML-Stammbaum"), "", "text-html", &MausMain::htmlStammbaum},
    {A::Zuchtgruppen, QT_TRANSLATE_NOOP("MainMenus", "&Zuchtgruppen"), "Ctrl+N", "", &MausMain::zline},
    {A::Terminberechnung, QT_TRANSLATE_NOOP("MainMenus", "Ter&minberechnung"), "Ctrl+M", "", &MausMain::deckDates},
    {A::Aerzte, QT_TRANSLATE_NOOP("MainMenus", "Ärzteverzeichnis"), "Ctrl+Alt+Z", "help-contents", &MausMain::aerzte},
    {A::AndereAdressen, QT_TRANSLATE_NOOP("MainMenus", "Andere Adressen"), "", "contact-new", &MausMain::andereAdressen},
    {A::Reinigungsplan, QT_TRANSLATE_NOOP("MainMenus", "Reinigungs&plan"), "Ctrl+R", "edit-clear", &MausMain::rememberMe},
    {A::Stallkarten, QT_TRANSLATE_NOOP("MainMenus", "Stallkarten"), "Ctrl+S", "document-print", &MausMain::stallkarten},
    {A::Notizen, QT_TRANSLATE_NOOP("MainMenus", "&Fakten-Ideen-Daten"), "Ctrl+F", "knotes", &MausMain::notizen},
    {A::Namensvorschlaege, QT_TRANSLATE_NOOP("MainMenus", "Namensvorschläge"), "", "format-list-unordered", &MausMain::allNames},
    {A::Einstellungen, QT_TRANSLATE_NOOP("MainMenus", "Einstellungen"), "", "", &MausMain::setOptions},
    {A::Inhaltsverzeichnis, QT_TRANSLATE_NOOP("MainMenus", "Inhaltsverzeichnis"), "", ""},
    {A::Hilfe, QT_TRANSLATE_NOOP("MainMenus", "&Hilfe/FAQ"), "F1", "help-contents", &MausMain::helpMe},
    {A::Symbole, QT_TRANSLATE_NOOP("MainMenus", "&Symbolerklärungen"), "", "", &MausMain::infoStatus},
    {A::DatenbankInfo, QT_TRANSLATE_NOOP("MainMenus", "Datenbank-&Info"), "", "", &MausMain::infotainment},
    {A::Module, QT_TRANSLATE_NOOP("MainMenus", "&Module"), "", "", &MausMain::modules},
    {A::Hinweise, QT_TRANSLATE_NOOP("MainMenus", "&Ergänzende Hinweise"), "", "", &MausMain::hints},
    {A::Danksagung, QT_TRANSLATE_NOOP("MainMenus", "&Danksagung"), "", "", &MausMain::thanksTo},
    {A::Ueber, QT_TRANSLATE_NOOP("MainMenus", "&Über..."), "", "help-about", &MausMain::about},
    {A::DatenbankExport, QT_TRANSLATE_NOOP("MainMenus", "Datenbank-Export nach IIb"), "", "document-save-as", &MausMain::doTransform},
    {A::Abstammungsnachweis, QT_TRANSLATE_NOOP("MainMenus", "&Abstammungsnachweis"), "", "document-properties",
     &MausMain::abstammungsnachweis},
    {A::Deckblatt, QT_TRANSLATE_NOOP("MainMenus", "&Deckblatt"), "", "document-new", &MausMain::deckBlatt},
    {A::Vertrag, QT_TRANSLATE_NOOP("MainMenus", "&Vertragserstellung"), "", "", &MausMain::vertragsText},
    {A::BlattVerwaltung, QT_TRANSLATE_NOOP("MainMenus", "Datenblatt-Ver&waltung"), "", "document-multiple", nullptr, DataSheetGroup, 0},
    {A::AusstehendeWuerfe, QT_TRANSLATE_NOOP("MainMenus", "&Ausstehende Würfe"), "", "view-calendar-upcoming-events", nullptr, DataSheetGroup, 1},
    {A::AnstehendeDecktermine, QT_TRANSLATE_NOOP("MainMenus", "An&stehende Decktermine"), "", "view-calendar-day", nullptr, DataSheetGroup, 2},
    {A::NichtAbgegebene, QT_TRANSLATE_NOOP("MainMenus", "&Noch nicht abgegebene Jungtiere"), "", "view-list-text", nullptr, DataSheetGroup, 3},
    {A::VerkaufteTiere, QT_TRANSLATE_NOOP("MainMenus", "&Verkaufte Tiere"), "", "", nullptr, DataSheetGroup, 5},
    {A::GekaufteTiere, QT_TRANSLATE_NOOP("MainMenus", "&Gekaufte Tiere"), "", "", nullptr, DataSheetGroup, 6},
    {A::AktuellerBestand, QT_TRANSLATE_NOOP("MainMenus", "A&ktueller Bestand"), "", "", nullptr, DataSheetGroup, 7},
    {A::ZentraleDaten, QT_TRANSLATE_NOOP("MainMenus", "Zentrale Daten"), "", "", nullptr, DataSheetGroup, 8},
    {A::JungtiereJahr, QT_TRANSLATE_NOOP("MainMenus", "Jungtiere/Jahr"), "", "", nullptr, DataSheetGroup, 10},
    {A::WuerfeJahr, QT_TRANSLATE_NOOP("MainMenus", "Würfe/Jahr"), "", "", nullptr, DataSheetGroup, 11},
    {A::StammDatenblatt, QT_TRANSLATE_NOOP("MainMenus", "&Datenblatt"), "", "", nullptr, StammGroup, 0},
    {A::StammVerpaarungen, QT_TRANSLATE_NOOP("MainMenus", "&Verpaarungen/Würfe"), "", "", nullptr, StammGroup, 1},
    {A::Altersstruktur, QT_TRANSLATE_NOOP("MainMenus", "&Altersstruktur"), "", "", nullptr, StammStatGroup, 0},
    {A::Statusverhaeltnis, QT_TRANSLATE_NOOP("MainMenus", "&Statusverhältnis"), "", "", nullptr, StammStatGroup, 1},
    {A::SexStamm, QT_TRANSLATE_NOOP("MainMenus", "M/&W-Verteilung Stammtiere"), "", "", nullptr, StammStatGroup, 2},
    {A::SexJung, QT_TRANSLATE_NOOP("MainMenus", "&M/W-Verteilung Jungtiere"), "", "", nullptr, JungStatGroup, 0},
    {A::Wurfgroessen, QT_TRANSLATE_NOOP("MainMenus", "W&urfgrößen"), "", "", nullptr, JungStatGroup, 1},
    {A::AlteKopie, QT_TRANSLATE_NOOP("MainMenus", "&Alte Kopie wiederherstellen (W95/98/ME)"), "", "", &MausMain::restore98},
    {A::Optimieren, QT_TRANSLATE_NOOP("MainMenus", "Datenbank optimieren"), "", "", &MausMain::optimizeDB},
    {A::ZuchtsauenJahr, QT_TRANSLATE_NOOP("MainMenus", "Zuchtsauen/Jahr"), "", "", nullptr, DataSheetGroup, 9},
    {A::Internationalization, QT_TRANSLATE_NOOP("MainMenus", "&Internationalization"), "", "preferences-desktop-locale", &MausMain::doTranslate},
    {A::GeneticDifferences, QT_TRANSLATE_NOOP("MainMenus", "&Genetic differences"), "", "applications-science", &MausMain::doGenes},
    {A::BreedsColors, QT_TRANSLATE_NOOP("MainMenus", "&Breeds/Colors"), "", "preferences-desktop-color", &MausMain::doBreedColor},
};

// Tag type: as a menu entry it adds a separator.
struct Separator
{
};
// A nested menu of plain actions; it holds no separators or submenus of its own, except the
// optional separator after the first entry.
struct SubMenu
{
    // Translated in fill with MainMenus::tr, so it must be marked with QT_TRANSLATE_NOOP in the
    // MainMenus context.
    const char *title;
    const char *icon; // empty: none
    // The list's storage lasts only through the full expression that builds it, so a SubMenu is
    // written inline in the fill call that consumes it.
    std::initializer_list<MainAction> entries;
    // Adds one separator after the first entry only; Zuchtdaten thus shows ZentraleDaten, a
    // separator, then JungtiereJahr and WuerfeJahr.
    bool separatorAfterFirst = false;
};
using Entry = std::variant<MainAction, Separator, SubMenu>;

} // namespace

// createActions must run first: createMenus and createToolBar fetch the actions through action(),
// which would return null entries before they are created.
MainMenus::MainMenus(MausMain &window) : m_window(window)
{
    createActions();
    createMenus();
    createToolBar();
}

void MainMenus::createActions()
{
    // Local to this call; the QActionGroups themselves are parented to the window, so they outlive
    // it.
    std::array<QActionGroup *, GroupCount> groups{};
    for (int g = 0; g < GroupCount; ++g) {
        groups[g] = new QActionGroup(&m_window);
        // Non-exclusive, because the group only routes triggers to one slot and must not tie the
        // actions' checked states together.
        groups[g]->setExclusive(false);
        // A group without a slot is disabled, and the actions added to it take on that state.
        groups[g]->setEnabled(groupSlots[g] != nullptr);
        // QActionGroup::triggered passes the triggered QAction, which matches the Grouped slot
        // signature.
        if (groupSlots[g])
            QObject::connect(groups[g], &QActionGroup::triggered, &m_window, groupSlots[g]);
    }
    for (const ActionSpec &entry : actionSpecs) {
        // Translation happens here, at run time, for the text that the table marked with
        // QT_TRANSLATE_NOOP.
        auto *action = new QAction(tr(entry.text), &m_window);
        // An empty string is detected by its first character being the terminator.
        if (*entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        if (*entry.icon)
            action->setIcon(AppIcons::themeIcon(QString::fromLatin1(entry.icon)));
        if (entry.group != NoGroup) {
            // The group slot receives the action and reads this number back to know which view or
            // report was asked for.
            action->setData(entry.data);
            groups[entry.group]->addAction(action);
            // A data sheet's entry waits for its sheet.
            if (entry.group == DataSheetGroup && !ReportCommands::isBuilt(entry.data))
                action->setEnabled(false);
        } else {
            // An ungrouped row without a slot stays disabled; this is the case for Beenden until
            // the end of this method and for Inhaltsverzeichnis.
            action->setEnabled(entry.slot != nullptr);
            if (entry.slot)
                QObject::connect(action, &QAction::triggered, &m_window, entry.slot);
        }
        // Stored by id, so action(MainAction) finds it regardless of the table's order.
        m_actions[int(entry.id)] = action;
    }
    // Quiekbaum has a slot and was enabled above; this overrides that with whether the companion
    // pedigree program is present.
    action(A::Quiekbaum)->setEnabled(AppPaths::instance().pedigreeProgramPresent());
    // Beenden has no slot in the table and was disabled above; it is enabled and connected to
    // exitus here.
    action(A::Beenden)->setEnabled(true);
    QObject::connect(action(A::Beenden), &QAction::triggered, &m_window, &MausMain::exitus);
}

namespace {

// Appends the entries to the menu in order. The same QAction can be added to several menus, as
// StammbaumDrucken is under Zucht and Ausgabe, and calling fill again on a menu appends after its
// existing entries.
void fill(const MainMenus &window, QMenu *menu, std::initializer_list<Entry> entries)
{
    for (const Entry &entry : entries) {
        if (const auto *a = std::get_if<MainAction>(&entry)) {
            menu->addAction(window.action(*a));
        } else if (std::holds_alternative<Separator>(entry)) {
            menu->addSeparator();
        } else {
            // The only alternative left after MainAction and Separator is SubMenu.
            const SubMenu &sub = std::get<SubMenu>(entry);
            // fill is a free function, so it uses the class's tr to translate in the MainMenus
            // context where the title was marked.
            QMenu *child = menu->addMenu(MainMenus::tr(sub.title));
            if (*sub.icon)
                child->setIcon(AppIcons::themeIcon(QString::fromLatin1(sub.icon)));
            // Tracks the first entry so that a separator can follow it; the flag is cleared after
            // each addition, so at most one separator is added.
            bool first = true;
            for (const MainAction a : sub.entries) {
                child->addAction(window.action(a));
                if (first && sub.separatorAfterFirst)
                    child->addSeparator();
                first = false;
            }
        }
    }
}

} // namespace

// Menus appear on the bar left to right in the order of the addMenu calls below.
void MainMenus::createMenus()
{
    // One empty tag, converted to an Entry each time it is listed.
    const Separator sep;
    QMenuBar *bar = m_window.menuBar();
    // The companion entry exists only when the companion program was found.
    const bool companion = AppPaths::instance().pedigreeProgramPresent();

    fill(*this, bar->addMenu(tr("&Datei")), {A::Sicherung, A::Wiederherstellen, A::SicherungKonfiguration, sep,
                                            A::Beenden});
    fill(*this, bar->addMenu(tr("&Tiere")),
         {A::Suchen, A::Vorkommen, A::Tagebuch, sep, A::NeuesTier, A::EingabeWizard, A::AktuellesLoeschen,
          A::TierLoeschen, sep, A::DatenExportieren, A::DatenImportieren, sep, A::Fremdzuchtiere, A::Notfalltiere});
    fill(*this, bar->addMenu(tr("&Zucht")),
         {A::Testverpaarungen, A::Verpaarungsuebersicht,
          SubMenu{QT_TRANSLATE_NOOP("MainMenus", "Stammbaum..."), "",
                  {A::StammbaumStandard, A::StammbaumErstellen, A::StammbaumDrucken}},
          A::Zuchtgruppen, A::Farborakel, A::Inzucht, A::Terminberechnung});
    fill(*this, bar->addMenu(tr("&Käfige")), {A::KaefigVerwaltung, A::Reinigungsplan, A::Stallkarten});
    fill(*this, bar->addMenu(tr("&Adressen")),
         {A::GlobalAdressen, sep, A::Abnehmer, A::Herkunft, A::PersoenlicheDaten, sep, A::Aerzte, sep,
          A::AndereAdressen});
    fill(*this, bar->addMenu(tr("E&xtras")),
         {A::Notizen, A::Namensvorschlaege, sep, A::Kalender, A::Auftragsbuch, A::Quiekkasse});
    // Built in three fill steps so that Quiekbaum can be appended after HtmlStammbaum, and before
    // the separator and Vertrag, only when the companion is present.
    QMenu *output = bar->addMenu(tr("A&usgabe"));
    fill(*this, output, {A::Abstammungsnachweis, A::Deckblatt, sep, A::StammbaumDrucken, A::HtmlStammbaum});
    if (companion)
        output->addAction(action(A::Quiekbaum));
    fill(*this, output, {sep, A::Vertrag});
    // The datasheet entries are grouped actions: the data sheets whose reports are not built stay
    // disabled here too.
    fill(*this, bar->addMenu(tr("Daten&blätter")),
         {A::BlattVerwaltung, sep,
          SubMenu{QT_TRANSLATE_NOOP("MainMenus", "Aktuelles Stammtier..."), "user-identity",
                  {A::StammDatenblatt, A::StammVerpaarungen}},
          A::AktuellerBestand, sep,
          SubMenu{QT_TRANSLATE_NOOP("MainMenus", "Zuchtdaten"), "view-statistics",
                  {A::ZentraleDaten, A::JungtiereJahr, A::WuerfeJahr}, true},
          sep, A::AusstehendeWuerfe, A::AnstehendeDecktermine, sep, A::NichtAbgegebene, A::VerkaufteTiere,
          A::GekaufteTiere});
    fill(*this, bar->addMenu(tr("&Statistiken")),
         {A::Altersstruktur, A::Statusverhaeltnis, A::SexStamm, sep, A::SexJung, A::Wurfgroessen});
    fill(*this, bar->addMenu(tr("&Einstellungen")), {A::Einstellungen, A::Inhaltsverzeichnis});
    fill(*this, bar->addMenu(tr("&Worldwide")),
         {A::Internationalization, A::BreedsColors, A::GeneticDifferences});
    fill(*this, bar->addMenu(tr("&?")),
         {A::Hilfe, sep, A::Symbole, A::DatenbankInfo, A::Module, sep, A::Hinweise, A::Danksagung, A::Ueber, sep,
          A::DatenbankExport});
}

// Created as a child of the window and kept in m_toolBar for toolBar().
void MainMenus::createToolBar()
{
    m_toolBar = new QToolBar(tr("Werkzeugleiste"), &m_window);
    // QMainWindow::saveState and restoreState identify a tool bar by its object name.
    m_toolBar->setObjectName(QStringLiteral("Werkzeugleiste"));
    m_toolBar->setIconSize(QSize(32, 32));
    // Adds the actions in order; the separators between the runs are added by the calls below.
    const auto add = [this](std::initializer_list<MainAction> actions) {
        for (const MainAction a : actions)
            m_toolBar->addAction(action(a));
    };
    add({A::NeuesTier, A::EingabeWizard});
    m_toolBar->addSeparator();
    add({A::DatenExportieren, A::DatenImportieren});
    m_toolBar->addSeparator();
    add({A::Abnehmer, A::Herkunft, A::PersoenlicheDaten});
    m_toolBar->addSeparator();
    add({A::Farborakel, A::Testverpaarungen, A::Verpaarungsuebersicht, A::Inzucht});
    m_toolBar->addSeparator();
    add({A::Fremdzuchtiere, A::Notfalltiere});
    m_toolBar->addSeparator();
    add({A::KaefigVerwaltung, A::Kalender, A::Diagramm});
    m_toolBar->addSeparator();
    add({A::Auftragsbuch, A::Quiekkasse});
    m_toolBar->addSeparator();
    add({A::DatenblattManager});
    // Same companion check as the menu, so Quiekbaum is only shown when its program was found.
    if (AppPaths::instance().pedigreeProgramPresent())
        add({A::Quiekbaum});
    m_toolBar->addSeparator();
    add({A::Beenden});
    // Docked at the top of the window.
    m_window.addToolBar(Qt::TopToolBarArea, m_toolBar);
}
