#pragma once

#include "AnimalListHooks.h"
#include "AnimalPage.h"
#include "BaseDataChecks.h"
#include "MainAction.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class AnimalCommands;
class ControlUnit;
class DatabaseCommands;
class DeleteCommands;
class ExitCommands;
class InfoCommands;
class MainMenus;
class QAction;
class QToolBar;
class MasterTool;
class MausData;
class MausList;
class PaarWurfWidget;
class PhotoWidget;
class TrophyWidget;
class BloodWidget;
class ConditionWidget;
class Derivation;
class QDockWidget;
class QStackedWidget;
class ReportCommands;
class SalesCommands;
class SearchCommands;
class StatisticsCommands;
class ToolCommands;

// The program's one top-level working window: the animal list on the left, the
// view switcher on the right and the stack of the seven animal pages between.
// It keeps the page stack and its protocol and builds the menus; what a menu
// entry does lives in a command object of its subsystem, the slot forwards.
class MausMain : public QMainWindow
{
    Q_OBJECT

public:
    static inline const QString ProductName = QStringLiteral("Squeakbook II");
    static constexpr int PageCount = 7;
    enum Page { BaseData, Condition, Pedigree, Photos, Litters, Relatives, Trophies };

    MausMain(int desktopWidth, int desktopHeight, QWidget *parent = nullptr);
    ~MausMain() override;

    // Shows the window W x H centred when the desktop is more than 50 pixels
    // larger both ways, else maximised.
    void placeOnScreen(const QSize &stored);
    // "Squeakbook II" without a current animal, "Squeakbook II **Name**" with one.
    static QString windowTitleFor(const QString &animalName);

    // A subsystem's page takes the place of the empty page of its view; its
    // view button is enabled from then on.
    void installPage(int view, QWidget *page, AnimalPage operations);
    void setBaseDataChecks(BaseDataChecks checks) { m_baseData = std::move(checks); }
    void setAnimalListHooks(AnimalListHooks hooks);

    QAction *action(MainAction which) const;
    QToolBar *toolBar() const;
    // Asks the base-data page, then every other page that holds input, about
    // unsaved input before another animal is shown; true when the user keeps it.
    bool keepsUnsavedEdits() const;
    // Asks every other page that holds input, before the program ends or another
    // animal is shown; false: the input stays.
    bool pagesLetGo() const;

    ControlUnit &control() const { return *m_control; }
    MasterTool *masterTool() const { return m_masterTool; }
    QStackedWidget *pageStack() const { return m_stack; }
    QDockWidget *animalListDock() const;
    MausList *animalList() const { return m_list; }
    MausData *baseDataPage() const; // null once another page took its place
    SearchCommands &searchCommands() const { return *m_search; }
    PaarWurfWidget *littersPage() const; // null once another page took its place
    Derivation *pedigreePage() const;
    BloodWidget *relativesPage() const;
    PhotoWidget *photosPage() const;
    TrophyWidget *trophiesPage() const;
    ConditionWidget *conditionPage() const;

    // The page protocol.
    void loadCurrentView();
    // False when the user keeps unsaved edits of the base data: nothing changed.
    bool openInCurrentView(const QString &key);
    void resetAllViews();
    void setViewsEnabled(bool enabled);
    bool viewsEnabled() const;
    // Marks the view's button and shows its page.
    void showView(int view);
    // "Squeakbook II **Name**" for the store's current animal.
    void showCurrentAnimalTitle();

public slots:
    // The orderly end; false when the program stays open.
    bool exitus();
    // The end asked for from outside (a signal): the same steps without any question.
    void endWithoutQuestions();
    // The end asked for by the session manager; false when the user keeps the program open.
    bool endForSession(bool mayAsk);
    void delIntro();
    void changeMasterView(int view);
    void openMausFromDialog(const QString &key);
    void openMausAndTab(const QString &key, const QString &litterId, int page);
    void multipleOpenFromBlood(const QString &key, const QString &secondKey, uint kind);
    void openPhotoGallery();
    void openKunden(const QString &id);
    void reloadTierByMDWCancel(const QString &id, bool isNew);

    // Adding, opening and reloading animals.
    void openExLoverAndWurf(const QString &id, const QString &litterId);
    void reloadKundenByMDW(const QString &id, uint mode);
    void hideList();
    // A new stock animal through the new-animal dialog.
    void addNewData();
    // The new-animal dialog prefilled from the young; when it stores the animal, the young is taken into the stock.
    void addNewTierFromLitter(const QString &young);
    // A new stock animal through the entry wizard.
    void addNewDataWizard();

    // Deleting animals: the list's context row, the current animal, one chosen by name.
    void deleteKunden(const QString &id);
    void deleteKunden();
    void deleteMausDlg();

    // Backup and maintenance.
    void backup();
    void restore();
    void restore98();
    void automaticBackup();
    void optimizeDB();

    // Windows of the menus.
    void setOptions();
    void modules();
    void allNames();
    void doBreedColor();
    void doGenes();
    // The user's wording of the certificate captions.
    void doTranslate();
    void myVer();
    void herkunft();
    // The manager of the foreign-bred animals; one of them opened in its entry dialog.
    void fremdzuchttiere();
    bool openFremdtier(const QString &key);
    // The manager of the guest and emergency animals.
    void notfalltiere();
    void globalAdressen();
    void andereAdressen();
    void doTheAuftrag();
    // The buyer directory; an animal chosen there becomes the current one.
    void abnehmerVer();
    // The sales contract.
    void vertragsText();
    // The export manager for the current stock animal.
    void rmExport();
    // The cover sheet for the current stock animal.
    void deckBlatt();
    // The stable cards of the stock animals.
    void stallkarten();
    // The import manager for a chosen exchange file; the imported animal becomes the current one.
    void rmImport();
    void doTransform();
    void openDiagramm();
    void stammbaumDeLuxe();
    // The colour predictor, run modally.
    void calcTheSpeck();
    // The inbreeding dialog; a stock animal chosen there becomes the current one.
    void inzest();
    // The breeding-date calculator in free mode.
    void deckDates();
    // The manager of the breeding groups; a member animal chosen there becomes the current one.
    void zline();
    // The overview of successful pairs; the animal it names is opened.
    void paare();
    // A trial pairing of two animals; the stock animal it names is opened.
    void testpaare();
    // The vets directory.
    void aerzte();
    // The cage overview and the cleaning reminder.
    void beckenOverview();
    void rememberMe();
    // The month calendar; a cage, an animal or a litter chosen there is opened.
    void kalender();
    // The diary of the current stock animal; a litter, page or animal chosen there is opened.
    void diary();
    // The notebook, a window of its own that stays for the whole run.
    void notizen();
    // The cash book, a window of its own that stays for the whole run.
    void openKasse();
    // The pedigree menu: its entry's data names the pedigree page's view.
    void stammbaumSelect(QAction *action);
    // The printable pedigree sheet and the HTML pedigree of the current animal.
    void printPedigreeSheet();
    void htmlStammbaum();

    // Searching animals.
    void search();
    void allLinksFor();
    void extendedSearchFromMLW(const QString &text, int restriction, int criterion, int target);

    // Statistics for the chart window; the kind travels as the action's data.
    void statisticsOfStamm(QAction *action);
    void statisticsOfJung(QAction *action);
    void statisticsOfStammThisArt(int n);
    void statisticsOfJungThisArt(int n);

    // The data-sheet manager and the data-sheet menu, whose entry's data names the sheet.
    void rausgabe();
    // An output by its code; code 10 is the current stock animal's certificate of descent.
    void rausgabe(int outputCode);
    void ausgabeDatenblatter(QAction *action);
    // The current stock animal's data sheet (0) or its matings and litters (1).
    void ausgabeStamm(QAction *action);
    // The certificate of descent of the current stock animal.
    void abstammungsnachweis();

    // Information boxes.
    void helpMe();
    void infoStatus();
    void infotainment();
    void about();
    void thanksTo();
    void hints();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createCommands();
    void createDocks();
    void createPageStack();
    void followCurrentAnimal();
    void installBaseDataPage();
    void installLittersPage();
    void installPedigreePages();
    void installAnimalPages();
    void installConditionPage();
    void remindCleaning();
    void reopenLastAnimal();
    void applyStoredSize();
    bool baseDataHasAnimal(bool loaded) const;

    int m_desktopWidth;
    int m_desktopHeight;
    ControlUnit *m_control = nullptr;
    MausList *m_list = nullptr;
    QPointer<MausData> m_baseDataPage;
    QPointer<PaarWurfWidget> m_littersPage;
    QPointer<Derivation> m_pedigreePage;
    QPointer<BloodWidget> m_relativesPage;
    QPointer<PhotoWidget> m_photosPage;
    QPointer<TrophyWidget> m_trophiesPage;
    QPointer<ConditionWidget> m_conditionPage;
    MasterTool *m_masterTool = nullptr;
    QStackedWidget *m_stack = nullptr;
    QList<AnimalPage> m_pages;
    BaseDataChecks m_baseData;
    AnimalListHooks m_listHooks;
    std::unique_ptr<MainMenus> m_menus;
    std::unique_ptr<AnimalCommands> m_animals;
    std::unique_ptr<DeleteCommands> m_deletion;
    std::unique_ptr<DatabaseCommands> m_database;
    std::unique_ptr<ToolCommands> m_tools;
    std::unique_ptr<StatisticsCommands> m_statistics;
    std::unique_ptr<SearchCommands> m_search;
    std::unique_ptr<SalesCommands> m_sales;
    std::unique_ptr<InfoCommands> m_info;
    std::unique_ptr<ReportCommands> m_reports;
    std::unique_ptr<ExitCommands> m_exit;
};
