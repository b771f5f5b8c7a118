/*
 * Tests the care-contract dialog PflegeDlg and its form PflegeVertrag against a store seeded with
 * a guest animal. The guest has an owner, a breeder, stay data and accessories. The tests check
 * how the form fills from the guest, how contractHtml numbers, colours and escapes rows, and how
 * printing lays out the lines to sign in the PDF. They also check how the shared general text is
 * saved to a file and read back, how choosing an owner from the buyers replaces the owner text,
 * and whether the dialog fits its widgets at several font sizes. Messages land in the base
 * fixture's m_shown, and hooks registered before each action answer the file and preview dialogs
 * it opens.
 */
#include "SaleFixture.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"

#include "ADRESSE_.h"
#include "COLORDATA_.h"
#include "DateEdit.h"
#include "FREMDTIER_.h"
#include "FileDialogs.h"
#include "GoldenText.h"
#include "HERKUNFT_.h"
#include "HerkListDlg.h"
#include "LegacyText.h"
#include "NOTTIERDATEN_.h"
#include "PdfTools.h"
#include "PflegeDlg.h"
#include "PflegeVertrag.h"
#include "PreviewDialog.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StringTables.h"
#include "WhenShown.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>

namespace {

class PflegeDlgTest : public SaleTest
{
protected:
    // A guest owned by the origin "Albers" and bred by another, with its stay and its accessories.
    QString addGuest()
    {
        HERKUNFT_ owner;
        owner.bez = QStringLiteral("Albers");
        owner.vorname = QStringLiteral("Jana");
        owner.nachname = QStringLiteral("Albers");
        owner.strasse = QStringLiteral("Am Deich 3");
        // addHerkunft returns the new origin's id. It is trimmed so it can be stored as a plain
        // key on the animal.
        const QString ownerId = store().addresses().addHerkunft(owner, false).trimmed();
        HERKUNFT_ breeder;
        breeder.bez = QStringLiteral("Zucht vom Moor");
        breeder.nachname = QStringLiteral("Moorhof");
        breeder.strasse = QStringLiteral("Moorweg 12");
        const QString breederId = store().addresses().addHerkunft(breeder, false).trimmed();
        FREMDTIER_ animal;
        animal.name = QStringLiteral("Krümel");
        animal.sex = QStringLiteral("weiblich");
        animal.art = 1;
        // clan holds the breeder and code holds the owner. The first test checks that the owner
        // text shows the owner's street and not the breeder's, so the two must differ.
        animal.clan = breederId;
        animal.code = ownerId;
        animal.color = QStringLiteral("Vitamin C");
        animal.mother = QStringLiteral("n");
        animal.father = QStringLiteral("n");
        const QString key = store().foreign().addNottier(animal).trimmed();
        NOTTIERDATEN_ stay;
        stay.id = key;
        stay.fromText = QStringLiteral("01.07.2025");
        // The until date has the date's shape but no digits. The form shows it as an empty end
        // date, and the contract prints an empty bold field for it.
        stay.untilText = QStringLiteral("--.--.----");
        stay.pricePerDay = QStringLiteral("1.50");
        stay.emergencyPhone = QStringLiteral("0171 4711");
        stay.remark = QStringLiteral("frisst kein Heu");
        store().foreign().addNottierDaten(stay);
        COLORDATA_ colour;
        // The accessories come from this colour record's zub field. The first test expects them
        // verbatim in the accessories box.
        colour.zub = QStringLiteral("Häuschen, Heuraufe");
        store().foreign().addNottierColor(key, colour);
        return key;
    }
    static QString plain(const QTextEdit *edit) { return edit->toPlainText(); }
};

} // namespace

TEST_F(PflegeDlgTest, TheFormIsFilledFromTheGuestAndTheKeeperIsTheOwnBreedingWhateverItsKey)
{
    ProgramSettings::instance().writeSystemString(SettingId::OwnerName, QStringLiteral("Erika Berg"));
    // The own breeding no longer holds the key 1.
    const QString own = store().addresses().getHerkunftIdByName(MyBreeding).trimmed();
    // The own breeding starts with key 1. Deleting it and adding it again gives it another key, so
    // the keeper must be found by name and not by that key.
    ASSERT_EQ(own, QStringLiteral("1"));
    ASSERT_TRUE(store().addresses().delHerkunft(own));
    HERKUNFT_ mine;
    mine.bez = MyBreeding;
    store().addresses().addHerkunft(mine, true);
    ASSERT_NE(store().addresses().getHerkunftIdByName(MyBreeding).trimmed(), QStringLiteral("1"));
    const QString guest = addGuest();

    PflegeDlg dialog(nullptr, guest);
    PflegeVertrag &form = *dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pflegevertrag erstellen..."));
    // The keeper text is expected to come from the OwnerName system setting written above.
    EXPECT_TRUE(plain(form.keeperText()).contains(QStringLiteral("Erika Berg")));
    EXPECT_TRUE(plain(form.ownerText()).contains(QStringLiteral("Am Deich 3"))) << "the owner, not the breeder";
    EXPECT_FALSE(plain(form.ownerText()).contains(QStringLiteral("Moorweg 12")));
    // The emergency phone from the stay data closes the owner text, on its own line.
    EXPECT_TRUE(plain(form.ownerText()).endsWith(QStringLiteral("\nNotfall-Telefonnummer: 0171 4711")));
    EXPECT_EQ(plain(form.accessoriesText()), QStringLiteral("Häuschen, Heuraufe"));
    EXPECT_EQ(form.animalsTable()->item(0, 0)->text(), QStringLiteral("Krümel"));
    EXPECT_EQ(form.careTable()->item(0, 0)->text(), QStringLiteral("Vitamin C"));
    EXPECT_EQ(form.careTable()->item(0, 1)->text(), QStringLiteral("frisst kein Heu"));
    EXPECT_EQ(form.startDate()->dateText(), QStringLiteral("01.07.2025"));
    EXPECT_EQ(form.endDate()->dateText(), QString()) << "no end date";
    EXPECT_EQ(form.fee()->text(), QStringLiteral("1.50"));

    const QString html = dialog.contractHtml();
    // The owner's street is printed in bold in its own table row.
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td><b>Am Deich 3</b></td></tr>")));
    // With no end date, the contract still prints the "endet am" cell with an empty bold field.
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Der Betreuungszeitraum  beginnt am </td><td><b>01.07.2025</b></td>"
                                             "<td> und endet am </td><td><b></b>.</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>1.50</b> ")));
    form.fee()->setText(QStringLiteral("2,5"));
    // Typing "2,5" reads the comma as a decimal point and prints the fee as 2.50.
    EXPECT_TRUE(dialog.contractHtml().contains(QStringLiteral("<b>2.50</b> "))) << "a typed fee prints with two decimals";
}

TEST_F(PflegeDlgTest, AddedRowsPrintNumberedWithAlternatingColours)
{
    // Without a guest key the form starts with one empty row in each table, so two addARow calls
    // give three rows.
    PflegeDlg dialog(nullptr, QString());
    PflegeVertrag &form = *dialog.form();
    form.addARow();
    form.addARow();
    EXPECT_EQ(form.animalsTable()->rowCount(), 3);
    EXPECT_EQ(form.careTable()->rowCount(), 3);
    // Markup typed into a cell must come out escaped in the HTML, as the expected &lt;b&gt; shows.
    form.animalsTable()->setItem(1, 0, new QTableWidgetItem(QStringLiteral("<b>Zwei</b>")));
    const QString html = dialog.contractHtml();
    // In the animals table, rows 1 and 3 put the colour on the tr and row 2 puts it on each td.
    // The care table's row 2 carries its own colour on the tr, and no fourth row exists.
    EXPECT_TRUE(html.contains(QStringLiteral("<tr bgcolor=#FFFFF9><td>1</td><td></td><td></td><td></td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<tr><td>2</td><td bgcolor=#DDDDFF>&lt;b&gt;Zwei&lt;/b&gt;</td><td bgcolor=#DDDDFF></td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr bgcolor=#FFFFF9><td>3</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr bgcolor=#F9F9FF><td>2</td><td></td><td></td></tr>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<td>4</td>")));
}

// The contract whole: the guest's rows and two added ones, their colours turning.
TEST_F(PflegeDlgTest, TheContractPrintsAsBefore)
{
    PflegeDlg dialog(nullptr, addGuest());
    dialog.form()->addARow();
    dialog.form()->addARow();
    // The whole contract is compared against a stored HTML file, so any change to its markup shows
    // up here.
    EXPECT_TRUE(matchesGolden("sales/golden/care-contract.html", dialog.contractHtml()));
}

// Each line to sign on stood with a short stub of itself on the next line.
TEST_F(PflegeDlgTest, ThePlaceAndBothSignatureLinesArePrintedWhole)
{
    PflegeDlg dialog(nullptr, addGuest());
    const QString pdf = QDir::homePath() + QStringLiteral("/Pflegevertrag.pdf");
    // Any file request is answered with this path, so print writes its PDF there without a dialog.
    FileDialogs::setHook([&](const FileRequest &) { return pdf; });
    // When the preview appears, it is made to write the PDF instead of waiting for a user.
    whenShown<PreviewDialog>([](PreviewDialog *preview) { preview->pdf(); });

    dialog.print();

    // Runs of underscores in the PDF's layout text are the lines to sign. Exactly three runs of 43
    // each means none of them wrapped, since a wrapped line would add an extra, shorter run.
    static const QRegularExpression line(QStringLiteral("_+"));
    QList<qsizetype> lengths;
    for (const QRegularExpressionMatch &match : line.globalMatch(pdftools::layoutText(pdf)))
        lengths.append(match.capturedLength());
    EXPECT_EQ(lengths, QList<qsizetype>(3, 43));
}

TEST_F(PflegeDlgTest, TheGeneralTextIsATextFileKeptForTheNextContractAlsoWhenEmpty)
{
    const QString path = PflegeVertrag::commonTextPath();
    // The file must not exist yet, so the form shows the built-in default text.
    ASSERT_FALSE(QFile::exists(path));
    PflegeVertrag first(nullptr, QString());
    EXPECT_TRUE(plain(first.generalText())
                    .startsWith(QStringLiteral("Der Tierhalter verpflichtet sich während der Pflegschaft entstehende "
                                               "Tierarztkosten gegen Vorlage der Tierarztrechnung zu übernehmen.")));
    first.generalText()->setPlainText(QStringLiteral("Gültig für Meerschweinchen.\nZweite Zeile"));
    // A successful save also shows a message titled "Vertragstext", which is the last entry in
    // m_shown.
    ASSERT_TRUE(first.saveCommon());
    EXPECT_EQ(m_shown.last().title, QStringLiteral("Vertragstext"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds LegacyText's encoding rather than UTF-8. The umlauts make the difference
    // visible in the bytes.
    EXPECT_EQ(file.readAll(), LegacyText::encode(QStringLiteral("Gültig für Meerschweinchen.\nZweite Zeile")))
        << "written as Windows-1252";
    file.close();
    // A fresh form reads the saved file back, including the line break.
    EXPECT_EQ(plain(PflegeVertrag(nullptr, QString()).generalText()),
              QStringLiteral("Gültig für Meerschweinchen.\nZweite Zeile"));

    // An emptied text is saved as well, and the next form then shows it empty instead of the
    // default.
    first.generalText()->clear();
    ASSERT_TRUE(first.saveCommon());
    EXPECT_EQ(plain(PflegeVertrag(nullptr, QString()).generalText()), QString());
    EXPECT_TRUE(store().addresses().getHerkunftIdByName(MyBreeding).size() > 0) << "the store is unharmed";
}

TEST_F(PflegeDlgTest, AGeneralTextThatCannotBeWrittenIsReported)
{
    const QString path = PflegeVertrag::commonTextPath();
    // mkpath creates a directory at the file's own path, so writing the file there has to fail.
    ASSERT_TRUE(QDir().mkpath(path)) << "a folder in the file's place";
    PflegeVertrag form(nullptr, QString());
    // The failed write makes saveCommon return false and show an error message, checked below.
    EXPECT_FALSE(form.saveCommon());
    EXPECT_EQ(m_shown.last().title, QStringLiteral("Fehler"));
    EXPECT_EQ(m_shown.last().text, QStringLiteral("Der allgemeine Vertragstext konnte nicht gespeichert werden!"));
}

TEST_F(PflegeDlgTest, AnOwnerChosenFromTheBuyersReplacesTheOwnerTextWithoutTheEmergencyLine)
{
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Vogt");
    buyer.nachname = QStringLiteral("Vogt");
    buyer.strasse = QStringLiteral("Lindenweg 9");
    store().addresses().addAbnehmer(buyer, false);
    PflegeVertrag form(nullptr, addGuest());
    // The guest's owner text starts with the emergency line, so its disappearance below is
    // meaningful.
    ASSERT_TRUE(plain(form.ownerText()).contains(QStringLiteral("Notfall-Telefonnummer")));
    whenShown<HerkListDlg>([](HerkListDlg *choice) {
        // Clearing the origin choice leaves the buyer box as the only selection when the dialog is
        // accepted.
        choice->originBox()->setCurrentIndex(-1);
        choice->buyerBox()->setCurrentText(QStringLiteral("Vogt"));
        choice->accept();
    });
    // addHalter opens the choice dialog that the handler above answers.
    form.addHalter();
    EXPECT_TRUE(plain(form.ownerText()).contains(QStringLiteral("Lindenweg 9"))) << plain(form.ownerText()).toStdString();
    // An owner taken from the buyers brings no emergency phone, so that line is dropped.
    EXPECT_FALSE(plain(form.ownerText()).contains(QStringLiteral("Notfall-Telefonnummer")));
}

// At the size it opens with, on the test platform's font and on larger ones of
// desktops, every widget of the contract lies inside the window and both tables show
// their columns whole: the keeper's half ran past the window's right edge, and
// the care table hid its "Hinweise" column.
TEST_F(PflegeDlgTest, EveryWidgetLiesInsideTheWindowAndTheTablesShowTheirColumns)
{
    const QString guest = addGuest();
    const QFont platformFont = QApplication::font();
    // The dialog is checked at the platform font and at 11 and 13 points. A new dialog is built
    // for each size after the application font is set.
    for (const qreal size : {platformFont.pointSizeF(), 11.0, 13.0}) {
        SCOPED_TRACE(size);
        QFont font = platformFont;
        font.setPointSizeF(size);
        QApplication::setFont(font);
        PflegeDlg dialog(nullptr, guest);
        dialog.show();
        // Several event rounds let show, layout and resize events settle before geometry is read.
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
        // The dialog opens at 950 by 650 at each of these sizes.
        ASSERT_EQ(dialog.size(), QSize(950, 650));
        for (const QWidget *child : dialog.findChildren<QWidget *>()) {
            // Widgets hidden inside the dialog are skipped, since their geometry does not count.
            if (!child->isVisibleTo(&dialog))
                continue;
            // The child's rectangle is mapped into dialog coordinates, so nested widgets are
            // compared with the window's own rect.
            const QRect placed(child->mapTo(&dialog, QPoint(0, 0)), child->size());
            EXPECT_TRUE(dialog.rect().contains(placed))
                << child->metaObject()->className() << " " << child->objectName().toStdString() << " at " << placed.x()
                << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        }
        for (const QTableWidget *table : dialog.findChildren<QTableWidget *>())
            EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width()) << table->objectName().toStdString();
    }
    // The platform font is restored so later tests lay out with it.
    QApplication::setFont(platformFont);
}

