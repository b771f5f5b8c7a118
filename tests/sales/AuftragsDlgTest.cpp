/*
 * Tests AuftragsDlg: leaving it through the go-to action or the close button, and loading each tab
 * when it is first raised, with the Abgaben tab loading on every raise. It also checks the titles,
 * tool tips and pictures of the tabs, and the info page of QuestWidget. SpyTab takes the place of
 * the four later tabs and appends each call it gets, as page number, call and argument, to one
 * shared list. Each test then compares that list as a whole.
 */
#include "OrderBookFixture.h"

#include "AppPaths.h"
#include "AuftragsDlg.h"
#include "AuftragsTab.h"
#include "NachfrageWidget.h"
#include "QuestWidget.h"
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

namespace {

using P = AuftragsPages;

// A tab that writes down what the book asks of it.
class SpyTab : public AuftragsTab
{
public:
    // log is held by reference and must outlive the tab. With marksLoaded false, load never calls
    // setLoaded, so the book keeps treating the tab as not loaded.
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
    void selectAndOpenAnfrage(const QString &id) override { note("selectAndOpenAnfrage", id); }
    void selectAbnehmer(const QString &id, int number) override
    {
        note("selectAbnehmer", id + "/" + QString::number(number));
    }

private:
    // Writes e.g. "1 selectAndOpenAnfrage 17"; trimmed drops the trailing space when there is no
    // argument, giving "1 load".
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
        bob = addYoung(2, "Bob", "männlich", "01.03.2025");
    }

    // The four later tabs as spies; the hand-overs tab never marks itself loaded.
    void plugSpies(AuftragsDlg &book)
    {
        // Page numbers in the log follow the enum: Anfragen 1, Abnehmer 3, Abgaben 4. Only Abgaben
        // gets marksLoaded false.
        for (const P::Page page : {P::Anfragen, P::Reservierungen, P::Abnehmer, P::Abgaben})
            book.setTab(page, new SpyTab(page, log, page != P::Abgaben));
    }

    QString bob;
    QStringList log;
};

} // namespace

TEST_F(AuftragsDlgTest, GoingToAnAnimalClosesTheBookWithItsKey)
{
    AuftragsDlg book(nullptr);
    AngebotWidget &tab = *book.angebotWidget();
    // ASSERT ends the test if the menu can't be opened on Bob's row.
    ASSERT_TRUE(openMenuOn(tab, bob));
    tab.action(AngebotWidget::GoToTierAction)->trigger();
    // The action accepts the dialog and leaves Bob's key for the caller.
    EXPECT_EQ(book.result(), QDialog::Accepted);
    EXPECT_EQ(book.gotoKey(), bob);

    AuftragsDlg again(nullptr);
    QPushButton *close = nullptr;
    for (QPushButton *button : again.findChildren<QPushButton *>()) {
        // The close button is found by its text, the mnemonic ampersand included.
        if (button->text() == "&Auftragsbuch schließen")
            close = button;
    }
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isDefault());
    close->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    // Closed this way, the dialog leaves no key to go to.
    EXPECT_TRUE(again.gotoKey().isNull());
}

// A request or a buyer asked for raises its tab, loading it first; the
// hand-overs tab is read anew each time it is shown.
TEST_F(AuftragsDlgTest, ATabLoadsWhenFirstShownAndTheHandOversTabOnEveryShow)
{
    AuftragsDlg book(nullptr);
    plugSpies(book);
    // Raises Anfragen, loads it and passes the id, logging "1 load" and then "1
    // selectAndOpenAnfrage 17".
    book.openAnfrageByID("17");
    EXPECT_EQ(book.tabWidget()->currentIndex(), int(P::Anfragen));
    book.tabWidget()->setCurrentIndex(P::Abgaben);
    // Abgabetiere is no spy and logs nothing; going back to Anfragen logs nothing because it is
    // loaded.
    book.tabWidget()->setCurrentIndex(P::Abgabetiere);
    book.tabWidget()->setCurrentIndex(P::Anfragen);
    // Abgaben never marked itself loaded, so its second raise logs "4 load" again.
    book.tabWidget()->setCurrentIndex(P::Abgaben);
    // The buyers tab is loaded on its first raise, before the buyer is selected.
    book.showAAWAbnehmer("4", 2);
    EXPECT_EQ(log, (QStringList{"1 load", "1 selectAndOpenAnfrage 17", "4 load", "4 load", "3 load",
                                "3 selectAbnehmer 4/2"}));
}

TEST_F(AuftragsDlgTest, EveryPageHasItsTabAndItsOwnPicture)
{
    AuftragsDlg book(nullptr);
    EXPECT_EQ(book.windowTitle(), "Das Auftragsbuch");
    const QTabWidget &tabs = *book.tabWidget();
    // Six pages, Abgabetiere through Info, in enum order.
    ASSERT_EQ(tabs.count(), int(P::PageCount));
    const QStringList titles{"Abgabetiere", "Anfragen", "Reservierungen", "Abnehmer", "Abgaben", "Info"};
    QList<QImage> pictures;
    for (int page = 0; page < tabs.count(); ++page) {
        EXPECT_EQ(tabs.tabText(page), titles[page]);
        EXPECT_TRUE(tabs.isTabEnabled(page)) << page;
        EXPECT_FALSE(tabs.tabToolTip(page).isEmpty());
        const QImage picture = tabs.tabIcon(page).pixmap(32, 32).toImage();
        EXPECT_FALSE(picture.isNull());
        // Each icon, rendered at 32x32, must differ from those before it.
        EXPECT_FALSE(pictures.contains(picture)) << "each tab its own picture";
        pictures.append(picture);
    }
    EXPECT_EQ(tabs.iconSize(), QSize(32, 32));
    // Without spies, the real tabs load and report it through isLoaded.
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
    // Walks each text fragment of each block; only image fragments are counted.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            ++images;
            // Each picture must be named by a path under the icons folder.
            EXPECT_TRUE(name.startsWith(AppPaths::instance().iconsDir())) << name.toStdString();
            // The document must resolve that name to a non-null image.
            const QVariant picture = info.page()->document()->resource(QTextDocument::ImageResource, QUrl(name));
            EXPECT_FALSE(picture.value<QImage>().isNull()) << name.toStdString();
        }
    }
    // One picture for each page and one for each symbol.
    EXPECT_EQ(images, int(P::PageCount) + int(SalesPictures::SymbolCount));
}
