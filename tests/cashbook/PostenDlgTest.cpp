/*
 * Tests the article dialog PostenDlg and the stock, order and booking dialogs against the dBASE
 * tables artman.dbf for articles and bestman.dbf for stock. Input goes into the dialogs' named
 * child widgets, then OK is pressed. Stored rows are read back through dbfRows as field values
 * joined with "|". Message boxes are recorded in m_boxes and answered from m_answers. FailingWrite
 * makes a write fail while it exists; with it, the tests and the parameterized FailedSave and
 * FailedOperation suites check that a save either lands whole or can be repeated without doubling
 * any row.
 */
#include "ADRESSE_.h"
#include "AUSGABE_.h"
#include "AusKontoDlg.h"
#include "BESTAND_.h"
#include "BestandBewertung.h"
#include "BestandBuchung.h"
#include "BestandDlg.h"
#include "BestellDlg.h"
#include "DateEdit.h"
#include "EINNAHME_.h"
#include "FailedSave.h"
#include "FailingWrite.h"
#include "InKontoDlg.h"
#include "KassenBuchung.h"
#include "KassenFixture.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PostenDeletion.h"
#include "PostenDlg.h"
#include "PostenSave.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QTest>

namespace {

// The columns, in this order, read back when a whole article row or stock row is compared.
const QStringList ArticleFields{"ID", "BEZ", "KAT", "MENGE", "SUFFIX", "PREIS", "HAENDLER", "NACH", "MINDEST"};
const QStringList StockFields{"ID", "MENGE", "SUFFIX", "WERT", "NACH"};

// Finds a widget by object name. If none exists, a test failure naming it is recorded and the
// returned pointer is null.
template <typename T> T *field(QDialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

// The defaults make a valid new article, 25 kg of hay in Straw/Hay at 12.5, so each case changes
// only the field it is about.
struct ArticleInput
{
    QString designation = QStringLiteral("Heu");
    QString category = QStringLiteral("Straw/Hay");
    QString quantity = QStringLiteral("25");
    QString unit = QStringLiteral("kg");
    QString price = QStringLiteral("12.5");
};

// The line's text replaced by keys typed into it.
void typeInto(QLineEdit *line, const QString &text)
{
    // Ctrl+A selects all the text so that Delete clears it before the new keys are typed.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
}

void type(PostenDlg &dialog, const ArticleInput &input)
{
    typeInto(field<QLineEdit>(dialog, "designation"), input.designation);
    // The combo boxes take their text directly; only the line edits are typed key by key.
    field<QComboBox>(dialog, "category")->setCurrentText(input.category);
    typeInto(field<QLineEdit>(dialog, "quantity"), input.quantity);
    field<QComboBox>(dialog, "unit")->setCurrentText(input.unit);
    typeInto(field<QLineEdit>(dialog, "price"), input.price);
}

class PostenDlgTest : public KassenFixture
{
protected:
    // Saves a new article typed as given; whether the dialog accepted it.
    bool saveNew(const ArticleInput &input)
    {
        PostenDlg dialog(nullptr, QString());
        type(dialog, input);
        dialog.ok_pressed();
        // Kept so that the test can find the new article's row by its key.
        m_saved = dialog.id();
        return dialog.result() == QDialog::Accepted;
    }

    QString m_saved;
};

// Hay with 4 units worth 10.00 in stock; its ID.
QString stockedHay()
{
    // The cash tables must be open before PostenSave and BestandBuchung write to them.
    ObjectDataStore::instance().openKassenTables();
    POSTEN_ article;
    article.bez = "Heu";
    article.kat = "Straw/Hay";
    article.suffix = "kg";
    // value() unwraps the save's result; the helper assumes the save succeeds.
    const QString id = PostenSave(ObjectDataStore::instance()).save(QString(), article).value().id;
    AUSGABE_ purchase;
    purchase.posid = id;
    purchase.menge = "4";
    purchase.preis = "10.00";
    // This booking puts the 4 units into stock without an expense row; the correction test relies
    // on the expense table being empty afterwards.
    BestandBuchung(ObjectDataStore::instance()).book(purchase);
    return id;
}

// One unit of hay on the 5th of March 2026.
void typeBooking(KassenBuchungDlg &dialog)
{
    auto *category = field<QComboBox>(dialog, "category");
    category->setCurrentText("Straw/Hay");
    // The slots are called by name with the chosen text. QMetaObject::invokeMethod returns false,
    // without failing the test, if a name or argument type does not match.
    QMetaObject::invokeMethod(&dialog, "kategorieClicked", Q_ARG(QString, category->currentText()));
    field<QComboBox>(dialog, "article")->setCurrentText("Heu");
    QMetaObject::invokeMethod(&dialog, "postenClicked", Q_ARG(QString, QString("Heu")));
    field<DateEdit>(dialog, "date")->setDateText("05.03.2026");
    field<QLineEdit>(dialog, "quantity")->setText("1");
    field<QLineEdit>(dialog, "price")->setText("3.00");
}

// One refused input: its label, the article typed, and the start of the single message box
// expected.
struct Refusal
{
    const char *name;
    ArticleInput input;
    const char *box;
};

} // namespace

// Each refusal keeps the dialog open and writes nothing.
TEST_F(PostenDlgTest, RefusesWhatItCannotStore)
{
    // The existing Heu in Straw/Hay makes the unchanged default input a duplicate, so the later
    // cases rename to Stroh to reach the check they are about.
    addArticle("Heu", "Straw/Hay");
    const auto input = [](auto change) { ArticleInput i; change(i); return i; };
    const Refusal cases[] = {
        {"empty designation", input([](ArticleInput &i) { i.designation.clear(); }),
         "Bezeichnung... | Eine Bezeichnung ist zwingend erforderlich!"},
        {"designation of blanks", input([](ArticleInput &i) { i.designation = "   "; }),
         "Bezeichnung... | Eine Bezeichnung ist zwingend erforderlich!"},
        {"same designation and category", ArticleInput{},
         "Vorhanden... | In der gewählten Kategorie existiert bereits ein Posten/Artikel mit dieser Bezeichnung!\n"
         "Bitte benennen Sie den Posten/Artikel um."},
        {"empty unit", input([](ArticleInput &i) { i.designation = "Stroh"; i.unit.clear(); }),
         "Einheitenbezeichnung..."},
        {"price with a comma", input([](ArticleInput &i) { i.designation = "Stroh"; i.price = "12,50"; }), "Format..."},
        {"quantity with a comma", input([](ArticleInput &i) { i.designation = "Stroh"; i.quantity = "2,5"; }), "Format..."},
        {"quantity above the limit", input([](ArticleInput &i) { i.designation = "Stroh"; i.quantity = "200001"; }), "Format..."},
        {"quantity in words", input([](ArticleInput &i) { i.designation = "Stroh"; i.quantity = "zwei"; }), "Format..."},
        {"negative price", input([](ArticleInput &i) { i.designation = "Stroh"; i.price = "-3"; }), "Format..."},
        {"price that is no number", input([](ArticleInput &i) { i.designation = "Stroh"; i.price = "1.2.3"; }), "Format..."},
    };
    // m_boxes is cleared for each case, so each refusal must raise exactly one box of its own.
    for (const Refusal &c : cases) {
        m_boxes.clear();
        EXPECT_FALSE(saveNew(c.input)) << c.name;
        ASSERT_EQ(m_boxes.size(), 1) << c.name;
        // Each expected prefix is the box title, followed by " | " and the start of the text where
        // one is given.
        EXPECT_TRUE(m_boxes.first().startsWith(QString::fromUtf8(c.box))) << c.name << ": " << m_boxes.first().toStdString();
    }
    // Only the article added first is in the table, so no refusal wrote a row.
    EXPECT_EQ(dbfRows("artman.dbf", {"BEZ"}), QStringList{"Heu"});
}

TEST_F(PostenDlgTest, ANewArticleIsStoredWithTwoDecimalsAndAnEmptyStock)
{
    addArticle("Heu", "Straw/Hay");
    ArticleInput food;
    food.category = "Food"; // the same designation in another category is no duplicate
    // The largest quantity accepted; 200001 is refused in the refusal cases.
    food.quantity = "200000";
    ASSERT_TRUE(saveNew(food));
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('\n').toStdString();
    // Quantity 200000 and price 12.5 are stored as 200000.00 and 12.50, with no dealer, NACH 0 and
    // no minimum.
    EXPECT_EQ(dbfRows("artman.dbf", ArticleFields).last(), m_saved + "|Heu|Food|200000.00|kg|12.50||0|");
    // The new article gets a stock row at once: 0.00 units of kg, worth 0.00.
    EXPECT_EQ(dbfRows("bestman.dbf", StockFields).last(), m_saved + "|0.00|kg|0.00|0");
}

// An empty quantity or price asks first; "&Nein" saves it as 0.00, "&Ja" goes back to it.
TEST_F(PostenDlgTest, AnIncompletePurchaseAsksBeforeItIsSaved)
{
    ArticleInput noPrice;
    noPrice.price.clear();
    // With answer 0 the dialog stays unaccepted and artman.dbf stays empty.
    m_answers = {0};
    EXPECT_FALSE(saveNew(noPrice));
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().startsWith("Menge/Preis..."));
    EXPECT_TRUE(dbfRows("artman.dbf", {"BEZ"}).isEmpty());
    // Answer 1 stores the empty price as 0.00, and the typed quantity 25 as 25.00.
    m_answers = {1};
    ASSERT_TRUE(saveNew(noPrice));
    EXPECT_EQ(dbfRows("artman.dbf", {"MENGE", "PREIS"}), QStringList{"25.00|0.00"});
}

// A change reloads what was stored; a new unit is told and leaves the stock's unit alone;
// renaming onto another article's designation is not refused.
TEST_F(PostenDlgTest, AChangedArticleKeepsItsStockUnit)
{
    ADRESSE_ vet;
    vet.bez = "Dr. Maus";
    // trimmed() drops whitespace around the returned key; the dealer field stores the key behind
    // "a".
    const QString vetId = store().addresses().addArzt(vet).trimmed();
    addArticle("Heu", "Straw/Hay");
    // Stroh is stored with reordering on and a minimum of 3, as the loaded dialog then shows.
    const QString id = addArticle("Stroh", "Straw/Hay", "1", "3", "a" + vetId);
    PostenDlg dialog(nullptr, id);
    EXPECT_EQ(field<QLineEdit>(dialog, "designation")->text(), "Stroh");
    EXPECT_EQ(field<QComboBox>(dialog, "dealer")->currentText(), "Dr. Maus");
    EXPECT_TRUE(field<QCheckBox>(dialog, "reorder")->isChecked());
    EXPECT_EQ(field<QLineEdit>(dialog, "minimum")->text(), "3");
    // Renaming onto Heu in the same category, where another article already has that name, still
    // saves.
    field<QLineEdit>(dialog, "designation")->setText("Heu");
    field<QComboBox>(dialog, "unit")->setCurrentText("Ballen");
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_boxes.size(), 1);
    // The unit change raises only this notice, and the dialog is still accepted.
    EXPECT_TRUE(m_boxes.first().startsWith("Mengenbezeichnung..."));
    EXPECT_EQ(dbfRows("artman.dbf", {"ID", "BEZ", "SUFFIX", "HAENDLER"}).last(), id + "|Heu|Ballen|a" + vetId);
    // The stock row keeps kg while the article now says Ballen.
    EXPECT_EQ(dbfRows("bestman.dbf", {"ID", "SUFFIX"}).last(), id + "|kg");
}

// The article reached the table but its stock row did not: OK again makes the
// stock row and no second article.
TEST_F(PostenDlgTest, ALostStockRowIsWrittenOnTheNextTry)
{
    PostenDlg dialog(nullptr, QString());
    type(dialog, ArticleInput{});
    {
        // The braces end the injected failure before the retry, so only the first OK meets it.
        const FailingWrite second(2);
        dialog.ok_pressed();
    }
    // The article row was written, but the dialog stays open and bestman.dbf has no row.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dbfRows("bestman.dbf", {"ID"}).isEmpty());
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The retry reuses the article already written: there is one ID, and it is the dialog's own.
    EXPECT_EQ(dbfRows("artman.dbf", {"ID"}), QStringList{dialog.id()});
    EXPECT_EQ(dbfRows("bestman.dbf", {"ID", "MENGE", "WERT"}), QStringList{dialog.id() + "|0.00|0.00"});
}

// The correction booking reached the table but the stock did not: the booking is
// taken back, and OK again books the correction once.
TEST_F(PostenDlgTest, ACorrectionWhoseStockWasNotWrittenIsBookedOnceOnTheNextTry)
{
    const QString id = stockedHay();
    // Stock before the correction, holding the 4 units from stockedHay.
    const BESTAND_ before = store().cashBook().getBestand(id);
    BestandDlg dialog(nullptr, id);
    field<QCheckBox>(dialog, "correct")->click();
    field<QLineEdit>(dialog, "quantity")->setText("6");
    {
        const FailingWrite second(2);
        dialog.ok_pressed();
    }
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The expense row written for the correction is removed again, and the stock still holds 4.
    EXPECT_TRUE(store().cashBook().getAusgabeRows().isEmpty());
    EXPECT_EQ(store().cashBook().getBestand(id).menge, before.menge);
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store().cashBook().getAusgabeRows().size(), 1);
    // The correction sets the quantity rather than adding to it: 4 becomes 6.00, with exactly one
    // expense row.
    EXPECT_EQ(dbfRows("bestman.dbf", {"ID", "MENGE"}), QStringList{id + "|6.00"});
}

// checkFailedSave takes each FailedSave below. Each one has a name, a builder that returns the
// filled dialog, a reader for the input that must survive the failure, and a table check that
// holds only when one whole save is stored.
TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(FailedSave{"NewArticle",
                                 [](DataFolderBuilder &) {
                                     // The tables are opened here because this builder does not
                                     // call stockedHay.
                                     ObjectDataStore::instance().openKassenTables();
                                     auto dialog = std::make_unique<PostenDlg>(nullptr, QString());
                                     type(*dialog, ArticleInput{});
                                     return std::unique_ptr<QDialog>(std::move(dialog));
                                 },
                                 [](QDialog &dialog) { return field<QLineEdit>(dialog, "designation")->text(); },
                                 [] {
                                     // One article with its stock row: a retry must neither lose
                                     // the stock row nor add a second article.
                                     const QList<POSTEN_> rows = ObjectDataStore::instance().cashBook().getPostenRows();
                                     return rows.size() == 1 &&
                                            !ObjectDataStore::instance().cashBook().getBestand(rows.first().id).id.isEmpty();
                                 }},
                      FailedSave{"IncomeBooking",
                                 [](DataFolderBuilder &) {
                                     // The income and expense dialogs need a stocked article to
                                     // choose from.
                                     stockedHay();
                                     auto dialog = std::make_unique<InKontoDlg>(nullptr, QString());
                                     typeBooking(*dialog);
                                     return std::unique_ptr<QDialog>(std::move(dialog));
                                 },
                                 [](QDialog &dialog) { return field<QLineEdit>(dialog, "quantity")->text(); },
                                 [] { return ObjectDataStore::instance().cashBook().getEinnahmeRows().size() == 1; }},
                      FailedSave{"ExpenseBooking",
                                 [](DataFolderBuilder &) {
                                     stockedHay();
                                     auto dialog = std::make_unique<AusKontoDlg>(nullptr, QString());
                                     typeBooking(*dialog);
                                     return std::unique_ptr<QDialog>(std::move(dialog));
                                 },
                                 [](QDialog &dialog) { return field<QLineEdit>(dialog, "quantity")->text(); },
                                 [] { return ObjectDataStore::instance().cashBook().getAusgabeRows().size() == 1; }},
                      // An article of another installation lacks its stock row: the change adds it.
                      FailedSave{"ChangedArticle",
                                 [](DataFolderBuilder &) {
                                     ObjectDataStore &store = ObjectDataStore::instance();
                                     store.openKassenTables();
                                     POSTEN_ article;
                                     article.bez = "Heu";
                                     article.kat = "Straw/Hay";
                                     article.suffix = "kg";
                                     // Added through addPosten alone, so the article has no stock
                                     // row; trimmed() cleans the returned key before the dialog
                                     // loads it.
                                     auto dialog = std::make_unique<PostenDlg>(nullptr, store.cashBook().addPosten(article).trimmed());
                                     ArticleInput input;
                                     input.designation = "Bergheu";
                                     type(*dialog, input);
                                     return std::unique_ptr<QDialog>(std::move(dialog));
                                 },
                                 [](QDialog &dialog) { return field<QLineEdit>(dialog, "designation")->text(); },
                                 [] {
                                     // The rename must land together with the stock row that was
                                     // missing.
                                     const QList<POSTEN_> rows = ObjectDataStore::instance().cashBook().getPostenRows();
                                     return rows.size() == 1 && rows.first().bez == "Bergheu"
                                            && !ObjectDataStore::instance().cashBook().getBestand(rows.first().id).id.isEmpty();
                                 }},
                      // The purchase is taken back from the stock in full and booked anew.
                      FailedSave{"ChangedExpenseBooking",
                                 [](DataFolderBuilder &) {
                                     stockedHay();
                                     AUSGABE_ purchase;
                                     purchase.posid = ObjectDataStore::instance().cashBook().getPostenRows().first().id;
                                     purchase.datum = "01.03.2026";
                                     purchase.menge = "3";
                                     purchase.preis = "9.00";
                                     // An existing purchase of 3 at 9.00, which the dialog changes
                                     // to 2 at 6.00.
                                     const QString id = KassenBuchung(ObjectDataStore::instance()).savePurchase(purchase).value();
                                     auto dialog = std::make_unique<AusKontoDlg>(nullptr, id);
                                     field<QLineEdit>(*dialog, "quantity")->setText("2");
                                     field<QLineEdit>(*dialog, "price")->setText("6.00");
                                     return std::unique_ptr<QDialog>(std::move(dialog));
                                 },
                                 [](QDialog &dialog) { return field<QLineEdit>(dialog, "quantity")->text(); },
                                 [] {
                                     const QList<AUSGABE_> rows = ObjectDataStore::instance().cashBook().getAusgabeRows();
                                     // trimmed() removes whitespace around the stored quantity; a
                                     // single row of 2.00 means the old 3 was not kept beside it.
                                     return rows.size() == 1 && rows.first().menge.trimmed() == "2.00";
                                 }},
                      FailedSave{"StockCorrection",
                                 [](DataFolderBuilder &) {
                                     // The same correction to 6 as in the correction test above.
                                     auto dialog = std::make_unique<BestandDlg>(nullptr, stockedHay());
                                     field<QCheckBox>(*dialog, "correct")->click();
                                     field<QLineEdit>(*dialog, "quantity")->setText("6");
                                     return std::unique_ptr<QDialog>(std::move(dialog));
                                 },
                                 [](QDialog &dialog) { return field<QLineEdit>(dialog, "quantity")->text(); },
                                 [] { return ObjectDataStore::instance().cashBook().getAusgabeRows().size() == 1; }},
                      FailedSave{"Order",
                                 [](DataFolderBuilder &) {
                                     auto dialog = std::make_unique<BestellDlg>(nullptr, stockedHay());
                                     field<QCheckBox>(*dialog, "correct")->click();
                                     // The order is marked as below minimum and given a comment,
                                     // which must stay in the dialog after a failure.
                                     field<QCheckBox>(*dialog, "belowMinimum")->setChecked(true);
                                     field<QTextEdit>(*dialog, "comment")->setPlainText("bei Müller bestellen");
                                     return std::unique_ptr<QDialog>(std::move(dialog));
                                 },
                                 [](QDialog &dialog) { return field<QTextEdit>(dialog, "comment")->toPlainText(); },
                                 [] {
                                     const QList<POSTEN_> rows = ObjectDataStore::instance().cashBook().getPostenRows();
                                     // value(0) gives an empty article instead of indexing an
                                     // empty list.
                                     const BESTAND_ stock = ObjectDataStore::instance().cashBook().getBestand(rows.value(0).id);
                                     // The comment is stored in the stock row's desc field, and
                                     // NACH becomes 1.
                                     return stock.desc == "bei Müller bestellen" && stock.nach == "1";
                                 }}),
    failedSaveName);

// checkFailedOperation takes each FailedOperation: a setup, the operation itself, and a check of
// the tables after the operation goes through.
TEST_P(FailedOperationTest, LeavesTheTablesAsTheyWereOrWhole) { checkFailedOperation(GetParam()); }

// An article goes with its stock and every booking of it, or nothing goes.
INSTANTIATE_TEST_SUITE_P(
    Articles, FailedOperationTest,
    ::testing::Values(FailedOperation{
        "DeletedArticle",
        [](DataFolderBuilder &) {
            // Hay in stock, with a purchase of 3 at 9.00 and a sale of 1 at 4.00, so the deletion
            // has rows in all four tables.
            const QString hay = stockedHay();
            KassenBuchung booking(ObjectDataStore::instance());
            booking.savePurchase(KassenFixture::booking<AUSGABE_>(hay, "3", "9.00", "01.03.2026"));
            EINNAHME_ sale = KassenFixture::booking<EINNAHME_>(hay, "1", "4.00", "02.03.2026");
            sale.verbrauch = false;
            booking.saveIssue(sale);
        },
        [] {
            ObjectDataStore &store = ObjectDataStore::instance();
            // value(0) takes the first article, the hay, or an empty one if there is none.
            return PostenDeletion(store).remove(store.cashBook().getPostenRows().value(0).id);
        },
        [] {
            ObjectDataStore &store = ObjectDataStore::instance();
            // The hay's article, stock, expense and income rows are all gone after the deletion.
            return store.cashBook().getPostenRows().isEmpty() && store.cashBook().getBestandRows().isEmpty()
                   && store.cashBook().getAusgabeRows().isEmpty() && store.cashBook().getEinnahmeRows().isEmpty();
        }}),
    failedOperationName);
