/*
 * Tests taking young into the stock from the litter tree on a PaarWurfWidget page, and the menu
 * entries for sale, export and sheets. loadFor builds and shows a new page each time. Because the
 * store reports changes on the next event-loop turn, tests call storeTells before reading a row
 * back, and the row then reflects what was stored. The sale, export and sheet entries are enabled
 * only while their YoungSales, YoungExport or LitterSheets hook is installed, so tests install and
 * close those hooks around their checks. Message boxes are recorded in m_shown, and m_answers or a
 * hook supplies the replies.
 */
#include "LitterFixture.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "Litter.h"
#include "LitterSheets.h"
#include "PaarWurfWidget.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "YoungExport.h"
#include "YoungSales.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>

#include <memory>

namespace {

class LitterTakeOverTest : public LitterTest
{
protected:
    // The tree on its page, shown: the page reads the store after a change.
    void loadFor(const QString &animal)
    {
        ASSERT_TRUE(store().stock().loadCurrentStammtier(animal));
        // Assigning a new page destroys the previous one, so rows taken from an earlier page must
        // not be used after a reload.
        m_page = std::make_unique<PaarWurfWidget>();
        m_page->loadAnimal(animal);
        m_page->show();
    }
    // Valid only after loadFor has created the page.
    Litter &tree() { return *m_page->litter(); }
    // The store tells its changes on the event loop's next turn; the page reads the store then.
    static void storeTells() { QCoreApplication::processEvents(); }
    QStandardItemModel &model() { return *tree().model(); }
    // Searches depth first and returns the first match. Top-level rows are never returned, so a
    // litter row whose key equals the searched key does not match.
    QModelIndex youngRow(const QString &key, const QModelIndex &parent = QModelIndex())
    {
        for (int row = 0; row < model().rowCount(parent); ++row) {
            const QModelIndex index = model().index(row, 0, parent);
            if (index.siblingAtColumn(Litter::RealIdColumn).data().toString() == key && parent.isValid())
                return index;
            if (const QModelIndex below = youngRow(key, index); below.isValid())
                return below;
        }
        return {};
    }
    QStringList shownTitles() const
    {
        QStringList titles;
        for (const MessageRequest &request : m_shown)
            titles.append(request.title);
        return titles;
    }
    QString cell(const QModelIndex &row, int column) { return row.siblingAtColumn(column).data().toString(); }
    // Opens the context menu on the row, as the user would before choosing an entry.
    void menuOn(const QModelIndex &row)
    {
        tree().view()->setCurrentIndex(row);
        tree().popTheContextMenu(QPoint(1, 1));
        tree().contextMenu()->hide();
    }
    // A young needs a breed and colour before it can be taken into the stock; without them the
    // take-over is refused.
    void colour(const QString &young)
    {
        COLOR_ c;
        c.rasse = QStringLiteral("Glatthaar");
        c.farbe = QStringLiteral("schwarz");
        store().litters().addJungtierColor(young, c);
    }
    // The key is the litter key plus "j" and the number, so litter L and number 3 give "Lj3"; the
    // young is female and coloured, so only its name decides the take-over.
    QString namedYoung(const QString &litter, int number, const QString &name)
    {
        JUNGTIER_ young;
        young.wid = litter;
        young.tid = litter + QStringLiteral("j") + QString::number(number);
        young.name = name;
        young.sex = QStringLiteral("weiblich");
        store().litters().addJungtier(young);
        colour(young.tid);
        return young.tid;
    }

    std::unique_ptr<PaarWurfWidget> m_page;
};

} // namespace

TEST_F(LitterTakeOverTest, AnAutomaticTakeOverMakesAStockAnimalOfTheYoung)
{
    buildHerd();
    const QString young = namedYoung(m_early, 3, QStringLiteral("anna"));
    // A remark stored under the young's key plus "E" is expected afterwards under the new stock
    // key plus "E".
    store().husbandry().setBemerkung2(young + QStringLiteral("E"), QStringLiteral("Knick im Ohr"));
    loadFor(m_bella);
    QSignalSpy added(&tree(), &Litter::updateToolbarFromLitter);
    const QModelIndex row = youngRow(young);
    ASSERT_TRUE(row.isValid());
    menuOn(row);
    tree().setAutoNew();

    EXPECT_TRUE(m_shown.isEmpty());
    // The signal carries the new stock key and 0.
    ASSERT_EQ(added.count(), 1) << "the animal list adds the new animal";
    const QString stock = added.at(0).at(0).toString();
    EXPECT_EQ(added.at(0).at(1).toUInt(), 0u);
    storeTells();
    // Re-read after storeTells, since the page refreshes the row only when the store reports the
    // change.
    EXPECT_EQ(cell(youngRow(young), Litter::CodeColumn), "5");
    EXPECT_EQ(cell(youngRow(young), Litter::StockIdColumn), stock);
    // The stored name starts with a capital, so "anna" becomes "Anna".
    EXPECT_EQ(cell(youngRow(young), Litter::NameColumn), "Anna");
    const QString origin = store().addresses().getHerkunftIdByName(QStringLiteral("my breeding")).simplified();
    // dbfRows joins the chosen fields with "|"; the filter picks the new animal's row, and each
    // file gets exactly one.
    EXPECT_EQ(dbfRows("basis.dbf", {"ID", "NAME", "CLAN", "HERKUNFT", "STATUS", "WID", "BIRTH"}).filter("|Anna|"),
              QStringList{stock + "|Anna|my breeding|" + origin + "|0|" + young + "|2024-09-01"});
    EXPECT_EQ(dbfRows("geneal1.dbf", {"ID", "M", "V"}).filter(stock + "|"),
              QStringList{stock + "|" + m_bella + "|" + m_bruno});
    EXPECT_EQ(dbfRows("originanim.dbf", {"ID", "T_ID"}).filter("|" + stock), QStringList{origin + "|" + stock});
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "NAME", "SID"}).filter(young + "|"),
              QStringList{young + "|Anna|" + stock});
    EXPECT_EQ(store().husbandry().getBemerkung2(stock + QStringLiteral("E")), "Knick im Ohr");

    // A second young of the same name is refused.
    const QString twin = namedYoung(m_early, 4, QStringLiteral("anna"));
    loadFor(m_bella);
    menuOn(youngRow(twin));
    tree().setAutoNew();
    // A second young with the same name is refused with "Doppelt..." and keeps code 3.
    EXPECT_EQ(shownTitles(), QStringList{"Doppelt..."});
    EXPECT_EQ(cell(youngRow(twin), Litter::CodeColumn), "3");
}

TEST_F(LitterTakeOverTest, ANameStartingWithADigitOrMissingDataIsRefused)
{
    buildHerd();
    const QString digit = namedYoung(m_early, 3, QStringLiteral("3Anna"));
    const QString noColour = m_early + QStringLiteral("j2"); // the herd's young have no colour
    loadFor(m_bella);
    for (const QString &young : {digit, noColour}) {
        menuOn(youngRow(young));
        tree().setAutoNew();
        // Both refusals leave the row's code at 3.
        EXPECT_EQ(cell(youngRow(young), Litter::CodeColumn), "3");
    }
    EXPECT_EQ(shownTitles(), (QStringList{"Nein...", "Stammtier..."}));
    // The missing-data message names the young's number in bold.
    EXPECT_TRUE(m_shown[1].text.contains("<b>2</b>")) << m_shown[1].text.toStdString();
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the wait cursor is taken back";
}

TEST_F(LitterTakeOverTest, TheWholeLitterTakesTheAvailableAsksForReservedRefusesGivenAwayAndSkipsTheDead)
{
    buildHerd();
    for (int number = 1; number <= 11; ++number)
        colour(m_late + QStringLiteral("j") + QString::number(number));
    // Every reserved young is asked about; the hook's answer of 1 is the one that leaves a young
    // out, as the escaping test shows, so young 5 stays out of the stock.
    MessageBoxes::setHook([this](const MessageRequest &request) {
        m_shown.append(request);
        return request.text.contains(QLatin1String("Junges 5")) ? 1 : 0; // keeps the paid one
    });
    loadFor(m_bella);
    menuOn(model().index(1, 0)); // the litter row
    tree().setAllAutoNew();

    QStringList taken;
    for (int number = 1; number <= 11; ++number) {
        const QString key = m_late + QStringLiteral("j") + QString::number(number);
        // Young 3 is left out because buildHerd had already taken it into the stock.
        if (store().litters().getJungtier(key).sid.simplified().size() && number != 3)
            taken.append(QString::number(number));
    }
    // Taken over: 1, 2, 4 and 6.
    EXPECT_EQ(taken, (QStringList{"1", "2", "4", "6"}));
    EXPECT_EQ(shownTitles().count("Reserviert..."), 3);
    EXPECT_EQ(shownTitles().count("Abbruch..."), 4) << "in stock, two given away and one given away and lost";
    // Three reservation questions plus four cancellations make seven messages.
    EXPECT_EQ(shownTitles().size(), 7) << "the lost and the stillborn young are skipped silently";
    EXPECT_EQ(cell(youngRow(m_late + "j10"), Litter::StockIdColumn), "");
}

TEST_F(LitterTakeOverTest, NamesInTheQuestionsAreEscaped)
{
    buildHerd();
    const QString young = namedYoung(m_early, 3, QStringLiteral("<i>Lotte</i>"));
    reserve(young, 0, QStringLiteral("Meier"));
    loadFor(m_bella);
    // Answering 1 declines the take-over, so the young keeps no stock key.
    m_answers = {1};
    menuOn(youngRow(young));
    tree().setAutoNew();
    ASSERT_EQ(shownTitles(), QStringList{"Reserviert..."});
    EXPECT_TRUE(m_shown[0].text.contains("&lt;i&gt;Lotte&lt;/i&gt;")) << m_shown[0].text.toStdString();
    EXPECT_TRUE(store().litters().getJungtier(young).sid.simplified().isEmpty());
}

TEST_F(LitterTakeOverTest, TheSaleEntriesWaitForTheirDialogsAndTheRowShowsTheStore)
{
    buildHerd();
    loadFor(m_bella);
    const QModelIndex available = youngRow(m_late + "j1");
    // With both sale hooks closed, only the simple reservation is enabled.
    YoungSales::pay.close();
    YoungSales::giveAway.close();
    menuOn(available);
    auto entry = [this](const QString &text) {
        for (QAction *action : tree().menuActions()) {
            if (action->text() == text)
                return action;
        }
        return static_cast<QAction *>(nullptr);
    };
    EXPECT_TRUE(entry("Junges reservieren (einfach)")->isEnabled());
    EXPECT_FALSE(entry("Junges reservieren (plus)")->isEnabled());
    EXPECT_FALSE(entry("Junges abgeben")->isEnabled());

    int opened = 0;
    YoungSales::pay.install([&](QWidget *, const QString &key, bool withReservation) {
        ++opened;
        EXPECT_EQ(key, m_late + "j1");
        EXPECT_TRUE(withReservation);
        return YoungSales::Payment{true, YoungSales::Deposit, YoungSales::NotPaid, QStringLiteral("Meier")};
    });
    YoungSales::giveAway.install([&](QWidget *, const QString &, bool modify) {
        ++opened;
        return YoungSales::HandOver{true, modify};
    });
    menuOn(available);
    EXPECT_TRUE(entry("Junges reservieren (plus)")->isEnabled());
    // reservePlus opens the payment hook once with the young's key and withReservation true; the
    // give-away hook is never called.
    tree().reservePlus();
    storeTells();
    // The row still shows code 3 because the hook returned a payment but wrote nothing to the
    // store.
    EXPECT_EQ(cell(youngRow(m_late + "j1"), Litter::CodeColumn), "3") << "the row shows what is stored: the "
                                                                         "dialog stood in for stored nothing";
    YoungSales::pay.close();
    YoungSales::giveAway.close();
    EXPECT_EQ(opened, 1);
}

TEST_F(LitterTakeOverTest, TheExportEntryOpensTheExportManagerForTheYoungOnly)
{
    buildHerd();
    loadFor(m_bella);
    const QString key = m_late + "j1";
    const QModelIndex young = youngRow(key);
    ASSERT_TRUE(young.isValid());
    QAction *exportEntry = nullptr;
    for (QAction *action : tree().menuActions()) {
        if (action->text() == "Jungtierdaten exportieren")
            exportEntry = action;
    }
    ASSERT_NE(exportEntry, nullptr);
    YoungExport::exportYoung.close();
    menuOn(young);
    // Closing the hook disables the entry even on a young row.
    EXPECT_FALSE(exportEntry->isEnabled()) << "waits for its window";

    QStringList opened;
    YoungExport::exportYoung.install([&](QWidget *, const QString &youngKey) { opened.append(youngKey); });
    menuOn(young.parent());
    // The entry stays disabled on a litter row while the hook is installed, and triggering it on
    // the young row passes only that young's key.
    EXPECT_FALSE(exportEntry->isEnabled()) << "a litter row exports nothing";
    menuOn(young);
    ASSERT_TRUE(exportEntry->isEnabled());
    exportEntry->trigger();
    YoungExport::exportYoung.close();
    EXPECT_EQ(opened, QStringList{key});
}

// The litter's sheet from any of its rows, the young's sheet and certificate from the young's row only.
TEST_F(LitterTakeOverTest, TheSheetEntriesOpenTheLittersAndTheYoungsSheet)
{
    buildHerd();
    loadFor(m_bella);
    const QString key = m_late + "j1";
    const QModelIndex young = youngRow(key);
    ASSERT_TRUE(young.isValid());
    QAction *litterEntry = nullptr;
    QAction *youngEntry = nullptr;
    QAction *certificateEntry = nullptr;
    for (QAction *action : tree().menuActions()) {
        if (action->text() == "Abstammungsnachweis")
            certificateEntry = action;
        if (action->text() == "Datenblatt für den Wurf")
            litterEntry = action;
        if (action->text() == "Datenblatt für Jungtier")
            youngEntry = action;
    }
    ASSERT_TRUE(litterEntry && youngEntry && certificateEntry);
    LitterSheets::litterSheet.close();
    LitterSheets::youngSheet.close();
    LitterSheets::certificate.close();
    menuOn(young);
    EXPECT_FALSE(litterEntry->isEnabled()) << "waits for its sheet";
    EXPECT_FALSE(youngEntry->isEnabled()) << "waits for its sheet";
    EXPECT_FALSE(certificateEntry->isEnabled()) << "waits for its dialog";

    QStringList opened;
    LitterSheets::litterSheet.install([&](QWidget *, const QString &litter) { opened.append("W" + litter); });
    LitterSheets::youngSheet.install([&](QWidget *, const QString &youngKey) { opened.append("J" + youngKey); });
    LitterSheets::certificate.install([&](QWidget *, const QString &youngKey) { opened.append("A" + youngKey); });
    menuOn(young.parent());
    // A litter row enables only the litter sheet.
    EXPECT_FALSE(youngEntry->isEnabled()) << "a litter row has no young";
    EXPECT_FALSE(certificateEntry->isEnabled()) << "a litter row has no young";
    ASSERT_TRUE(litterEntry->isEnabled());
    litterEntry->trigger();
    menuOn(young);
    ASSERT_TRUE(youngEntry->isEnabled());
    youngEntry->trigger();
    ASSERT_TRUE(certificateEntry->isEnabled());
    certificateEntry->trigger();
    // Triggered again after the menu was opened on the young row, it still opens the sheet of that
    // young's litter.
    litterEntry->trigger();
    LitterSheets::litterSheet.close();
    LitterSheets::youngSheet.close();
    LitterSheets::certificate.close();
    // The litter sheet receives the trimmed litter key, and the young's sheet and certificate
    // receive the young's key.
    EXPECT_EQ(opened, (QStringList{"W" + m_late.trimmed(), "J" + key, "A" + key, "W" + m_late.trimmed()}));
}
