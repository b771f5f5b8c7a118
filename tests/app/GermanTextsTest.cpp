#include "AppFixture.h"

#include "ADRESSE_.h"
#include "AAWidget.h"
#include "AhnenConfigDlg.h"
#include "GlobalAdressViewer.h"
#include "KassenStatistik.h"
#include "NachweisWidget.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StableCard.h"
#include "StartUp.h"
#include "StockListCells.h"
#include "StoreAddresses.h"
#include "TitleDesign.h"
#include "ZuchterConfDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTextBrowser>
#include <QTranslator>

namespace {

// The English texts the walks through the new windows met, each decided by its
// Part: the German the translation file gives it where the Part's text passes
// through the translation, none where the Part shows it as it stands.
struct EnglishText
{
    const char *context; // the window's translation context
    const char *english;
    const char *german;  // null: shown untranslated, as the Part gives it
};

const EnglishText englishTexts[] = {
    // Certificate menus and dialogs: fixed tables and sample data shown as they stand.
    {"NachweisWidget", " Breeding name", nullptr},
    {"NachweisWidget", " Weight at separation *", nullptr},
    {"NachweisWidget", " Size of litter *", nullptr},
    {"AhnenConfigDlg", "Breeding Name", nullptr},
    {"AhnenConfigDlg", "Date of Birth", nullptr},
    {"AhnenConfigDlg", "Breeder", nullptr},
    {"AhnenConfigDlg", "Genotype", nullptr},
    {"AhnenConfigDlg", "Titles", nullptr},
    {"AhnenConfigDlg", "<empty row>", nullptr},
    {"PreviewLabel", "of Example", nullptr},
    {"PreviewLabel", "Black", nullptr},
    {"ZuchterConfDialog", "Street", nullptr},
    {"ZuchterConfDialog", "ZIP/City", nullptr},
    {"ZuchterConfDialog", "E-mail", nullptr},
    {"ZuchterConfDialog", "Homepage", nullptr},
    {"ZuchterConfDialog", "Phone", nullptr},
    {"TitleDesign", "f.e. \"Your BREEDING NAME\" ", nullptr},
    // Stable cards: fixed English captions of both card forms.
    {"StableCard", "Breeder:", nullptr},
    {"StableCard", "Breed/Color:", nullptr},
    {"StableCard", "Date of Birth:", nullptr},
    {"StableCard", "Sex:", nullptr},
    {"StableCard", "Dam:", nullptr},
    {"StableCard", "Sire:", nullptr},
    // The cash book's statistics: the chart text's fixed templates.
    {"KassenStatistik", "Balance Sheet", nullptr},
    {"KassenStatistik", "by Categories", nullptr},
    {"KassenStatistik", "Category/Price", nullptr},
    {"KassenStatistik", "Income", nullptr},
    {"KassenStatistik", "Expense", nullptr},
    {"KassenStatistik", "Consumption", nullptr},
    {"KassenStatistik", "Date:", nullptr},
    // Stock sheets: the shared status names.
    {"StockListCells", "Breeding", nullptr},
    {"StockListCells", "For sale", nullptr},
    // Address panes: the office phone passes through the translation.
    {"GlobalAdressViewer", "Fon(office)", "Fon(dienstl.)"},
};

class GermanTextsTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        ASSERT_TRUE(StartUp::loadTranslation(m_translator, QStringLiteral(QUIEK_BINARY_DIR "/bin")));
        QApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QApplication::removeTranslator(&m_translator); }

    QTranslator m_translator;
    DataFolderBuilder m_herd;
};

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    return texts;
}

} // namespace

TEST_F(GermanTextsTest, EachEnglishTextHasItsGermanOrIsShownAsItsPartGivesIt)
{
    for (const EnglishText &row : englishTexts) {
        SCOPED_TRACE(row.english);
        const QString translated = m_translator.translate(row.context, row.english);
        EXPECT_EQ(translated, row.german ? QString::fromUtf8(row.german) : QString());
    }
}

TEST_F(GermanTextsTest, TheWindowsShowTheTranslatedTextsInGermanAndTheOthersAsTheirPartsGiveThem)
{
    const QString bella = m_herd.addStammtier("Bella", "weiblich").trimmed();
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Meier");
    buyer.teld = QStringLiteral("0711 123");
    const QString meier = ObjectDataStore::instance().addresses().addAbnehmer(buyer, true).trimmed();

    // The order book's buyer pane and the address book: translated.
    AAWidget buyers;
    buyers.load();
    buyers.selectAbnehmer(meier, 0);
    EXPECT_TRUE(buyers.addressBrowser()->toPlainText().contains(QStringLiteral("Fon(dienstl.):")));
    EXPECT_FALSE(buyers.addressBrowser()->toPlainText().contains(QStringLiteral("office")));
    GlobalAdressViewer book(nullptr);
    const QAbstractItemModel *columns = book.findChild<SpecialClickTreeView *>()->model();
    EXPECT_EQ(columns->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Fon(dienstl.)"));

    // The certificate's base-data menu, its ancestor rows and breeder block: as they stand.
    NachweisWidget certificate(nullptr, bella, false);
    QMenu *rows = nullptr;
    for (QAction *action : certificate.designMenu(0)->actions())
        if (action->text() == QStringLiteral("Basis-Daten"))
            rows = action->menu();
    ASSERT_TRUE(rows);
    const QStringList baseRows = actionTexts(rows);
    EXPECT_TRUE(baseRows.contains(QStringLiteral(" Breeding name")));
    EXPECT_TRUE(baseRows.contains(QStringLiteral(" Weight at separation *")));
    AhnenConfigDlg ancestors(nullptr, 0);
    const QComboBox *firstRow = ancestors.findChild<QComboBox *>();
    ASSERT_TRUE(firstRow);
    EXPECT_EQ(firstRow->itemText(1), QStringLiteral("Breeding Name"));
    EXPECT_EQ(firstRow->itemText(9), QStringLiteral("<empty row>"));
    ZuchterConfDialog breeder(nullptr, 11);
    QStringList boxes;
    for (const QCheckBox *box : breeder.findChildren<QCheckBox *>())
        boxes.append(box->text());
    EXPECT_TRUE(boxes.contains(QStringLiteral("ZIP/City"))) << boxes.join(", ").toStdString();
    EXPECT_EQ(TitleDesign::absTitle().stringValue(20), QStringLiteral("f.e. \"Your BREEDING NAME\" "));

    // The stable cards' captions, the chart text and the stock sheets' status names: as they stand.
    EXPECT_EQ(StableCard::Captions[0], QStringLiteral("Breeder:"));
    EXPECT_EQ(StableCard::Captions[2], QStringLiteral("Date of Birth:"));
    EXPECT_TRUE(KassenStatistik::chartText(KassenStatistik::ByCategory, KassenStatistik::AllYears, QDate(2026, 1, 5))
                    .startsWith(QStringLiteral("Title: Balance Sheet\nSubTitle: by Categories\n")));
    EXPECT_EQ(StockListCells::statusText(1), QStringLiteral("Breeding"));
    EXPECT_EQ(StockListCells::statusText(5), QStringLiteral("For sale"));
}
