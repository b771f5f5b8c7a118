/*
 * Tests the contract dialog and the HTML built from the layout and a chosen animal. The fixture
 * extends the sale fixture with a file dialog hook that records each request and answers with
 * m_fileAnswer, plus a temporary output folder. VertragHtml::compose builds the contract text from
 * the VertragDesign singleton and the store; VertragDlg shows it in its preview widget, while its
 * input widget picks a young or stock animal and fills the payment terms and the buyer. The tests
 * cover the default blocks, escaping, omitted sections, picture sizing, deposits, stock animals,
 * saving as HTML and as PDF, and the preview's reference width.
 */
#include "SaleFixture.h"
#include "StoreAddresses.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AppPaths.h"
#include "DesignFiles.h"
#include "FileDialogs.h"
#include "JUNGTIER_.h"
#include "PdfTools.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "VInputWidget.h"
#include "VVorschauWidget.h"
#include "VertragDesign.h"
#include "VertragDlg.h"
#include "VertragHtml.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>

#include <iostream>

namespace {

class VertragDlgTest : public SaleTest
{
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        // The hook returns whatever m_fileAnswer holds when it is asked, so a test sets it before
        // calling save or saveAs.
        FileDialogs::setHook([this](const FileRequest &request) {
            m_fileRequests.append(request);
            return m_fileAnswer;
        });
    }
    void TearDown() override
    {
        // The file hook is cleared before the base TearDown clears the message hook and closes the
        // folder.
        FileDialogs::setHook({});
        SaleTest::TearDown();
    }
    // Reads the preview as plain text, so only visible text is checked, not markup.
    static QString draft(VertragDlg &dialog) { return dialog.previewWidget()->textView()->toPlainText(); }
    // Picks the young animal of that key in the young list.
    static void chooseYoung(VInputWidget &input, const QString &key)
    {
        // stammJungChanged toggles between the stock and the young list, so in stock mode one call
        // brings back the young.
        if (input.stockMode())
            input.stammJungChanged();
        // Young entries start with the key and " - ", so MatchStartsWith finds one by key without
        // knowing the rest of its text.
        const int index = input.animalBox()->findText(key + QStringLiteral(" - "), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << key.toStdString();
        input.animalBox()->setCurrentIndex(index);
        // tierSelected is called directly with the entry's text, which fills the terms and the
        // draft before the caller checks them.
        input.tierSelected(input.animalBox()->currentText());
    }
    static QSizeF imageSize(const QTextDocument &document)
    {
        // Walks every fragment of every block and returns the size of the first image, or an empty
        // size when there is none.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isImageFormat())
                    return {format.toImageFormat().width(), format.toImageFormat().height()};
            }
        }
        return {};
    }

    QList<FileRequest> m_fileRequests;
    QString m_fileAnswer;
    QTemporaryDir m_out;
};

} // namespace

TEST_F(VertragDlgTest, TheEmptyContractShowsEveryBlockWithTheLayoutDefaults)
{
    // The owner name is written before composing, so the breeder block, filled from the own
    // address, shows it.
    ProgramSettings::instance().writeSystemString(SettingId::OwnerName, QStringLiteral("Erika Berg"));
    // An empty argument composes with no buyer and no animal, so each block shows its layout
    // defaults.
    const QString html = VertragHtml::compose({});
    for (const char *part : {"Which kind of contract?", "<b>Züchter:</b>", "<b>Abnehmer:</b>", "Gesamtpreis:",
                             "Abgabedatum:", "Please enter your basis of the contract!", "Title",
                             "Common text:<br><br>Please"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(html.contains(QStringLiteral("Anzahlung:")));
    EXPECT_FALSE(html.contains(QStringLiteral("Restzahlung:")));
    // Nine breeder rows, eight buyer rows (no kennel name), nine animal rows.
    EXPECT_EQ(html.count(QStringLiteral("Breeding Name:")), 1);
    // Each address or animal row has one left-aligned value cell of 70%, so the count is 26 in
    // all.
    EXPECT_EQ(html.count(QStringLiteral("<td width=70% align=\"left\"")), 9 + 8 + 9);
    EXPECT_TRUE(html.contains(QStringLiteral("Erika Berg"))) << "the breeder block is the own address";
    VertragDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vertragserstellung...."));
    EXPECT_TRUE(draft(dialog).contains(QStringLiteral("Which kind of contract?")));
    EXPECT_TRUE(draft(dialog).contains(QStringLiteral("Tierdaten:")));
}

TEST_F(VertragDlgTest, RecordValuesAreEscapedAndFilledOnceWhileTheLayoutTextsStayMarkup)
{
    // A layout text with markup and a "#%#" line marker: the markup is kept and the marker becomes
    // <br>.
    VertragDesign::instance().setString(8, QStringLiteral("<i>Kaufvertrag</i>#%#zweite Zeile"));
    const QString buyer = QStringLiteral("Kunz");
    ADRESSE_ address;
    address.bez = buyer;
    // The surname holds a %2 marker and tags: the value is escaped, and %2 stays as written rather
    // than being filled a second time.
    address.nachname = QStringLiteral("%2 <b>Kunz</b>");
    store().addresses().addAbnehmer(address, false);
    // The buyer's designation comes first and a reference width of 600 last.
    const QString html = VertragHtml::compose({buyer, QString(), {}, 600});
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Kaufvertrag</i><br>zweite Zeile")));
    EXPECT_TRUE(html.contains(QStringLiteral("%2 &lt;b&gt;Kunz&lt;/b&gt;"))) << "the buyer's name as written";
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Kunz</b>")));
}

TEST_F(VertragDlgTest, OmittedSectionsDropTheirRowsAndRules)
{
    VertragDesign &design = VertragDesign::instance();
    // The rule count of the default contract is taken first, so the check below depends only on
    // the difference.
    const int rulesBefore = VertragHtml::compose({}).count(QStringLiteral("<hr>"));
    // Setting fields 0, 7 and 11 to 1 drops the title, the contract kind and the general text.
    design.setInt(0, 1);
    design.setInt(7, 1);
    design.setInt(11, 1);
    const QString html = VertragHtml::compose({});
    EXPECT_FALSE(html.contains(QStringLiteral("Title")));
    EXPECT_FALSE(html.contains(QStringLiteral("Which kind of contract?")));
    EXPECT_FALSE(html.contains(QStringLiteral("Common text:")));
    EXPECT_EQ(html.count(QStringLiteral("<hr>")), rulesBefore - 2) << "the general text keeps the rule before it";
    // Clearing fields 23 and 35 removes the breeding name row as well.
    design.setInt(23, 0);
    design.setInt(35, 0);
    EXPECT_FALSE(VertragHtml::compose({}).contains(QStringLiteral("Breeding Name:")));
}

TEST_F(VertragDlgTest, ALeftPictureKeepsItsHeightAndTakesItsShareOfTheReferenceWidth)
{
    // A 300x100 picture, three times as wide as high.
    const QString picture = m_out.filePath(QStringLiteral("logo.png"));
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    VertragDesign &design = VertragDesign::instance();
    design.setString(1, picture);
    // The left alignment (1) and the other one (0) must give the same column split and image
    // height.
    for (const int left : {1, 0}) {
        SCOPED_TRACE(left);
        design.setInt(2, left);
        const QString html = VertragHtml::compose({QString(), QString(), {}, 600});
        // 40 pixels high: 120 wide, a fifth of 600.
        EXPECT_TRUE(html.contains(QStringLiteral("width=20%><img")));
        EXPECT_TRUE(html.contains(QStringLiteral("width=80%>")));
        QTextDocument document;
        document.setHtml(html);
        // The document built from the HTML gives the image the height of 40 the HTML asked for.
        EXPECT_EQ(imageSize(document).height(), 40.0);
    }
}

TEST_F(VertragDlgTest, AYoungAnimalFillsBuyerPriceAndOnlyARealDeposit)
{
    // Three young without a birth date; the third has no name.
    const QString anna = addYoung(1, QStringLiteral("Anna"), QStringLiteral("weiblich"));
    const QString bob = addYoung(2, QStringLiteral("Bob"), QStringLiteral("männlich"));
    const QString cleo = addYoung(3, QString(), QStringLiteral("weiblich"));
    // Only Anna's 25 is a real deposit; Bob's 1111 and Cleo's 0 are the marks the loop below
    // checks.
    reserve(anna, 25, m_meier);
    reserve(bob, 1111, m_meier);
    reserve(cleo, 0, m_meier);
    VertragDlg dialog(nullptr);
    VInputWidget &input = *dialog.inputWidget();
    chooseYoung(input, anna);
    // The deposit is written with two decimals: 25 becomes 25.00.
    EXPECT_EQ(input.zahlModal().deposit, QStringLiteral("25.00"));
    EXPECT_TRUE(draft(dialog).contains(QStringLiteral("Anna")));
    // The marks for paid in full and for unpaid are no deposit: the one typed stays.
    for (const QString &young : {bob, cleo}) {
        chooseYoung(input, young);
        EXPECT_EQ(input.zahlModal().deposit, QStringLiteral("25.00")) << young.toStdString();
    }
    EXPECT_TRUE(draft(dialog).contains(QStringLiteral("---"))) << "a young without a name";
    // Switching the list empties the draft's terms and keeps the buyer.
    input.stammJungChanged();
    EXPECT_TRUE(input.stockMode());
    // After the switch the preview's terms equal default-constructed ones.
    EXPECT_EQ(dialog.previewWidget()->zahlModal(), ZAHLMODAL_());
    // The empty entry of the young list changes nothing.
    input.stammJungChanged();
    input.tierSelected(QString());
    EXPECT_EQ(dialog.previewWidget()->zahlModal(), ZAHLMODAL_());
}

TEST_F(VertragDlgTest, AStockAnimalOnOfferOrHandedOverCanGetAContract)
{
    // Bella and Rex get different values in field 9, and of the two only Bella is listed.
    store().stock().setStammField(m_bella, QStringLiteral("5"), 9);
    const QString rex = m_builder->addStammtier(QStringLiteral("Rex"), QStringLiteral("männlich")).simplified();
    store().stock().setStammField(rex, QStringLiteral("3"), 9);
    ABGABE_ handOver;
    handOver.id = m_bruno;
    handOver.buyer = m_meier;
    handOver.dateText = QStringLiteral("01.06.2025");
    handOver.price = QStringLiteral("45");
    // Bruno is handed over through the sales store, which gives his entry a price, a date and a
    // buyer to fill in.
    store().sales().addAbgabe(handOver);
    VertragDlg dialog(nullptr);
    VInputWidget &input = *dialog.inputWidget();
    QStringList names;
    for (int i = 0; i < input.animalBox()->count(); ++i)
        names.append(input.animalBox()->itemText(i));
    // The first entry is empty, followed by the stock animals by name.
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("Bella"), QStringLiteral("Bruno")}))
        << "on offer yes, deceased no";
    input.tierSelected(QStringLiteral("Bruno"));
    // The price 45 comes back as 45.00, the date as written, and the buyer box moves to Meier.
    EXPECT_EQ(input.zahlModal().total, QStringLiteral("45.00"));
    EXPECT_EQ(input.zahlModal().handOverDate, QStringLiteral("01.06.2025"));
    EXPECT_EQ(input.buyerBox()->currentText(), QStringLiteral("Meier"));
    EXPECT_TRUE(draft(dialog).contains(QStringLiteral("Bruno")));
    EXPECT_TRUE(draft(dialog).contains(QStringLiteral("45.00 ")));
}

TEST_F(VertragDlgTest, SavingAddsTheExtensionAsksBeforeOverwritingAndReportsAFailure)
{
    VertragDlg dialog(nullptr);
    // The answer has no extension; save adds .html, so the file checked is vertrag.html.
    m_fileAnswer = m_out.filePath(QStringLiteral("vertrag"));
    const QString file = m_fileAnswer + QStringLiteral(".html");
    ASSERT_TRUE(dialog.save());
    EXPECT_EQ(m_fileRequests.last().caption, QStringLiteral("Vertrag speichern unter..."));
    EXPECT_EQ(m_fileRequests.last().directory, AppPaths::instance().htmlDir()) << "an HTML output";
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    saved.close();
    EXPECT_TRUE(bytes.contains("charset") && bytes.toLower().contains("utf-8"));
    // The UTF-8 bytes of ü are matched directly, so a file in another encoding would fail.
    EXPECT_TRUE(bytes.contains("Z\xc3\xbc" "chter:")) << "UTF-8";
    EXPECT_TRUE(m_shown.isEmpty());

    // The existing name is asked about; "&Nein" keeps the file.
    ASSERT_TRUE(QFile::resize(file, 3));
    // Answer 1 declines the overwrite, so save returns false and the size stays 3; answer 0
    // accepts, and the file grows again.
    m_answers = {1};
    EXPECT_FALSE(dialog.save());
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown.last().title, QStringLiteral("Überschreiben?"));
    EXPECT_EQ(QFileInfo(file).size(), 3);
    m_answers = {0};
    EXPECT_TRUE(dialog.save());
    EXPECT_GT(QFileInfo(file).size(), 3);

    // A folder that does not exist makes the write fail, and the failure is the last box shown.
    m_fileAnswer = m_out.filePath(QStringLiteral("missing/vertrag.html"));
    EXPECT_FALSE(dialog.save());
    EXPECT_EQ(m_shown.last().text, QStringLiteral("Das Speichern des Vertrags war nicht möglich!"));
}

TEST_F(VertragDlgTest, ThePdfIsAnA4PageWithTheContract)
{
    VertragDlg dialog(nullptr);
    m_fileAnswer = m_out.filePath(QStringLiteral("vertrag"));
    const QString pdf = m_fileAnswer + QStringLiteral(".pdf");
    // An empty PDF is made at the target first, to show that saveAs replaces it without asking.
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    dialog.saveAs();
    EXPECT_EQ(m_fileRequests.last().directory, AppPaths::instance().pdfDir());
    EXPECT_TRUE(m_shown.isEmpty()) << "an existing PDF is replaced without a question";
    EXPECT_EQ(pdftools::pageSizeName(pdf), QStringLiteral("A4"));
    EXPECT_TRUE(pdftools::pageText(pdf, 1).contains(QStringLiteral("Tierdaten:")));
}

TEST_F(VertragDlgTest, TheReferenceWidthIsThePrintableA4WidthAtScreenResolution)
{
    VVorschauWidget preview;
    // A4 is 210 mm wide, less 30 mm leaves 180 mm, about 7.09 inches, times the view's logical
    // DPI: at 96 DPI about 680 pixels; the tolerance of 2 allows for rounding.
    const double expected = (210.0 - 30.0) / 25.4 * preview.textView()->logicalDpiX();
    EXPECT_NEAR(preview.referenceWidth(), expected, 2.0);
}
