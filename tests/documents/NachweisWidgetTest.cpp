/*
 * Tests NachweisWidget, the pedigree certificate dialog, whose three designs each have a
 * NachweisPage in a stacked widget chosen by the design buttons. The fixture adds Zora with
 * ancestors to a data folder and answers message boxes. It can also pass a page factory that wraps
 * each real page in CountedNachweisPage, so tests read from loads which page was asked to show an
 * animal or reload its design, lines or pictures. The tests cover the stored design, first-show
 * loading, writing a missing parents row, zoom, each design's menu and the store it writes, the
 * design dialogs, and output failures.
 */
#include "AbsBaumConfDialog.h"
#include "AbstammDesign.h"
#include "AbstammZwoWidget.h"
#include "AhnenConfigDlg.h"
#include "AppPaths.h"
#include "CertificateData.h"
#include "ChartDialogs.h"
#include "DataFolderBuilder.h"
#include "DesignFiles.h"
#include "DialogButtons.h"
#include "ELTERN_.h"
#include "FileDialogs.h"
#include "LogoConfDialog.h"
#include "MessageBoxes.h"
#include "ModalAnswers.h"
#include "MonthDlg.h"
#include "NachweisWidget.h"
#include "ObjectDataStore.h"
#include "PreDateDlg.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "TestEnvironment.h"
#include "TitleBaumDlg.h"
#include "TitleRenderArea.h"
#include "TransDlg.h"
#include "WhenShown.h"
#include "WrittenTables.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A real page that notes every animal it is asked to load.
class CountedNachweisPage : public NachweisPage
{
public:
    // m_loads refers to the fixture's list, which lives longer than any dialog built inside a test
    // body.
    CountedNachweisPage(std::unique_ptr<NachweisPage> inner, QStringList &loads, int design)
        : m_inner(std::move(inner)), m_loads(loads), m_design(design)
    {
    }
    QWidget *widget() const override { return m_inner->widget(); }
    void onPopMe(std::function<void(const QPoint &)> pop) override { m_inner->onPopMe(std::move(pop)); }
    // Each load is noted as "design:key", then forwarded to the real page.
    void showAnimal(std::shared_ptr<const CertificateData> data) override
    {
        m_loads.append(QString::number(m_design) + QLatin1Char(':') + data->key());
        m_inner->showAnimal(std::move(data));
    }
    // Change and reload calls are noted as "design:changed", ":design", ":lines" or ":pictures",
    // so tests can tell which kind of refresh each page received.
    void animalChanged() override
    {
        m_loads.append(QString::number(m_design) + QStringLiteral(":changed"));
        m_inner->animalChanged();
    }
    void reloadDesign() override
    {
        m_loads.append(QString::number(m_design) + QStringLiteral(":design"));
        m_inner->reloadDesign();
    }
    void reloadAncestorLines() override
    {
        m_loads.append(QString::number(m_design) + QStringLiteral(":lines"));
        m_inner->reloadAncestorLines();
    }
    void reloadPictures() override
    {
        m_loads.append(QString::number(m_design) + QStringLiteral(":pictures"));
        m_inner->reloadPictures();
    }
    // The remaining calls are forwarded without being noted.
    QList<int> setBasisRow(int row, int value) override { return m_inner->setBasisRow(row, value); }
    void setPhoto(const QString &path) override { m_inner->setPhoto(path); }
    void setZoom(int level) override { m_inner->setZoom(level); }
    void scale(const QRect &visible) override { m_inner->scale(visible); }
    double zoom() const override { return m_inner->zoom(); }
    bool printPage() override { return m_inner->printPage(); }
    bool exportPdf() override { return m_inner->exportPdf(); }
    bool exportImage() override { return m_inner->exportImage(); }

private:
    std::unique_ptr<NachweisPage> m_inner;
    QStringList &m_loads;
    int m_design;
};

QStringList nachweisMenuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QMenu *nachweisSubMenu(const QMenu *menu, const QString &title)
{
    for (const QAction *action : menu->actions()) {
        // Only actions that carry a submenu are matched, so a plain entry of the same text is
        // skipped.
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QAction *nachweisAction(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        // Returns the first action whose text matches exactly, or nullptr.
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class NachweisWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            messages.append(request.title);
            return 0;
        });
        // The key is trimmed, and the loads entries and store lookups in the tests are compared
        // against this trimmed form.
        zora = herd.addStammtier(QStringLiteral("Zora"), QStringLiteral("weiblich")).trimmed();
        herd.addAncestors(zora, QStringLiteral("Ahne "), 2);
    }
    void TearDown() override
    {
        // Tests install a font hook, so it is cleared here to keep it from answering in the next
        // test.
        ChartDialogs::setFontHook({});
        herd.close();
    }

    NachweisPageFactory counted()
    {
        // The factory wraps the real page from makeNachweisPage; the design number tags every note
        // the page makes.
        return [this](int design, QWidget *parent, bool flag) -> std::unique_ptr<NachweisPage> {
            return std::make_unique<CountedNachweisPage>(makeNachweisPage(design, parent, flag), loads, design);
        };
    }

    // SettingId::DesignAbs holds the design the dialog opens on.
    static void storeDesign(int design) { ProgramSettings::instance().writeInt(SettingId::DesignAbs, design); }
    static int storedDesign() { return ProgramSettings::instance().readInt(SettingId::DesignAbs); }

    DataFolderBuilder herd;
    QString zora;
    QStringList loads;
    QStringList messages;
};

} // namespace

TEST_F(NachweisWidgetTest, TheStoredDesignOpensFirstAndTheChosenDesignIsStored)
{
    storeDesign(2);
    {
        NachweisWidget dialog(nullptr, zora, false, counted());
        EXPECT_EQ(dialog.windowTitle(), "Abstammungsnachweis");
        EXPECT_EQ(dialog.currentDesign(), 2);
        EXPECT_TRUE(dialog.designButtons()->button(2)->isChecked());
        EXPECT_EQ(dialog.findChild<QStackedWidget *>()->currentWidget(), dialog.scrollArea(2));
        // Only the page that is shown at opening loads the animal.
        EXPECT_EQ(loads, QStringList{"2:" + zora});

        dialog.designButtons()->button(0)->click();
        EXPECT_EQ(dialog.currentDesign(), 0);
        EXPECT_TRUE(dialog.designButtons()->button(0)->isChecked());
        EXPECT_FALSE(dialog.designButtons()->button(2)->isChecked());
        // Clicking a design button writes the setting at once, not when the dialog closes.
        EXPECT_EQ(storedDesign(), 0);
    }

    storeDesign(2);
    NachweisWidget dialog(nullptr, zora, false);
    ASSERT_NE(dialog.page(2), nullptr);
    // Without a factory, design III's page is the real AbstammDreiWidget.
    EXPECT_EQ(dialog.page(2)->widget()->metaObject()->className(), QByteArray("AbstammDreiWidget"));
    for (const int design : {0, 1, 2})
        EXPECT_TRUE(dialog.designButtons()->button(design)->isEnabled()) << design;
    EXPECT_EQ(dialog.currentDesign(), 2);
    EXPECT_TRUE(dialog.designButtons()->button(2)->isChecked());
}

TEST_F(NachweisWidgetTest, EachPageLoadsTheAnimalOnceWhenItIsFirstShown)
{
    storeDesign(0);
    NachweisWidget dialog(nullptr, zora, false, counted());
    EXPECT_EQ(loads, QStringList{"0:" + zora}) << "only the page shown loads";
    // Of the clicks 1, 0, 1, 2, 0, 2, only the first show of each page loads, so there are three
    // loads in all; the last click stores 2.
    for (const int design : {1, 0, 1, 2, 0, 2})
        dialog.designButtons()->button(design)->click();
    EXPECT_EQ(loads, (QStringList{"0:" + zora, "1:" + zora, "2:" + zora}));
    EXPECT_EQ(storedDesign(), 2);
}

TEST_F(NachweisWidgetTest, AYoungsMissingParentsRowIsWrittenOnceBeforeThePagesReadAndAStoreChangeReloadsOnce)
{
    const QString mia = herd.addStammtier(QStringLiteral("Mia"), QStringLiteral("weiblich")).trimmed();
    const QString max = herd.addStammtier(QStringLiteral("Max"), QStringLiteral("männlich")).trimmed();
    const QString litter = herd.addWurf(mia, max, QStringLiteral("01.05.2024")).trimmed();
    const QString young = herd.addJungtier(litter, QStringLiteral("1"), QStringLiteral("Krümel"),
                                           QStringLiteral("weiblich"));
    ObjectDataStore &store = ObjectDataStore::instance();
    // While the young animal has no parents row, the lookup gives the id tr("Nix").
    ASSERT_EQ(store.pedigree().getEltern(young).id, ObjectDataStore::tr("Nix")) << "the young has no parents row yet";

    // Pending change signals from building the folder are delivered first, so the counter starts
    // clean.
    QCoreApplication::processEvents(); // the fixture's own burst of writes
    QList<store::TableGroup> changed;
    const QMetaObject::Connection counting = QObject::connect(
        &store, &ObjectDataStore::recordsChanged, &store, [&changed](store::TableGroup group) { changed.append(group); });
    storeDesign(0);
    auto dialog = std::make_unique<NachweisWidget>(nullptr, young, false, counted());
    // The store signals after the burst of writes, so events must run before the count: opening
    // writes the missing parents row once, as one Ahnen change.
    QCoreApplication::processEvents(); // the store tells of a burst of writes afterwards
    EXPECT_EQ(changed, QList<store::TableGroup>{store::TableGroup::Ahnen}) << "the parents row, once";
    const ELTERN_ row = store.pedigree().getEltern(young);
    EXPECT_EQ(row.mother.trimmed(), mia);
    EXPECT_EQ(row.father.trimmed(), max);
    EXPECT_EQ(loads, QStringList{"0:" + young});

    // WrittenTables notes the files written while it exists. Showing every page, opening a second
    // dialog and loading the data of the young animal and of Zora must write none.
    auto written = std::make_unique<WrittenTables>();
    dialog->show();
    for (const int design : {1, 2, 0})
        dialog->designButtons()->button(design)->click();
    dialog.reset();
    dialog = std::make_unique<NachweisWidget>(nullptr, young, false, counted());
    CertificateData again;
    again.load(young);
    again.load(zora);
    EXPECT_EQ(written->files, QStringList()) << "showing and reading write nothing once the row is there";
    written.reset();
    QObject::disconnect(counting);

    loads.clear();
    dialog->show();
    dialog->designButtons()->button(1)->click();
    loads.clear();
    // By now pages 0 and 1 have been shown and page 2 has not; renaming the mother must reach only
    // the two shown pages.
    STAMMTIER_ mother = store.stock().getStammtier(mia);
    mother.name = QStringLiteral("Mia II");
    store.stock().modStammtier(mother, store.stock().getStammColor(mia, false));
    QCoreApplication::processEvents(); // the store tells its followers after the burst of writes
    EXPECT_EQ(loads, (QStringList{"0:changed", "1:changed"})) << "each shown page once, the other none";
    // damOf(0) is the slot the mother fills, and the dialog's data carries her new name.
    EXPECT_EQ(dialog->data().slot(CertificateData::damOf(0)).name, QStringLiteral("Mia II"));
    // Page II's widget reads the very object the dialog holds, not a copy.
    EXPECT_EQ(&dialog->data(), &static_cast<AbstammZwoWidget *>(dialog->page(1)->widget())->data())
        << "the pages show the dialog's one data object";
}

TEST_F(NachweisWidgetTest, TheZoomBoxScalesThePageAndTheFitButtonTogglesWithFullSize)
{
    NachweisWidget dialog(nullptr, zora, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QComboBox *box = dialog.zoomBox();
    ASSERT_EQ(box->count(), 8);
    EXPECT_EQ(box->currentText(), "100%");
    // Index 5 is "50%", which sets the shown page's zoom to 0.5.
    box->setCurrentIndex(5);
    emit box->activated(5);
    EXPECT_EQ(box->currentText(), "50%");
    EXPECT_DOUBLE_EQ(dialog.page(0)->zoom(), 0.5);

    // From a zoom below full size the button goes back to 100 %, then fits.
    dialog.fitButton()->click();
    EXPECT_DOUBLE_EQ(dialog.page(0)->zoom(), 1.0);
    dialog.fitButton()->click();
    const double fit = dialog.page(0)->zoom();
    EXPECT_GT(fit, 0.0);
    EXPECT_LT(fit, 1.0) << "the landscape page is larger than the view";
    EXPECT_EQ(box->currentText(), "50%") << "the toggle leaves the box";

    // Design II has a zoom of its own.
    dialog.designButtons()->button(1)->click();
    EXPECT_DOUBLE_EQ(dialog.page(1)->zoom(), 1.0);
    emit box->activated(7);
    EXPECT_DOUBLE_EQ(dialog.page(1)->zoom(), 0.3);
    EXPECT_DOUBLE_EQ(dialog.page(0)->zoom(), fit);
}

TEST_F(NachweisWidgetTest, EachDesignMenuListsItsEntriesInOrder)
{
    NachweisWidget dialog(nullptr, zora, false, counted());
    // The basis rows are the same in every design except row four, which names the breed and
    // colour row differently.
    const QStringList basis = {" Name", " Breeding name", " Date of birth", " Sex"};
    const QStringList basisEnd = {" Weight at separation *", " Date of sale", " Weight at birth", " Size of litter *",
                                  " Breeding number", " Bemerkung"};
    struct Case
    {
        int design;
        QStringList entries;
        QString row4;
    };
    const Case cases[] = {
        {0,
         {"Titelzeile bearbeiten", "-", "Basis-Daten", "Basis Schriftart", "-", "Ahnen-Daten", "Stammbaum-Design",
          "Geschlecht anzeigen", "Stammbaum Basistier ausblenden", "Unbekannte Ahnen ausblenden", "Datumsergänzungen",
          "Datumsformat", "-", "Züchterdaten-Design", "Züchterdaten ausblenden", "Unterschrift ausblenden", "-",
          "Logo/Bild ausblenden", "Logo/Bild auswählen", "-", "Hintergrund/Hintergrundbild"},
         "Rasse/Farbe/Gencode"},
        {1,
         {"Titelzeile bearbeiten", "-", "Basis-Daten", "Basis Schriftart", "-", "Ahnen-Daten", "Stammbaum-Design",
          "Datumsergänzungen", "Datumsformat", "-", "Züchterdaten-Design", "Züchterdaten ausblenden", "-",
          "Photo/Logo/Grafik-Bereiche konfigurieren", "Logo/Bild Bereich A...ausblenden",
          "Logo/Bild Bereich B...ausblenden", "-", "Hintergrund/Hintergrundbild"},
         "Rasse/Farbe/Gencode"},
        {2,
         {"Titelzeile bearbeiten", "-", "Basis-Daten", "Basis Schriftart", "-", "Ahnen-Daten", "Stammbaum-Design",
          "Unbekannte Ahnen ausblenden", "Stammbaumergänzungen ausblenden", "nur drei Generationen",
          "Stammbaum-Proportionen", "Datumsergänzungen", "Datumsformat", "-",
          "Photo/Logo/Grafik-Bereiche konfigurieren", "Logo/Bild ausblenden", "Unterschrift ausblenden", "-",
          "Hintergrund/Hintergrundbild"},
         "Rasse/Farbe"},
    };
    for (const Case &c : cases) {
        dialog.designButtons()->button(c.design)->click();
        QMenu *menu = dialog.designMenu(c.design);
        EXPECT_EQ(nachweisMenuTexts(menu), c.entries) << "design " << c.design;
        QMenu *rows = nachweisSubMenu(menu, "Basis-Daten");
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(nachweisMenuTexts(rows), basis + QStringList{c.row4} + basisEnd) << "design " << c.design;
        // designMenu returns the same menu on each call, so it is built once.
        EXPECT_EQ(dialog.designMenu(c.design), menu) << "built once";
    }
    // Row four's submenu offers four forms; choosing the last stores 3 in the row list, as the
    // base-data test shows.
    EXPECT_EQ(nachweisMenuTexts(nachweisSubMenu(dialog.designMenu(0), "Basis-Daten")->actions().at(4)->menu()),
              (QStringList{"nicht anzeigen", "Rasse + Farbe", "Rasse/Farbe", "Rasse/Farbe + Gencode"}));
    EXPECT_EQ(nachweisMenuTexts(nachweisSubMenu(dialog.designMenu(2), "Stammbaum-Proportionen")),
              (QStringList{"1:1:1:1", "0.9:1:1:1.1", "0.75:1:1:1.25"}));

    for (const char *ready : {"Titelzeile bearbeiten", "Geschlecht anzeigen", "Züchterdaten-Design",
                              "Hintergrund/Hintergrundbild", "Ahnen-Daten", "Stammbaum-Design"})
        EXPECT_TRUE(nachweisAction(dialog.designMenu(0), ready)->isEnabled()) << ready;
    EXPECT_TRUE(nachweisAction(dialog.designMenu(0), "Datumsformat")->isEnabled());
}

TEST_F(NachweisWidgetTest, ThePictureAreasLeaveSomethingToConfigureUnlessAllAreHidden)
{
    struct Case
    {
        int design;
        int hideA;
        int hideB;
        bool configurable;
    };
    // Design II stays configurable unless both areas are hidden. Design III depends only on
    // HidePhoto: hiding A alone disables configuration, and hiding B alone does not.
    const Case cases[] = {{1, 1, 1, false}, {1, 1, 0, true}, {1, 0, 1, true}, {1, 0, 0, true},
                          {2, 1, 0, false}, {2, 0, 1, true}};
    for (const Case &c : cases) {
        AbstammDesign &store = c.design == 1 ? AbstammDesign::design2() : AbstammDesign::design3();
        store.setInt(AbstammDesign::HidePhoto, c.hideA);
        store.setInt(AbstammDesign::HideLogoB, c.hideB);
        // logoAreasConfigurable is static and takes the store, so it can be checked without a
        // dialog.
        EXPECT_EQ(NachweisWidget::logoAreasConfigurable(c.design, store), c.configurable)
            << c.design << ' ' << c.hideA << c.hideB;
    }

    // With both areas of design II hidden before the dialog is built, the configure entry is
    // disabled and both switches are checked.
    AbstammDesign::design2().setInt(AbstammDesign::HidePhoto, 1);
    AbstammDesign::design2().setInt(AbstammDesign::HideLogoB, 1);
    NachweisWidget dialog(nullptr, zora, false);
    dialog.designButtons()->button(1)->click();
    QMenu *menu = dialog.designMenu(1);
    EXPECT_FALSE(nachweisAction(menu, "Photo/Logo/Grafik-Bereiche konfigurieren")->isEnabled());
    EXPECT_TRUE(nachweisAction(menu, "Logo/Bild Bereich A...ausblenden")->isChecked());
    EXPECT_TRUE(nachweisAction(menu, "Logo/Bild Bereich B...ausblenden")->isChecked());
}

TEST_F(NachweisWidgetTest, ASwitchWritesOnlyTheShownDesignsStore)
{
    NachweisWidget dialog(nullptr, zora, false, counted());
    dialog.designButtons()->button(2)->click();
    QAction *signature = nachweisAction(dialog.designMenu(2), "Unterschrift ausblenden");
    ASSERT_FALSE(signature->isChecked());
    signature->trigger();
    EXPECT_EQ(AbstammDesign::design3().intValue(AbstammDesign::HideSignature), 1);
    EXPECT_EQ(AbstammDesign::design1().intValue(AbstammDesign::HideSignature), 0);
    for (AbstammDesign *store : {&AbstammDesign::design1(), &AbstammDesign::design2(), &AbstammDesign::design3()})
        store->sync();
    // After all three stores are synced only design III's file exists, so the unchanged stores
    // write none.
    EXPECT_EQ(designfiles::names().filter("rurozededo"), QStringList{"rurozededo_vo3.ini"});

    QMenu *menu = dialog.designMenu(2);
    nachweisAction(menu, "nur drei Generationen")->trigger();
    nachweisAction(nachweisSubMenu(menu, "Stammbaum-Proportionen"), "0.75:1:1:1.25")->trigger();
    // "nur drei Generationen" writes 1 at key 162, and the third proportion writes its index 2 at
    // key 173. Each of the three switches asks page III to reload its design.
    EXPECT_EQ(AbstammDesign::design3().intValue(162), 1);
    EXPECT_EQ(AbstammDesign::design3().intValue(173), 2);
    EXPECT_EQ(loads.filter("design"), (QStringList{"2:design", "2:design", "2:design"})) << "each repaints page III";

    // Design I's menu shows design I's own value.
    dialog.designButtons()->button(0)->click();
    // Each menu shows the value of its own design's store.
    EXPECT_FALSE(nachweisAction(dialog.designMenu(0), "Unterschrift ausblenden")->isChecked());
    EXPECT_TRUE(nachweisAction(dialog.designMenu(2), "Unterschrift ausblenden")->isChecked());
}

TEST_F(NachweisWidgetTest, TheBaseDataRowsStoreTheWholeRowList)
{
    NachweisWidget dialog(nullptr, zora, false);
    QMenu *rows = nachweisSubMenu(dialog.designMenu(0), "Basis-Daten");
    ASSERT_NE(rows, nullptr);
    QAction *sex = nachweisAction(rows, " Sex");
    QAction *remark = nachweisAction(rows, " Bemerkung");
    EXPECT_TRUE(sex->isChecked());
    // Row 3 (Sex) starts on, and row 10 (Bemerkung) starts off.
    EXPECT_FALSE(remark->isChecked()) << "row 10 is off by default";
    sex->trigger();
    remark->trigger();
    QAction *withGenes = nachweisAction(rows->actions().at(4)->menu(), "Rasse/Farbe + Gencode");
    EXPECT_FALSE(withGenes->isChecked());
    withGenes->trigger();
    const QList<int> stored = AbstammDesign::design1().intList(AbstammDesign::BasisRows);
    ASSERT_GE(stored.size(), 11);
    // After the three triggers the whole list is stored, not only the rows that changed: row 3 off
    // is 0, row 4's last form is 3, and row 10 is now 1. Design II's list stays as it was.
    EXPECT_EQ(stored.mid(0, 11), (QList<int>{1, 1, 1, 0, 3, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(AbstammDesign::design2().stringValue(AbstammDesign::BasisRows), "1$1$1$1$1$1$1$1$1$1$0$1$1");

    // Calling designMenu again updates the check marks from the store.
    dialog.designMenu(0);
    EXPECT_FALSE(sex->isChecked());
    EXPECT_TRUE(withGenes->isChecked());
}

TEST_F(NachweisWidgetTest, TheFontIsStoredOnlyWhenChosen)
{
    NachweisWidget dialog(nullptr, zora, false);
    QAction *font = nachweisAction(dialog.designMenu(0), "Basis Schriftart");
    const QString before = AbstammDesign::design1().stringValue(AbstammDesign::DataFont);
    QFont offered;
    // The hook sees the font offered, the design's own Arial 8, and returning nullopt cancels the
    // choice, so nothing is stored.
    ChartDialogs::setFontHook([&](const QFont &initial) -> std::optional<QFont> {
        offered = initial;
        return std::nullopt;
    });
    font->trigger();
    EXPECT_EQ(offered.family(), "Arial");
    EXPECT_EQ(offered.pointSize(), 8);
    EXPECT_EQ(AbstammDesign::design1().stringValue(AbstammDesign::DataFont), before) << "cancelled";

    ChartDialogs::setFontHook([](const QFont &) -> std::optional<QFont> { return QFont("Courier", 12); });
    font->trigger();
    // The font is stored as '#'-separated fields, with family and point size first.
    EXPECT_EQ(AbstammDesign::design1().stringValue(AbstammDesign::DataFont).section('#', 0, 1), "Courier#12");
}

TEST_F(NachweisWidgetTest, ThePictureChoiceStartsInThePictureFolderWhenTheLastFolderIsGone)
{
    // A last folder that no longer exists makes the choice start in pixDir; an existing one is
    // used as it is.
    ProgramSettings::instance().writeString(SettingId::ZuppelPics, testenv::home() + "/gone");
    QStringList folders;
    FileDialogs::setHook([&](const FileRequest &request) {
        folders.append(request.directory);
        EXPECT_EQ(request.caption, "Wählen Sie das zu ladende Bild/Logo...");
        // The file filter of this choice lists three picture formats, fewer than the cover
        // dialog's.
        EXPECT_EQ(request.filter, "Bildformate (*.jpg;*.bmp;*.png)");
        return QString();
    });
    NachweisWidget dialog(nullptr, zora, false);
    QAction *choose = nachweisAction(dialog.designMenu(0), "Logo/Bild auswählen");
    choose->trigger();
    ProgramSettings::instance().writeString(SettingId::ZuppelPics, testenv::home());
    choose->trigger();
    EXPECT_EQ(folders, (QStringList{AppPaths::instance().pixDir(), testenv::home()}));

    AbstammDesign::design1().setInt(AbstammDesign::HidePhoto, 1);
    // Hiding design I's photo disables the choice, and the next designMenu call shows it disabled.
    EXPECT_FALSE(nachweisAction(dialog.designMenu(0), "Logo/Bild auswählen")->isEnabled());
}

// The pages tell of an output that failed; the dialog only starts it.
TEST_F(NachweisWidgetTest, APdfOrPictureThatCannotBeWrittenIsReported)
{
    // The answer points into folders that do not exist, so writing the PDF or picture fails.
    FileDialogs::setHook([](const FileRequest &) { return testenv::home() + "/no/such/folder/page.png"; });
    NachweisWidget dialog(nullptr, zora, false);
    for (const int design : {0, 1}) {
        dialog.designButtons()->button(design)->click();
        messages.clear();
        dialog.pdfMe();
        dialog.pixMe();
        EXPECT_EQ(messages, (QStringList{"Fehler", "Fehler"})) << "design " << design;
    }
}

TEST_F(NachweisWidgetTest, TheDateDialogsWriteTheShownDesignOnlyWhenAccepted)
{
    NachweisWidget dialog(nullptr, zora, false);
    dialog.designButtons()->button(1)->click();
    QMenu *menu = dialog.designMenu(1);

    // whenShown answers the next dialog of the given type when it is shown; a rejected format
    // leaves the stored "dd.MM.CCYY".
    whenShown<MonthDlg>([](MonthDlg *format) {
        format->findChild<QComboBox *>()->setEditText(QStringLiteral("CCYY-MM-dd"));
        format->reject();
    });
    nachweisAction(menu, "Datumsformat")->trigger();
    EXPECT_EQ(AbstammDesign::design2().stringValue(AbstammDesign::DateFormat), "dd.MM.CCYY") << "cancelled";
    whenShown<MonthDlg>([](MonthDlg *format) {
        format->findChild<QComboBox *>()->setEditText(QStringLiteral("CCYY-MM-dd"));
        format->ok_pressed();
    });
    nachweisAction(menu, "Datumsformat")->trigger();
    // OK writes the new format to design II only.
    EXPECT_EQ(AbstammDesign::design2().stringValue(AbstammDesign::DateFormat), "CCYY-MM-dd");

    QString offered;
    whenShown<PreDateDlg>([&](PreDateDlg *prefixes) {
        offered = prefixes->birthPrefix();
        prefixes->findChildren<QLineEdit *>().at(0)->setText(QStringLiteral("*"));
        prefixes->reject();
    });
    nachweisAction(menu, "Datumsergänzungen")->trigger();
    // The prefix dialog offers the stored birth prefix, "geb.".
    EXPECT_EQ(offered, "geb.");
    EXPECT_EQ(AbstammDesign::design2().stringValue(AbstammDesign::BirthPrefix), "geb.") << "cancelled";
    whenShown<PreDateDlg>([](PreDateDlg *prefixes) {
        prefixes->findChildren<QLineEdit *>().at(0)->setText(QStringLiteral("*"));
        prefixes->ok_pressed();
    });
    nachweisAction(menu, "Datumsergänzungen")->trigger();
    EXPECT_EQ(AbstammDesign::design2().stringValue(AbstammDesign::BirthPrefix), "*");
    EXPECT_EQ(AbstammDesign::design1().stringValue(AbstammDesign::BirthPrefix), "geb.");
    EXPECT_EQ(AbstammDesign::design1().stringValue(AbstammDesign::DateFormat), "dd.MM.CCYY");
}

TEST_F(NachweisWidgetTest, ARightClickOnThePageAndTheMenuButtonOpenTheShownDesignsMenu)
{
    NachweisWidget dialog(nullptr, zora, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.designButtons()->button(1)->click();
    // A right click on page II opens design II's menu, while design I's menu stays hidden.
    QTest::mouseClick(dialog.page(1)->widget(), Qt::RightButton, {}, QPoint(50, 50));
    QMenu *menu = dialog.designMenu(1);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    EXPECT_FALSE(dialog.designMenu(0)->isVisible());

    QPushButton *button = nullptr;
    // The design menu button is found by its tooltip; if several match, the last one is kept.
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->toolTip() == "Menü mit allen Gestaltungs-/Designfunktionen")
            button = candidate;
    }
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

TEST_F(NachweisWidgetTest, TakingOverTheCaptionsRefreshesEveryPage)
{
    NachweisWidget dialog(nullptr, zora, false, counted());
    whenShown<TransDlg>([](TransDlg *captions) { captions->reject(); });
    dialog.transMe();
    // A rejected caption dialog reloads nothing.
    EXPECT_EQ(loads.filter("design"), QStringList()) << "escaped";
    whenShown<TransDlg>([](TransDlg *captions) { captions->ok_pressed(); });
    dialog.transMe();
    // Taking over the captions reloads the design of all three pages, including those not yet
    // shown.
    EXPECT_EQ(loads.filter("design"), (QStringList{"0:design", "1:design", "2:design"}));
}

TEST_F(NachweisWidgetTest, TheAncestorRowAndBoxStyleEntriesEditTheShownDesign)
{
    storeDesign(1);
    NachweisWidget dialog(nullptr, zora, false, counted());
    QMenu *menu = dialog.designMenu(1);
    ASSERT_TRUE(nachweisAction(menu, "Ahnen-Daten")->isEnabled());
    ASSERT_TRUE(nachweisAction(menu, "Stammbaum-Design")->isEnabled());
    loads.clear();

    whenShown<AhnenConfigDlg>([](AhnenConfigDlg *rows) { rows->reject(); });
    nachweisAction(menu, "Ahnen-Daten")->trigger();
    // A rejected row dialog leaves page II untouched.
    EXPECT_EQ(loads, QStringList()) << "closed";
    whenShown<AhnenConfigDlg>([](AhnenConfigDlg *rows) {
        rows->rowBox(0)->setCurrentIndex(6);
        rows->ok_pressed();
    });
    nachweisAction(menu, "Ahnen-Daten")->trigger();
    // An accepted row dialog reloads only page II's ancestor lines and stores code 6 as its first
    // ancestor row.
    EXPECT_EQ(loads, QStringList{"1:lines"});
    EXPECT_EQ(AbstammDesign::design2().intList(AbstammDesign::AncestorRows).value(0), 6);

    whenShown<AbsBaumConfDialog>([](AbsBaumConfDialog *styles) {
        EXPECT_EQ(styles->tabs()->tabText(0), "Verwandschaftsgrad");
        styles->ok_pressed();
    });
    nachweisAction(menu, "Stammbaum-Design")->trigger();
    // The accepted style dialog reloads page II's design and writes only design II's file.
    EXPECT_EQ(loads, (QStringList{"1:lines", "1:design"}));
    EXPECT_EQ(designfiles::names().filter("rurozededo"), QStringList{"rurozededo_vo2.ini"});
}

TEST_F(NachweisWidgetTest, EachDesignDialogOpensForTheShownDesignAndOnlyAnAcceptedOneRefreshesThePage)
{
    struct Case
    {
        int design;
        const char *entry;
        const char *dialog;
        // Every accepted dialog here refreshes the design, except LogoConfDialog, which reloads
        // the pictures.
        QString refresh; // what the page was asked after the dialog was accepted
    };
    const Case cases[] = {
        {1, "Titelzeile bearbeiten", "TitleBaumDlg", "1:design"},
        {0, "Züchterdaten-Design", "ZuchterConfDialog", "0:design"},
        {0, "Geschlecht anzeigen", "SexAbsDialog", "0:design"},
        {2, "Photo/Logo/Grafik-Bereiche konfigurieren", "LogoConfDialog", "2:pictures"},
        {1, "Hintergrund/Hintergrundbild", "BackgroundAttrDlg", "1:design"},
    };
    NachweisWidget dialog(nullptr, zora, false, counted());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        dialog.designButtons()->button(c.design)->click();
        for (const bool accept : {false, true}) {
            loads.clear();
            ModalAnswers answers;
            // An answer typed as QDialog takes whatever dialog opens next, so the class name is
            // checked explicitly.
            answers.then<QDialog>([&](QDialog *shown) {
                EXPECT_EQ(QByteArray(shown->metaObject()->className()), QByteArray(c.dialog));
                if (auto *title = qobject_cast<TitleBaumDlg *>(shown)) {
                    // In design II the title dialog's preview bar is 500 wide.
                    EXPECT_EQ(title->preview()->barWidth(), 500) << "design II's title";
                }
                if (auto *logos = qobject_cast<LogoConfDialog *>(shown)) {
                    EXPECT_FALSE(logos->hasAreaB()) << "design III has area A only";
                }
                // A DialogButtons that is a direct child is preferred, so a nested one is used
                // only when the dialog has none of its own.
                auto *buttons = shown->findChild<DialogButtons *>(QString(), Qt::FindDirectChildrenOnly);
                if (!buttons)
                    buttons = shown->findChild<DialogButtons *>();
                (accept ? buttons->ok() : buttons->cancel())->click();
            });
            nachweisAction(dialog.designMenu(c.design), QString::fromUtf8(c.entry))->trigger();
            EXPECT_TRUE(answers.allUsed());
            // A cancelled dialog must leave no refresh; an accepted one must leave exactly the
            // expected one.
            EXPECT_EQ(loads, accept ? QStringList{c.refresh} : QStringList()) << accept;
        }
    }
}
