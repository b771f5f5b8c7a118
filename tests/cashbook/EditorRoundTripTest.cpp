/*
 * Runs the shared editor round-trip and text-field checks over five cash-book dialogs.
 * addArticleWithBookings fills the data folder with one article with odd but allowed values, its
 * stock row, a sale and a purchase. It stores the article's and the sale's ids in g_article and
 * g_booking, which the dialog factories read afterwards, so the builder has to run before a
 * factory is called. Each EditorRoundTrip entry pairs the builder, a factory that opens and shows
 * the dialog, a small edit, and a list of table/column paths for that edit.
 */
#include "AUSGABE_.h"
#include "AusKontoDlg.h"
#include "BESTAND_.h"
#include "BestandDlg.h"
#include "BestellDlg.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "EINNAHME_.h"
#include "EditorRoundTrip.h"
#include "TextFieldCase.h"
#include "InKontoDlg.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PostenDlg.h"
#include "QStringPrinter.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {

// Shorthand for the single data store every helper here writes to.
ObjectDataStore &store() { return ObjectDataStore::instance(); }

// Set by addArticleWithBookings and read by the factories; both are trimmed ids.
QString g_article;
QString g_booking;

// An article of a category none of the seven, with amounts written with a
// comma, a reorder mark "J", a dealer no address has and every text at its
// column's width; its stock row, a sale and a purchase of it.
void addArticleWithBookings(DataFolderBuilder &)
{
    // The cash-book tables are opened before the first cash-book write.
    store().openKassenTables();
    store().addresses().getExtraAdresseNames(); // the folder has its extra addresses' table, as any in use
    POSTEN_ article;
    article.bez = edge::text(50);
    article.kat = QStringLiteral("Zucht  und Schau");
    article.menge = QStringLiteral("2,5");
    article.suffix = edge::text(30);
    article.preis = QStringLiteral("12,5");
    article.nach = QStringLiteral("J");
    article.mindest = QStringLiteral(" 3,0");
    article.haendler = QStringLiteral("x999");
    article.x2 = edge::text(40);
    article.desc = edge::memo();
    // The new id is trimmed before use; the assertion ends the builder when the article could not
    // be added.
    g_article = store().cashBook().addPosten(article).trimmed();
    ASSERT_FALSE(g_article.isEmpty());

    BESTAND_ stock;
    stock.id = g_article;
    stock.desc = edge::memo();
    stock.menge = QStringLiteral("2,5");
    stock.suffix = edge::text(30);
    stock.wert = QStringLiteral("12,5");
    stock.nach = QStringLiteral("J");
    store().cashBook().addBestand(stock);

    // Generic so the one lambda fills both an EINNAHME_ and an AUSGABE_. It takes the record by
    // value and returns the filled copy.
    const auto booking = [](auto record, const char *quantity, const char *price, const QString &day) {
        record.x3 = edge::text(30);
        record.posid = g_article;
        record.menge = QLatin1String(quantity);
        record.suffix = edge::text(30);
        record.preis = QLatin1String(price);
        record.datum = day;
        record.desc = edge::memo();
        return record;
    };
    // An empty date tests an undated sale.
    EINNAHME_ sale = booking(EINNAHME_(), "0,5", "3,5", QStringLiteral("")); // no date
    sale.kunde = QStringLiteral("k999"); // a buyer no longer stored
    sale.verbrauch = false;
    ASSERT_FALSE(store().cashBook().addEinnahme(sale).isEmpty());
    AUSGABE_ purchase = booking(AUSGABE_(), "2,5", "12,5", QStringLiteral("05.03.2021"));
    purchase.handler = QStringLiteral("x999");
    ASSERT_FALSE(store().cashBook().addAusgabe(purchase).isEmpty());
    // value(0) yields a default row when there are no income rows, so g_booking would then be
    // empty.
    g_booking = store().cashBook().getEinnahmeRows().value(0).id.trimmed();
}

// The dialog is built without a parent for the given id and shown, and the caller owns it through
// the QWidget pointer.
template<typename Editor>
std::unique_ptr<QWidget> shown(const QString &id)
{
    auto editor = std::make_unique<Editor>(nullptr, id);
    editor->show();
    return editor;
}

// Types the date into the first DateEdit found in the dialog.
void typeDay(QWidget &editor)
{
    typeDate(*editor.findChild<DateEdit *>(), QStringLiteral("06.03.2021"));
}

// Presses Space on the checkbox with that object name, toggling it as a user does.
void checkBox(QWidget &editor, const char *name)
{
    QTest::keyClick(editor.findChild<QCheckBox *>(QLatin1String(name)), Qt::Key_Space);
}

// Each harmless change leaves the memo of the record to be written back as stored,
// but for the stock, whose dialog changes nothing else without a booking.
const EditorRoundTrip editors[] = {
    {"Article", addArticleWithBookings, [] { return shown<PostenDlg>(g_article); },
     [](QWidget &editor) { typeAtEnd(editor.findChild<QLineEdit *>(QStringLiteral("designation")), "x"); },
     {QStringLiteral("artman.dbf/BEZ")}},
    {"Stock", addArticleWithBookings, [] { return shown<BestandDlg>(g_article); },
     [](QWidget &editor) { typeAtEnd(editor.findChild<QTextEdit *>(QStringLiteral("comment")), " neu"); },
     {QStringLiteral("bestman.dbf/DESC")}},
    {"Order", addArticleWithBookings, [] { return shown<BestellDlg>(g_article); },
     [](QWidget &editor) {
         // Both boxes are toggled; the entry expects only the NACH column of the stock row, and it
         // runs without the text-field checks.
         checkBox(editor, "correct");
         checkBox(editor, "belowMinimum");
     },
     {QStringLiteral("bestman.dbf/NACH")}, {}, EditorRoundTrip::WithoutTextFields},
    {"Sale", addArticleWithBookings, [] { return shown<InKontoDlg>(g_booking); }, typeDay,
     {QStringLiteral("einbu.dbf/DATUM")}},
    {"Purchase", addArticleWithBookings,
     [] { return shown<AusKontoDlg>(store().cashBook().getAusgabeRows().value(0).id); }, typeDay,
     {QStringLiteral("ausbu.dbf/DATUM")}},
};

} // namespace

// Runs both round-trip checks for every entry of editors, named by editorRoundTripName.
TEST_P(EditorRoundTripTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

TEST_P(EditorRoundTripTest, KeepsWhatWasNotChanged) { checkEditorRoundTripWithoutMessages(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Editors, EditorRoundTripTest, ::testing::ValuesIn(editors), editorRoundTripName);

TEST_P(TextFieldTest, IsStoredWholeOrTold) { checkTextField(GetParam()); }

// One text-field case: the article dialog's unit field, bound to artman.dbf/SUFFIX, with the
// message title given as its last value.
INSTANTIATE_TEST_SUITE_P(Fields, TextFieldTest,
                         ::testing::Values(TextFieldCase{"ArticleUnit", addArticleWithBookings,
                                                         [] { return shown<PostenDlg>(g_article); }, "unit",
                                                         "artman.dbf/SUFFIX", {}, "Mengenbezeichnung..."}),
                         textFieldName);
