/*
 * Drives the extra-address dialogs through their widgets. EADlg creates or edits one address,
 * ExtraAdressDlg lists all addresses, shows one and deletes one, and OP_Dlg prints the list to a
 * PDF. The fixture replaces every message box with a hook that records "title | text" in m_boxes
 * and returns m_answer. Tests therefore set m_answer before a call to steer a question, and read
 * m_boxes afterwards to see what was shown. Before each test, three addresses are stored, each
 * with surname "<designation>-Name" and town Celle. Widgets are found by object name or by button
 * text, so renaming a child widget breaks these lookups.
 */
#include "ADRESSE_.h"
#include "AddressHtml.h"
#include "DataFolderBuilder.h"
#include "EADlg.h"
#include "FileDialogs.h"
#include "ExtraAdressDlg.h"
#include "MessageBoxes.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "PdfTools.h"
#include "StoreAddresses.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ExtraAdressDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hook's return value stands in for the user's choice. The tests set 1 to decline a
        // deletion and 0 to confirm it.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request.title + " | " + request.text;
            return m_answer;
        });
        for (const char *name : {"Tierarztpraxis", "Futterhof", "Verein"}) {
            ADRESSE_ address;
            address.bez = name;
            address.nachname = QString(name) + "-Name";
            address.ort = "Celle";
            store().addresses().addExtraAdresse(address, false);
        }
    }
    void TearDown() override
    {
        MessageBoxes::setHook({});
        m_folder.close();
    }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    static QLineEdit *line(EADlg &dialog, const char *name) { return dialog.findChild<QLineEdit *>(name); }
    // Buttons are matched by their visible text, including the & mnemonic, and every button with
    // that text is clicked.
    static void clickTake(EADlg &dialog)
    {
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == "&Übernehmen")
                button->click();
    }
    // Reads the entries in display order, so the tests can check how the list is sorted as well as
    // what it holds.
    static QStringList listed(ExtraAdressDlg &book)
    {
        QStringList names;
        for (int row = 0; row < book.addressList()->count(); ++row)
            names << book.addressList()->item(row)->text();
        return names;
    }

    DataFolderBuilder m_folder;
    QStringList m_boxes;
    int m_answer = 0;
};

} // namespace

TEST_F(ExtraAdressDlgTest, ANewAddressUnderAnExistingDesignationIsRefused)
{
    EADlg editor(nullptr, QString());
    EXPECT_EQ(editor.windowTitle(), "Neue Adresse erstellen...");
    // The padded " Futterhof " is still refused as a duplicate of the stored Futterhof, so the
    // duplicate check ignores the surrounding spaces.
    line(editor, "designation")->setText(" Futterhof ");
    line(editor, "lastName")->setText("Zweiter");
    clickTake(editor);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].startsWith("Bezeichnung geändert | <qt>Die Kurzbezeichnung für diese Adresse"));
    // The refusal leaves the dialog open and not accepted, and no fourth address is stored, so the
    // user can correct the entry and press again, as the next step does.
    EXPECT_NE(editor.result(), QDialog::Accepted);
    EXPECT_EQ(store().addresses().getExtraAdresseRawNames().size(), 3);

    line(editor, "designation")->setText("Futterhof Nord");
    clickTake(editor);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(store().addresses().getExtraAdresseByName("Futterhof Nord").nachname, "Zweiter");
}

TEST_F(ExtraAdressDlgTest, RenamingRefusesAnotherAddressDesignationButKeepsItsOwn)
{
    // When opened with an existing designation, the editor loads that address and takes the
    // editing title.
    EADlg editor(nullptr, "Verein");
    EXPECT_EQ(editor.windowTitle(), "Adressdaten bearbeiten...");
    EXPECT_EQ(line(editor, "lastName")->text(), "Verein-Name");
    line(editor, "designation")->setText("Futterhof");
    clickTake(editor);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].contains("Sie haben die Kurzbezeichnung für diese Adresse geändert"));

    // Renaming back to its own designation is no clash: no new box appears, and the changed town
    // is stored.
    line(editor, "designation")->setText("Verein");
    line(editor, "town")->setText("Uelzen");
    clickTake(editor);
    EXPECT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(store().addresses().getExtraAdresseByName("Verein").ort, "Uelzen");
}

TEST_F(ExtraAdressDlgTest, AnEmptyDesignationIsNotStored)
{
    EADlg editor(nullptr, QString());
    line(editor, "lastName")->setText("Ohne");
    clickTake(editor);
    ASSERT_EQ(m_boxes.size(), 1);
    // An empty designation gets its own box, titled "Bezeichnung", and nothing is stored.
    EXPECT_TRUE(m_boxes[0].startsWith("Bezeichnung | "));
    EXPECT_EQ(store().addresses().getExtraAdresseRawNames().size(), 3);
}

TEST_F(ExtraAdressDlgTest, FieldsTakeOnlyWhatTheirColumnsHold)
{
    EADlg editor(nullptr, QString());
    editor.show();
    QLineEdit *postcode = line(editor, "postcode");
    // Typed keystrokes pass the field's input check. "2a9b2c21x7" keeps the digits 2, 9, 2, 2, 1
    // and drops the letters, and the final 7 would be a sixth digit, so it is refused too.
    QTest::keyClicks(postcode, "2a9b2c21x7");
    EXPECT_EQ(postcode->text(), "29221") << "no letters, no sixth digit";
    postcode->clear();
    QTest::keyClicks(postcode, "50");
    EXPECT_EQ(postcode->text(), "50") << "a short number may still be typed";

    // Eighty characters set into each field are cut to the width of its column in the Addadd
    // table. designation maps to BEZ, lastName to NACHNAME, and the others to their own names in
    // upper case, so mail maps to MAIL.
    for (const char *name : {"designation", "lastName", "mail", "http", "fax"}) {
        QLineEdit *edit = line(editor, name);
        edit->setText(QString(80, 'x'));
        EXPECT_EQ(edit->text().size(),
                  ObjectDataStore::columnWidth(ObjectDataStore::TableId::Addadd,
                                               QString(name) == "designation" ? "BEZ"
                                               : QString(name) == "lastName"  ? "NACHNAME"
                                                                              : QString(name).toUpper()))
            << name;
    }
}

TEST_F(ExtraAdressDlgTest, TheListOutputHoldsEveryAddressAndADeletedOneIsGone)
{
    ExtraAdressDlg book(nullptr, QString());
    // The list is sorted alphabetically, not in the order SetUp stored the addresses.
    EXPECT_EQ(listed(book), (QStringList{"Futterhof", "Tierarztpraxis", "Verein"}));
    QString html = book.listHtml();
    EXPECT_TRUE(html.contains("Liste aller Adressen"));
    for (const QString &name : listed(book))
        EXPECT_TRUE(html.contains(name + "-Name")) << qPrintable(name);

    // With nothing selected, delete only shows the "Keine Adresse..." box.
    book.delPartner();
    EXPECT_TRUE(m_boxes.value(0).startsWith("Keine Adresse... | "));
    QListWidgetItem *item = book.addressList()->findItems("Futterhof", Qt::MatchExactly).value(0);
    book.addressList()->setCurrentItem(item);
    // Selecting the item and loading it are both done here; afterwards the view shows the address
    // and singleHtml its card.
    book.loadAdress(item);
    EXPECT_TRUE(book.view()->toPlainText().contains("Futterhof-Name"));
    EXPECT_TRUE(book.singleHtml().contains("Adresse von Futterhof"));

    // Answer 1 declines the "Löschen?" question, so all three addresses stay; answer 0 then
    // confirms it.
    m_answer = 1;
    book.delPartner();
    EXPECT_EQ(listed(book).size(), 3) << "answered no";
    m_answer = 0;
    book.delPartner();
    EXPECT_TRUE(m_boxes.last().startsWith("Löschen? | "));
    EXPECT_EQ(listed(book), (QStringList{"Tierarztpraxis", "Verein"}));
    // After the deletion the view is cleared, and neither the list HTML nor the store holds the
    // address. A freshly opened book agrees, so the removal reached the stored data and not only
    // the widget.
    EXPECT_TRUE(book.view()->toPlainText().isEmpty());
    html = book.listHtml();
    EXPECT_FALSE(html.contains("Futterhof"));
    EXPECT_TRUE(store().addresses().getExtraAdresseIdByName("Futterhof").isEmpty());
    ExtraAdressDlg reopened(nullptr, QString());
    EXPECT_EQ(listed(reopened), (QStringList{"Tierarztpraxis", "Verein"}));
}

TEST_F(ExtraAdressDlgTest, ANewAddressFromTheBookIsListedInOrderAndShown)
{
    ExtraAdressDlg book(nullptr, QString());
    // newPartner opens the editor modally and blocks until it closes. The zero-delay timer fires
    // inside that modal loop, fills in the new address and presses the take button, which closes
    // the editor and lets newPartner return.
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<EADlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(editor);
        line(*editor, "designation")->setText("Kaninchenfreunde");
        line(*editor, "lastName")->setText("<i>Kursiv</i>");
        clickTake(*editor);
    });
    book.newPartner();
    // The new entry is sorted in between Futterhof and Tierarztpraxis, and it becomes the current
    // item.
    EXPECT_EQ(listed(book), (QStringList{"Futterhof", "Kaninchenfreunde", "Tierarztpraxis", "Verein"}));
    EXPECT_EQ(book.addressList()->currentItem()->text(), "Kaninchenfreunde");
    // The markup typed as the surname shows as literal text in the plain-text view, so it was
    // escaped rather than rendered.
    EXPECT_TRUE(book.view()->toPlainText().contains("<i>Kursiv</i>")) << "shown escaped";
}

TEST(AddressPanes, PhoneNumbersAndNamesStayOnOneLineInAHalfWidePane)
{
    ADRESSE_ address;
    address.vorname = QStringLiteral("Karl");
    address.nachname = QStringLiteral("Mustermann-Lüdenscheid");
    // Long numbers with spaces and slashes, and a hyphenated surname, are the values most likely
    // to wrap in a narrow pane.
    for (QString *number : {&address.telp, &address.teld, &address.fax})
        *number = QStringLiteral("0711 / 123 456 789");
    for (const QString &html : {AddressHtml::addressPane(address), AddressHtml::buyerPane(address)}) {
        QTextDocument pane;
        pane.setHtml(html);
        pane.setTextWidth(500);
        pane.size(); // lays the document out
        for (QTextBlock block = pane.begin(); block.isValid(); block = block.next()) {
            if (block.text().contains(QStringLiteral("0711")) || block.text().contains(QStringLiteral("Karl"))) {
                // Every block that holds a number or the first name must lay out as a single line
                // at 500 pixels.
                EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
            }
        }
    }
}

// The output window's print never parts an address card at a page break: one
// that does not fit at a page's foot moves whole to the next page.
TEST_F(ExtraAdressDlgTest, APrintedAddressCardMovesWholeToTheNextPage)
{
    // Fifteen cards, each with a remark, make the list run to at least two pages. Zero-padding the
    // numbers keeps a search for "Name01" from matching "Name10" through "Name15", which an
    // unpadded "Name1" would.
    for (int card = 1; card <= 15; ++card) {
        ADRESSE_ address;
        address.bez = QStringLiteral("Karte %1").arg(card, 2, 10, QLatin1Char('0'));
        address.nachname = QStringLiteral("Name%1").arg(card, 2, 10, QLatin1Char('0'));
        address.strasse = QStringLiteral("Weg %1").arg(card);
        address.bem = QStringLiteral("Notiz%1").arg(card, 2, 10, QLatin1Char('0'));
        store().addresses().addExtraAdresse(address, false);
    }
    ExtraAdressDlg book(nullptr, QString());
    OP_Dlg output(nullptr, true);
    output.setText(book.listHtml());
    const QString pdf = testenv::home() + QStringLiteral("/Adressen");
    // The hook returns the path without ".pdf", and the file is later read from that path plus
    // ".pdf", so the save adds the extension itself.
    FileDialogs::setHook([&](const FileRequest &) { return pdf; });
    // The button is picked by its position among the dialog's push buttons, so changing the order
    // of the bar changes which button is clicked.
    output.findChildren<QPushButton *>().at(1)->click(); // the bar's PDF button
    FileDialogs::setHook({});

    const int pages = pdftools::pageCount(pdf + ".pdf");
    ASSERT_GE(pages, 2);
    QStringList texts;
    for (int page = 1; page <= pages; ++page)
        texts.append(pdftools::pageText(pdf + ".pdf", page));
    for (int card = 1; card <= 15; ++card) {
        const QString name = QStringLiteral("Name%1").arg(card, 2, 10, QLatin1Char('0'));
        const QString remark = QStringLiteral("Notiz%1").arg(card, 2, 10, QLatin1Char('0'));
        // The first page that holds a card's name must also hold its remark, so the start and the
        // end of each card share a page.
        const auto page = std::find_if(texts.cbegin(), texts.cend(), [&](const QString &text) { return text.contains(name); });
        ASSERT_NE(page, texts.cend()) << name.toStdString();
        EXPECT_TRUE(page->contains(remark)) << name.toStdString() << " on page " << (page - texts.cbegin() + 1);
        // Equal counts of the "Anschrift" and "Bemerkungen:" headings on a page mean that no card
        // starts on that page and ends on another.
        EXPECT_EQ(page->count(QStringLiteral("Anschrift")), page->count(QStringLiteral("Bemerkungen:")))
            << "page " << (page - texts.cbegin() + 1);
    }
}

