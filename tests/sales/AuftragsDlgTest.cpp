#include "OrderBookFixture.h"

#include "AppPaths.h"
#include "AuftragsDlg.h"
#include "AuftragsTab.h"
#include "NachfrageWidget.h"
#include "QuestWidget.h"
#include "RESERVIERUNG_.h"
#include "SalesPictures.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTimer>

#include <functional>

namespace {

using P = AuftragsPages;

// A tab that writes down what the book asks of it.
class SpyTab : public AuftragsTab
{
public:
    SpyTab(P::Page page, QStringList &log, bool marksLoaded = true)
        : m_page(page), m_log(log), m_marksLoaded(marksLoaded)
    {
    }

    void load() override
    {
        note("load", QString());
        if (m_marksLoaded)
            setLoaded();
    }
    void animalHandedOver(const QString &key) override { note("handedOver", key); }
    void animalEntriesChanged(const QString &key) override { note("entriesChanged", key); }
    void selectAndOpenAnfrage(const QString &id) override { note("selectAndOpenAnfrage", id); }
    void selectAbnehmer(const QString &id, int number) override
    {
        note("selectAbnehmer", id + "/" + QString::number(number));
    }

private:
    void note(const char *what, const QString &argument)
    {
        m_log.append(QStringLiteral("%1 %2 %3").arg(m_page).arg(QLatin1String(what), argument).trimmed());
    }

    P::Page m_page;
    QStringList &m_log;
    bool m_marksLoaded;
};

class AuftragsDlgTest : public OrderBookTest
{
protected:
    void SetUp() override
    {
        OrderBookTest::SetUp();
        anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
        bob = addYoung(2, "Bob", "männlich", "01.03.2025");
    }

    // The four later tabs as spies; the hand-overs tab never marks itself loaded.
    void plugSpies(AuftragsDlg &book, bool load)
    {
        for (const P::Page page : {P::Anfragen, P::Reservierungen, P::Abnehmer, P::Abgaben})
            book.setTab(page, new SpyTab(page, log, page != P::Abgaben));
        if (load) {
            for (int page = P::Anfragen; page <= P::Abgaben; ++page)
                book.tabWidget()->setCurrentIndex(page);
            log.clear();
        }
    }

    QString anna, bob;
    QStringList log;
};

struct RelayCase
{
    const char *name;
    std::function<void(AuftragsDlg &, const QString &)> send;
    QStringList heard; // by the spy tabs; "%k" stands for the key
};

class AuftragsRelayTest : public AuftragsDlgTest, public ::testing::WithParamInterface<RelayCase>
{
};

} // namespace

// One case per row of the book's relays: the tab that acted hears nothing
// back, every other loaded tab hears it, the hand-overs tab never does. No
// relay reloads a tab: the animals-for-sale tab shows the store's change only
// through its own follower of the store.
TEST_P(AuftragsRelayTest, TheBookPassesATabsChangeToTheOtherLoadedTabs)
{
    AuftragsDlg book(nullptr);
    plugSpies(book, true);
    reserve(anna, 1111, m_meier);
    GetParam().send(book, anna);

    QStringList heard = GetParam().heard;
    heard.replaceInStrings("%k", anna);
    EXPECT_EQ(log, heard);
    const AngebotWidget &tab = *book.angebotWidget();
    EXPECT_EQ(state(tab, anna), -1) << "the relay reloaded the offers tab";
    EXPECT_EQ(tab.shownCount(AngebotFilter::kindOf(AngebotFilter::All)), 2);

    book.tabWidget()->setCurrentIndex(P::Abgabetiere);
    book.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(state(tab, anna), 3) << "the store's change shows when the tab is shown";
}

INSTANTIATE_TEST_SUITE_P(
    Relays, AuftragsRelayTest,
    ::testing::Values(
        RelayCase{"HandedOverInOffer",
                  [](AuftragsDlg &book, const QString &key) { emit book.angebotWidget()->tierAbgegeben(key); },
                  {"1 handedOver %k", "2 handedOver %k", "3 handedOver %k"}},
        RelayCase{"HandedOverInRequests", [](AuftragsDlg &book, const QString &key) { book.tierAbByNFW(key); },
                  {"2 handedOver %k", "3 handedOver %k"}},
        RelayCase{"HandedOverInReservations", [](AuftragsDlg &book, const QString &key) { book.tierAbByREW(key); },
                  {"1 handedOver %k", "3 handedOver %k"}},
        RelayCase{"ChangedInOffer",
                  [](AuftragsDlg &book, const QString &key) { emit book.angebotWidget()->reloadTierEintraege(key); },
                  {"1 entriesChanged %k", "2 entriesChanged %k", "3 entriesChanged %k"}},
        RelayCase{"ChangedInRequests", [](AuftragsDlg &book, const QString &key) { book.tierModByNFW(key); },
                  {"2 entriesChanged %k", "3 entriesChanged %k"}},
        RelayCase{"ChangedInReservations", [](AuftragsDlg &book, const QString &key) { book.tierModByREW(key); },
                  {"1 entriesChanged %k", "3 entriesChanged %k"}},
        RelayCase{"RequestAsked",
                  [](AuftragsDlg &book, const QString &) { emit book.angebotWidget()->openAnfrage("17"); },
                  {"1 selectAndOpenAnfrage 17"}},
        RelayCase{"BuyerAsked",
                  [](AuftragsDlg &book, const QString &) { emit book.angebotWidget()->showTheAbnehmer("4", 1); },
                  {"3 selectAbnehmer 4/1"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AuftragsDlgTest, GoingToAnAnimalClosesTheBookWithItsKey)
{
    AuftragsDlg book(nullptr);
    AngebotWidget &tab = *book.angebotWidget();
    ASSERT_TRUE(openMenuOn(tab, bob));
    tab.action(AngebotWidget::GoToTierAction)->trigger();
    EXPECT_EQ(book.result(), QDialog::Accepted);
    EXPECT_EQ(book.gotoKey(), bob);

    AuftragsDlg again(nullptr);
    QPushButton *close = nullptr;
    for (QPushButton *button : again.findChildren<QPushButton *>()) {
        if (button->text() == "&Auftragsbuch schließen")
            close = button;
    }
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isDefault());
    close->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_TRUE(again.gotoKey().isNull());
}

// A request or a buyer asked for raises its tab, loading it first; the
// hand-overs tab is read anew each time it is shown.
TEST_F(AuftragsDlgTest, ATabLoadsWhenFirstShownAndTheHandOversTabOnEveryShow)
{
    AuftragsDlg book(nullptr);
    plugSpies(book, false);
    book.openAnfrageByID("17");
    EXPECT_EQ(book.tabWidget()->currentIndex(), int(P::Anfragen));
    book.tabWidget()->setCurrentIndex(P::Abgaben);
    book.tabWidget()->setCurrentIndex(P::Abgabetiere);
    book.tabWidget()->setCurrentIndex(P::Anfragen);
    book.tabWidget()->setCurrentIndex(P::Abgaben);
    book.showAAWAbnehmer("4", 2);
    EXPECT_EQ(log, (QStringList{"1 load", "1 selectAndOpenAnfrage 17", "4 load", "4 load", "3 load",
                                "3 selectAbnehmer 4/2"}));
    log.clear();
    book.tierAbByAGW(anna);
    book.tabWidget()->setCurrentIndex(P::Abgaben);
    EXPECT_EQ(log, (QStringList{"1 handedOver " + anna, "3 handedOver " + anna, "4 load"}))
        << "the unloaded reservations tab hears nothing";
}

TEST_F(AuftragsDlgTest, EveryPageHasItsTabAndItsOwnPicture)
{
    AuftragsDlg book(nullptr);
    EXPECT_EQ(book.windowTitle(), "Das Auftragsbuch");
    const QTabWidget &tabs = *book.tabWidget();
    ASSERT_EQ(tabs.count(), int(P::PageCount));
    const QStringList titles{"Abgabetiere", "Anfragen", "Reservierungen", "Abnehmer", "Abgaben", "Info"};
    QList<QImage> pictures;
    for (int page = 0; page < tabs.count(); ++page) {
        EXPECT_EQ(tabs.tabText(page), titles[page]);
        EXPECT_TRUE(tabs.isTabEnabled(page)) << page;
        EXPECT_FALSE(tabs.tabToolTip(page).isEmpty());
        const QImage picture = tabs.tabIcon(page).pixmap(32, 32).toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_FALSE(pictures.contains(picture)) << "each tab its own picture";
        pictures.append(picture);
    }
    EXPECT_EQ(tabs.iconSize(), QSize(32, 32));
    book.showAAWAbnehmer("4", 1);
    EXPECT_EQ(tabs.currentIndex(), int(P::Abnehmer)) << "the buyers tab shows the buyer";
    EXPECT_TRUE(book.tab(P::Abnehmer)->isLoaded());
    book.openAnfrageByID("17");
    EXPECT_EQ(tabs.currentIndex(), int(P::Anfragen));
    EXPECT_TRUE(book.nachfrageWidget()->isLoaded());
    QStringList labels;
    for (const QLabel *label : book.findChildren<QLabel *>())
        labels.append(label->text());
    EXPECT_TRUE(labels.contains(
        "Alle Funktionen sind über einen Klick mit der rechten Maustaste auf die Listeneinträge zugänglich!"));
}

// The info page: every tab and every list symbol with its words, and not one
// picture missing, even from a data folder whose icons were never copied.
TEST_F(AuftragsDlgTest, TheInfoTabShowsEverySymbolWithItsWordsAndNoBrokenPicture)
{
    QuestWidget info;
    const QTextDocument &page = *info.page()->document();
    const QString text = page.toPlainText();
    EXPECT_TRUE(text.contains("Die Hauptfenster:"));
    EXPECT_TRUE(text.contains("Die Listensymbole:"));
    for (int symbol = 0; symbol < SalesPictures::SymbolCount; ++symbol)
        EXPECT_TRUE(text.contains(SalesPictures::symbolText(SalesPictures::Symbol(symbol)))) << symbol;
    for (int tab = 0; tab < P::PageCount; ++tab)
        EXPECT_TRUE(text.contains(P::description(P::Page(tab)))) << tab;

    int images = 0;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            ++images;
            EXPECT_TRUE(name.startsWith(AppPaths::instance().iconsDir())) << name.toStdString();
            const QVariant picture = info.page()->document()->resource(QTextDocument::ImageResource, QUrl(name));
            EXPECT_FALSE(picture.value<QImage>().isNull()) << name.toStdString();
        }
    }
    EXPECT_EQ(images, int(P::PageCount) + int(SalesPictures::SymbolCount));
}
