/*
 * Checks that the sales editors and the contract layout dialogs keep every stored value they were
 * not asked to change. Each EditorRoundTrip case fills a data folder, opens an editor on it, makes
 * one typed change and names the table columns that change may write; checkTextFieldsBound and
 * checkEditorRoundTrip run those cases. The layout cases first store an edge value under every
 * design key from 0 to 53, read the design file back, then press OK on an untouched dialog and
 * expect identical lines. After one typed change, they expect only the lines of the named keys to
 * differ.
 */
#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "ADlg.h"
#include "AbtierAbDlg.h"
#include "AntragsDlg.h"
#include "BezahlDlg.h"
#include "DesignFiles.h"
#include "DataFolderBuilder.h"
#include "EditorRoundTrip.h"
#include "TextFieldCase.h"
#include "EditorTyping.h"
#include "MessageBoxes.h"
#include "NACHFRAGE_.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreSales.h"
#include "SingletonRegistry.h"
#include "StoreStock.h"
#include "VAddressDlg.h"
#include "VTextDlg.h"
#include "VTierDlg.h"
#include "VTitleDlg.h"
#include "VZahlDlg.h"
#include "VertragDesign.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

// Named: the tests of a library are compiled as one source.
namespace sales_round_trip {

// Every helper goes through the one store instance, so the rows a build step writes are the rows
// the opened dialog reads.
ObjectDataStore &store() { return ObjectDataStore::instance(); }

using edge::width;
using editor::child;
using editor::retype;
using editor::shown;

// Starts from the edge-case address for the export table and replaces the mail and web fields with
// long values before adding it, so the buyer also exercises the long-address path.
QString addBuyer(const QString &designation)
{
    ADRESSE_ buyer = edge::address<ADRESSE_>(store::TableId::Export, designation);
    buyer.mail = edge::longMail();
    buyer.http = edge::longWeb();
    // The key comes back trimmed because each caller stores it in a buyer field of another row.
    return store().addresses().addAbnehmer(buyer, false).trimmed();
}

// A stock animal handed over to a buyer, its remark with line breaks and its price with decimals.
QString addHandedOver(DataFolderBuilder &folder)
{
    const QString animal = folder.addStammtier(QStringLiteral("Mara"), QStringLiteral("weiblich")).trimmed();
    store().stock().setStammField(animal, QStringLiteral("2"), StammField::Status);
    ABGABE_ handOver;
    handOver.id = animal;
    handOver.buyer = addBuyer(QStringLiteral("Müller €"));
    handOver.dateText = QStringLiteral("03.04.2024");
    handOver.price = QStringLiteral("12.50");
    handOver.remark = edge::memo();
    // The animal's key is returned, not the buyer's, since the cases open their dialogs on the
    // animal.
    store().sales().addAbgabe(handOver);
    return animal;
}

// Only the fax is retyped, so after the save any column of the buyer's row other than
// export.dbf/FAX must be unchanged.
EditorRoundTrip buyer()
{
    return {.name = "Buyer",
            .build = [](DataFolderBuilder &) { addBuyer(QStringLiteral("Müller €")); },
            .open = [] { return shown(std::make_unique<ADlg>(nullptr, QStringLiteral("Müller €"))); },
            .change = [](QWidget &editor) { retype(child<QLineEdit>(editor, "fax"), QStringLiteral("0421 12345")); },
            .changed = {"export.dbf/FAX"}};
}

EditorRoundTrip request()
{
    // The colour fills the full width of the COLOR column and the code carries leading, trailing
    // and doubled blanks, so a dialog that trims or cuts its fields would alter them on save.
    return {.name = "Request",
            .build =
                [](DataFolderBuilder &) {
                    NACHFRAGE_ request;
                    request.buyer = addBuyer(QStringLiteral("Müller €"));
                    request.colour = edge::text(width(store::TableId::Will, "COLOR"));
                    request.code = QStringLiteral("  Cc[h]  bb ");
                    request.madeText = QStringLiteral("03.04.2024");
                    request.status = QStringLiteral("");
                    store().sales().addNachfrage(request); // sex "no matter", no deadline
                },
            .open = [] { return shown(std::make_unique<AntragsDlg>(nullptr, QStringLiteral("1"))); },
            .change = [](QWidget &editor) { retype(static_cast<AntragsDlg &>(editor).codeEdit(), QStringLiteral("Rxrx")); },
            .changed = {"will.dbf/CODE"},
            .ok = [](QWidget &editor) { static_cast<AntragsDlg &>(editor).ok_pressed(); }};
}

EditorRoundTrip handOverCorrection()
{
    // The dialog is opened on the stock animal already handed over, and retyping the price may
    // touch only staab.dbf/PREIS.
    return {.name = "HandOverCorrection",
            .build = [](DataFolderBuilder &folder) { addHandedOver(folder); },
            .open = [] { return shown(std::make_unique<AbtierAbDlg>(nullptr, true, QStringLiteral("1"), QString())); },
            .change = [](QWidget &editor) { retype(child<QLineEdit>(editor, "price"), QStringLiteral("15")); },
            .changed = {"staab.dbf/PREIS"}};
}

EditorRoundTrip reservation()
{
    return {.name = "Reservation",
            .build =
                [](DataFolderBuilder &folder) {
                    const QString animal = folder.addStammtier(QStringLiteral("Mara"), QStringLiteral("weiblich"));
                    RESERVIERUNG_ reservation;
                    reservation.animal = animal.trimmed();
                    reservation.buyer = addBuyer(QStringLiteral("Müller €"));
                    reservation.reserved = true;
                    reservation.payment = 12.5;
                    reservation.remark = edge::memo();
                    store().sales().addReservierung(reservation);
                    // A price with decimals is stored separately from the reservation's payment;
                    // retyping the total to 130 is expected to write staab.dbf/PREIS and nothing
                    // in the reservation.
                    store().sales().setAbgabePreis(animal.trimmed(), QStringLiteral("120.50"));
                },
            .open = [] { return shown(std::make_unique<BezahlDlg>(false, nullptr, QStringLiteral("1"), true)); },
            .change = [](QWidget &editor) { retype(child<QLineEdit>(editor, "total"), QStringLiteral("130")); },
            .changed = {"staab.dbf/PREIS"}};
}

// A contract layout dialog: it keeps its keys in the design file, not in the tables.
struct LayoutRoundTrip
{
    // Used both as the test's name suffix and by PrintTo.
    const char *name;
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<void(QDialog &dialog)> change; // one harmless change, typed
    QStringList changed;                          // the keys the change may write
};

// Lets gtest print only the case name wherever a parameter appears in a message, instead of a byte
// dump of the struct.
void PrintTo(const LayoutRoundTrip &dialog, std::ostream *out) { *out << dialog.name; }

// Empty; it exists only to bind the parameter type for TEST_P.
class LayoutRoundTripTest : public ::testing::TestWithParam<LayoutRoundTrip>
{
};

// The design file's lines as it lies on disk, once the store has written it.
QStringList designLines()
{
    // Resetting all singletons before reading means the lines reflect the file on disk rather than
    // state any singleton still holds.
    SingletonRegistry::resetAll();
    return designfiles::lines(QStringLiteral("VERV_I"));
}

// Every key of the contract layout with a value its field cannot show as it
// is: sizes and heights beyond the boxes' ranges, flags other than 0 and 1, a
// colour in capitals, a font the system lacks, texts with blanks and umlauts.
void storeEdgeLayout()
{
    VertragDesign &design = VertragDesign::instance();
    // Later writes override earlier ones: every key first gets "2", then the listed keys are
    // overwritten; key 5 ends as "9", key 0 goes "2" then "0".
    for (int key = 0; key <= 53; ++key)
        design.setString(key, QStringLiteral("2"));
    for (const int key : {5, 10, 14, 25, 37, 49, 52})
        design.setString(key, QStringLiteral("9"));
    design.setString(6, QStringLiteral("500"));
    for (const int key : {4, 9, 13, 24, 36, 48, 51})
        design.setString(key, QStringLiteral("Keine Schrift Ö"));
    for (const int key : {26, 38, 50, 53})
        design.setString(key, QStringLiteral("#ABCDEF"));
    for (const int key : {3, 8, 12})
        design.setString(key, QStringLiteral("  erste Zeile mit € #%#zweite  Zeile #%##%# dritte"));
    design.setString(1, QStringLiteral("/nirgends/logo.png"));
    for (const int key : {0, 7, 11})
        design.setString(key, QStringLiteral("0")); // shown, so that its fields take a change
}

void pressOk(QDialog &dialog)
{
    // The button is found by its visible text, mnemonic ampersand included, and clicked with the
    // mouse so the dialog takes the same path as a user's press.
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->text() == QStringLiteral("&Übernehmen")) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // A missing button adds a failure but does not stop the test, so the later comparisons still
    // run and report.
    ADD_FAILURE() << "no button \"&Übernehmen\"";
}

// The lines of the keys not named.
QStringList withoutKeys(QStringList lines, const QStringList &keys)
{
    // section('=', 0, 0) takes the text before the first '='; "ZSIZE=9" gives "ZSIZE", and a line
    // without '=' is compared as a whole.
    lines.removeIf([&](const QString &line) { return keys.contains(line.section(QLatin1Char('='), 0, 0)); });
    return lines;
}

void stepDown(QDialog &dialog, const char *name)
{
    auto *box = child<QSpinBox>(dialog, name);
    // ASSERT_NE in a void helper returns only from the helper; the test then continues with an
    // unchanged dialog.
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // The arrow key goes through the spin box's own key handling, as a user's change would,
    // instead of setting the value.
    QTest::keyClick(box, Qt::Key_Down);
}

void typeText(QDialog &dialog)
{
    auto *text = child<QTextEdit>(dialog, "text");
    ASSERT_NE(text, nullptr);
    text->setFocus();
    // Ctrl+End moves the cursor to the very end, so " Ende" is appended after the stored text
    // rather than replacing it.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(text, QStringLiteral(" Ende"));
}

template <typename Dialog, typename... Args> std::function<std::unique_ptr<QDialog>()> layoutDialog(Args... args)
{
    // Arguments are captured by value, so each call to open builds a fresh dialog; it is shown
    // before it is handed back as a plain QDialog.
    return [=] {
        auto dialog = std::make_unique<Dialog>(nullptr, args...);
        dialog->show();
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
}

const QList<LayoutRoundTrip> &layoutDialogs()
{
    // Built once on first use; ValuesIn copies the entries when the suite is instantiated.
    static const QList<LayoutRoundTrip> dialogs{
        {"Title", layoutDialog<VTitleDlg>(), [](QDialog &d) { stepDown(d, "pictureHeight"); }, {"T_PIXHIGH"}},
        {"UpperText", layoutDialog<VTextDlg>(true), typeText, {"OTEXTEXT"}},
        {"GeneralText", layoutDialog<VTextDlg>(false), typeText, {"UTEXTEXT"}},
        {"BreederBlock", layoutDialog<VAddressDlg>(true), [](QDialog &d) { stepDown(d, "size"); }, {"ZSIZE"}},
        {"BuyerBlock", layoutDialog<VAddressDlg>(false), [](QDialog &d) { stepDown(d, "size"); }, {"ASIZE"}},
        {"AnimalBlock", layoutDialog<VTierDlg>(), [](QDialog &d) { stepDown(d, "size"); }, {"TSIZE"}},
        {"PaymentBlock", layoutDialog<VZahlDlg>(), [](QDialog &d) { stepDown(d, "size"); }, {"MOSIZE"}},
    };
    return dialogs;
}

} // namespace sales_round_trip

using LayoutRoundTripTest = sales_round_trip::LayoutRoundTripTest;

TEST_P(LayoutRoundTripTest, KeepsWhatWasNotChanged)
{
    const sales_round_trip::LayoutRoundTrip &layout = GetParam();
    // Every message box answers 0 at once, so the notice about the missing logo file does not
    // block the test.
    MessageBoxes::setHook([](const MessageRequest &) { return 0; }); // the logo that is not there
    sales_round_trip::storeEdgeLayout();
    const QStringList stored = sales_round_trip::designLines();
    {
        const std::unique_ptr<QDialog> dialog = layout.open();
        sales_round_trip::pressOk(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    EXPECT_EQ(sales_round_trip::designLines(), stored) << "OK without a change changed the layout";
    {
        const std::unique_ptr<QDialog> dialog = layout.open();
        layout.change(*dialog);
        sales_round_trip::pressOk(*dialog);
    }
    const QStringList changed = sales_round_trip::designLines();
    EXPECT_EQ(sales_round_trip::withoutKeys(changed, layout.changed), sales_round_trip::withoutKeys(stored, layout.changed))
        << "keys the change did not touch were written";
    // Guards against a change that the dialog dropped, which would pass the comparison above
    // trivially.
    EXPECT_NE(changed, stored) << "the change was not stored";
    // Replaces the hook with an empty one so the hook does not stay in place for later tests.
    MessageBoxes::setHook({});
}

INSTANTIATE_TEST_SUITE_P(ContractLayouts, LayoutRoundTripTest, ::testing::ValuesIn(sales_round_trip::layoutDialogs()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(EditorRoundTripTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

TEST_P(EditorRoundTripTest, KeepsWhatWasNotChanged) { checkEditorRoundTrip(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Editors, EditorRoundTripTest,
                         ::testing::Values(sales_round_trip::buyer(), sales_round_trip::request(),
                                           sales_round_trip::handOverCorrection(), sales_round_trip::reservation()),
                         editorRoundTripName);
