/*
 * Tests the status page: the animal's status (standard, breeding, for sale, handed over,
 * deceased), the panel's purchase, cage and birth weighing, and the refusals and questions a save
 * can raise. Each test adds an animal with addAnimal, opens it on m_page, edits named widgets
 * through the fixture's field, line and combo helpers, and saves with clickSave. rowsOf then reads
 * the dbf files with the store closed, and reopens the store afterwards. Modal dialogs are
 * answered by callbacks set up before the action that opens them. Message boxes are answered with
 * button 0 and collected in m_boxes.
 */
#include "BaseDataFixture.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "ABGABE_.h"
#include "BECKEN_.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "DateEdit.h"
#include "DateQuestionDlg.h"
#include "DateTyping.h"
#include "GoneWidget.h"
#include "HERKUNFT_.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "StoreWrites.h"
#include "WAAGE_.h"
#include "WhenShown.h"
#include "ZUCHTGRUPPE_.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

namespace {

// Rows come back as fields joined by '|', with the key first. stateOf returns the rest of a basis
// row, so "2||" reads as status 2, no cage, no group.
const QStringList StateFields = {"ID", "STATUS", "BECKEN", "LINIE"};
const QStringList HandOverFields = {"ID", "IDAB", "ABAM", "PREIS", "BEM"};
const QStringList DeathFields = {"ID", "WANN", "WARUM"};

class StatusPage : public BaseDataTest
{
protected:
    // Every test answers message boxes with button 0 and records them, so no box can block a save.
    void SetUp() override
    {
        BaseDataTest::SetUp();
        answerBoxes(0);
    }

    // Rows of a table as an independent reader sees them, the store opened again after.
    // The rows whose first field is the key; the current animal is the key's unless another is given.
    QStringList rowsOf(const QString &table, const QStringList &fields, const QString &key,
                       const QString &current = QString())
    {
        // Closing first makes the files on disk hold every write before dbfRows reads them. A
        // failed close would leave the read stale, so it is checked.
        EXPECT_TRUE(store().closeDatabase());
        QStringList rows;
        // Only rows whose first field equals the key exactly are kept, so a longer key that starts
        // with the same text does not count.
        for (const QString &row : dbfRows(table, fields))
            if (row.section('|', 0, 0) == key)
                rows.append(row);
        // Reopening the store and reloading the current animal lets the page and later store calls
        // go on as before. The current argument is for tables keyed by a young animal's key, while
        // the stock animal must stay current.
        store().resetCodeBase();
        store().openDatabase();
        store().stock().loadCurrentStammtier(current.isEmpty() ? key : current);
        return rows;
    }
    QString stateOf(const QString &key)
    {
        const QStringList rows = rowsOf("basis.dbf", StateFields, key);
        // "missing" tells an absent row apart from one whose status fields are empty.
        return rows.isEmpty() ? QString("missing") : rows.first().section('|', 1);
    }

    void click(const char *name) { field<QAbstractButton>(name)->click(); }
    void setDate(const char *name, const QString &day) { field<DateEdit>(name)->setDateText(day); }
    void typeBuyer(const QString &text) { combo("buyer")->setEditText(text); }
    void pickCage(const QString &designation)
    {
        QComboBox *cages = combo("cage");
        cages->setCurrentIndex(cages->findText(designation));
        // setCurrentIndex does not emit textActivated, since Qt emits that only for a user's
        // choice, so it is emitted here to run the page's handler.
        emit cages->textActivated(designation);
    }
    // Mara on the page with the stored cage "Käfig A" picked, not yet saved: the cage's ID, Mara's key in key.
    QString maraInCageA(QString &key)
    {
        BECKEN_ cage;
        cage.bez = "Käfig A";
        // The cage is stored before the page opens, so the cage combo lists it.
        const QString cageId = store().cages().addBecken(cage).trimmed();
        key = addAnimal("Mara", "weiblich", "0");
        openPage(key);
        pickCage("Käfig A");
        return cageId;
    }
    void pickGroup(const QString &designation)
    {
        QComboBox *groups = combo("group");
        groups->setCurrentIndex(groups->findText(designation));
        emit groups->textActivated(designation);
    }
    // Sells the page's animal to Meier on 01.03.2022 for 40 and saves.
    void sellToMeier()
    {
        // The take-back test's expected backrev row repeats these values: 01.03.2022, 40 and
        // Meier.
        click("handedOver");
        setDate("handOverDate", "01.03.2022");
        line("price")->setText("40");
        typeBuyer("Meier");
        clickSave();
    }
    // A take-back dialog opened next takes the animal back on 10.03.2022 for 30.
    void takeBackWhenAsked()
    {
        // The callback fires at the next pass of an event loop. When the click opens a modal
        // dialog, that is the dialog's own loop. Without an active modal dialog it does nothing,
        // leaving m_takeBacksOffered unchanged, so a test can assert that no dialog was offered.
        QTimer::singleShot(0, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++m_takeBacksOffered;
            dialog->findChild<QCheckBox *>("takenBack")->click();
            dialog->findChild<DateEdit *>("backDate")->setDateText("10.03.2022");
            dialog->findChild<QLineEdit *>("backPrice")->setText("30");
            // The button is found by its text, mnemonic included.
            for (QPushButton *push : dialog->findChildren<QPushButton *>())
                if (push->text() == "&Übernehmen")
                    push->click();
        });
    }
    // Any base edit, so that the page has something to save.
    void touchBase(const QString &code) { line("code")->setText(code); }

    // Answers the next date question with the button of that text and keeps its text.
    void answerDateQuestion(const QString &button)
    {
        // The question's label texts go into m_question before the answer, so a test can check the
        // reason given.
        QTimer::singleShot(0, [this, button] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                m_question += label->text();
            for (QPushButton *push : dialog->findChildren<QPushButton *>())
                if (push->text() == button) {
                    push->click();
                    return;
                }
            // Without a button of that text the dialog is rejected rather than left waiting.
            dialog->reject();
        });
    }

    // m_question is only appended to, never cleared.
    QString m_question;
    int m_takeBacksOffered = 0;
};

// One row of the state table. status is the code expected in basis.dbf, and handOver and death say
// whether a staab.dbf or stato.dbf row is expected.
struct StateCase
{
    const char *name;
    QString status;
    bool handOver;
    bool death;
};

class StatusPageStates : public StatusPage, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(StatusPageStates, WritesTheRowsAndTheCodeAndBackToStandardRemovesThem)
{
    const StateCase &c = GetParam();
    ZUCHTGRUPPE_ group;
    group.bez = "Gruppe Rot";
    const QString groupId = store().breeding().addZuchtgruppe(group).trimmed();
    const QString key = addAnimal("Mara", "weiblich", "0");
    openPage(key);

    // Only "5" and "1" need a status button of their own. The other codes follow from the
    // handed-over and deceased boxes, as the table pairs them: sold 2, deceased 3, both 4.
    if (c.status == "5")
        click("forSale");
    if (c.status == "1") {
        click("breeding");
        // A breeding animal gets a group, whose key is expected in the third state field, LINIE.
        pickGroup("Gruppe Rot");
    }
    if (c.handOver) {
        click("handedOver");
        setDate("handOverDate", "01.03.2022");
        // 25.50 is stored as 25.5, and dates typed as dd.mm.yyyy are stored as yyyy-mm-dd.
        line("price")->setText("25.50");
        typeBuyer("Meier");
    }
    if (c.death) {
        click("deceased");
        setDate("deathDate", "05.03.2022");
        line("cause")->setText("Herzschwäche");
    }
    ASSERT_TRUE(m_page->isEditing());
    clickSave();
    EXPECT_FALSE(m_page->isEditing()) << m_boxes.join("\n").toStdString();

    // The buyer is created by name during the save, so its key is only looked up afterwards.
    const QString buyer = store().addresses().getAbnehmerIdByName("Meier").trimmed();
    EXPECT_EQ(stateOf(key), c.status + "||" + (c.status == "1" ? groupId : QString()));
    EXPECT_EQ(rowsOf("staab.dbf", HandOverFields, key),
              c.handOver ? QStringList{key + "|" + buyer + "|2022-03-01|25.5|"} : QStringList());
    EXPECT_EQ(rowsOf("stato.dbf", DeathFields, key),
              c.death ? QStringList{key + "|2022-03-05|Herzschwäche"} : QStringList());

    openPage(key);
    // Going back to standard must set status 0 and remove both the hand-over and the death row.
    click("standard");
    clickSave();
    EXPECT_FALSE(m_page->isEditing());
    EXPECT_EQ(stateOf(key).section('|', 0, 0), "0");
    EXPECT_TRUE(rowsOf("staab.dbf", HandOverFields, key).isEmpty());
    EXPECT_TRUE(rowsOf("stato.dbf", DeathFields, key).isEmpty());
}

// Each case's name field becomes the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Table, StatusPageStates,
                         ::testing::Values(StateCase{"Sold", "2", true, false}, StateCase{"Deceased", "3", false, true},
                                           StateCase{"SoldAndDeceased", "4", true, true},
                                           StateCase{"ForSale", "5", false, false},
                                           StateCase{"BreedingWithGroup", "1", false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StatusPage, LeavingDeceasedRemovesTheDeathRowAndABuyerChangeKeepsTheRemark)
{
    // The save writes status 4. The hand-over row then gets a remark written directly through the
    // store, outside the page.
    const QString key = addAnimal("Mara", "weiblich", "0");
    openPage(key);
    click("handedOver");
    setDate("handOverDate", "01.03.2022");
    typeBuyer("Meier");
    click("deceased");
    setDate("deathDate", "05.03.2022");
    clickSave();
    ABGABE_ handOver = store().sales().getAbgabe(key, true);
    handOver.remark = "mit Papieren";
    store().sales().modAbgabe(key, handOver, false);

    openPage(key);
    // Unticking deceased and changing the buyer leaves status 2. It drops the death row but keeps
    // the date and the stored remark; the price stays empty because none was typed.
    click("deceased");
    typeBuyer("Schulz");
    clickSave();
    const QString schulz = store().addresses().getAbnehmerIdByName("Schulz").trimmed();
    EXPECT_EQ(stateOf(key).section('|', 0, 0), "2");
    EXPECT_EQ(rowsOf("staab.dbf", HandOverFields, key),
              QStringList{key + "|" + schulz + "|2022-03-01||mit Papieren"});
    EXPECT_TRUE(rowsOf("stato.dbf", DeathFields, key).isEmpty());
}

TEST_F(StatusPage, AnEmptyBuyerFieldCreatesNoBuyer)
{
    // No buyer typed means no buyer address is created and IDAB stays empty.
    const QString key = addAnimal("Mara", "weiblich", "0");
    openPage(key);
    click("handedOver");
    setDate("handOverDate", "01.03.2022");
    clickSave();
    EXPECT_TRUE(store().addresses().getAbnehmerNames().isEmpty());
    EXPECT_EQ(rowsOf("staab.dbf", HandOverFields, key), QStringList{key + "||2022-03-01||"});
}

TEST_F(StatusPage, ATakeBackFollowedByASaveLeavesNoHandOverAndStatusZero)
{
    const QString key = addAnimal("Mara", "weiblich", "0");
    openPage(key);
    sellToMeier();
    const QString buyer = store().addresses().getAbnehmerIdByName("Meier").trimmed();
    openPage(key);

    // The answer is armed before the click, because the click opens the modal take-back dialog and
    // blocks until it closes.
    takeBackWhenAsked();
    click("takeBack");
    EXPECT_EQ(m_takeBacksOffered, 1);
    EXPECT_TRUE(field<QCheckBox>("standard")->isChecked());
    EXPECT_TRUE(field<QWidget>("boughtTakeBack")->isVisibleTo(m_page.get()));

    // The take-back alone leaves nothing to save, so touchBase makes a base edit.
    touchBase("ZB-9");
    field<QTextEdit>("boughtRemark")->setPlainText("zurück"); // the status panel saves what it shows
    clickSave();
    EXPECT_FALSE(m_page->isEditing());
    EXPECT_EQ(stateOf(key).section('|', 0, 0), "0");
    EXPECT_TRUE(rowsOf("staab.dbf", HandOverFields, key).isEmpty());
    // backrev.dbf keeps the sale (01.03.2022, 40, Meier) next to the take-back (10.03.2022, 30),
    // while the hand-over row is gone.
    EXPECT_EQ(rowsOf("backrev.dbf", {"TID", "AM", "PREIS", "AN", "ZAM", "ZPREIS"}, key),
              QStringList{key + "|2022-03-01|40|" + buyer + "|2022-03-10|30"});
}

// A dead animal is not taken back: a sold animal that died since keeps its
// status, its hand-over and death rows and its young record as they agree.
TEST_F(StatusPage, ASoldAnimalThatDiedIsNotTakenBackAndEveryTableStaysAsItWas)
{
    QString young;
    // addTakenOverYoung returns the stock key and puts the key of the young record it was taken
    // from into young.
    const QString key = addTakenOverYoung(young).trimmed();

    openPage(key);
    sellToMeier();
    openPage(key);
    EXPECT_TRUE(field<QPushButton>("takeBack")->isEnabled()) << "a living sold animal can come back";
    click("deceased");
    EXPECT_FALSE(field<QPushButton>("takeBack")->isEnabled()) << "not once it is marked dead";
    setDate("deathDate", "05.03.2022");
    line("cause")->setText("Alter");
    clickSave();
    EXPECT_FALSE(m_page->isEditing()) << m_boxes.join("\n").toStdString();
    const QString buyer = store().addresses().getAbnehmerIdByName("Meier").trimmed();

    openPage(key);
    auto *back = field<QPushButton>("takeBack");
    EXPECT_FALSE(back->isEnabled());
    // Were the take-back dialog offered, it would be answered with a take-back.
    takeBackWhenAsked();
    back->click();
    takeBackWhenAsked();
    m_page->findChild<GoneWidget *>()->backSelect();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_takeBacksOffered, 0);

    EXPECT_EQ(stateOf(key).section('|', 0, 0), "4");
    EXPECT_EQ(rowsOf("staab.dbf", HandOverFields, key), QStringList{key + "|" + buyer + "|2022-03-01|40|"});
    EXPECT_EQ(rowsOf("stato.dbf", DeathFields, key), QStringList{key + "|2022-03-05|Alter"});
    // The young record, read with the stock animal kept current, mirrors the sale and the death:
    // buyer, date, price 40 in EX3, death date and cause.
    EXPECT_EQ(rowsOf("litanim.dbf", {"TID", "ABNEHMER", "ABAM", "EX3", "TODAM", "URSACHE"}, young, key),
              QStringList{young + "|" + buyer + "|2022-03-01|40|2022-03-05|Alter"});
    EXPECT_TRUE(rowsOf("backrev.dbf", {"TID"}, key).isEmpty());
}

TEST_F(StatusPage, ABoughtAnimalKeepsItsPurchaseAndTheEditedRemarkOfItsBirthWeighing)
{
    const QString key = addAnimal("Mara", "weiblich", "0");
    openPage(key);
    // 80.00 is stored as 80. The birth weight 95 becomes a weighing with the reason
    // "Geburtsgewicht".
    setDate("got", "10.03.2020");
    line("boughtPrice")->setText("80.00");
    line("birthWeight")->setText("95");
    field<QTextEdit>("boughtRemark")->setPlainText("vom Markt");
    clickSave();
    EXPECT_FALSE(m_page->isEditing()) << m_boxes.join("\n").toStdString();
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "ID", "GOT", "EURO", "BEM"}, key),
              QStringList{key + "|" + m_origin.trimmed() + "|2020-03-10|80|vom Markt"});
    const QStringList weighings = rowsOf("waa.dbf", {"TID", "DATE", "GRAMM", "GRUND", "ID"}, key);
    ASSERT_EQ(weighings.size(), 1);
    EXPECT_EQ(weighings.first().section('|', 0, 3), key + "|2020-02-01|95|Geburtsgewicht");

    // The weighing is fetched and changed through the store by the key in its fifth field, ID.
    WAAGE_ weighing = store().husbandry().getWaage(weighings.first().section('|', 4));
    weighing.id = weighings.first().section('|', 4);
    weighing.grund = "gewogen beim Züchter";
    store().husbandry().modWaage(weighing);
    openPage(key);
    // Two further saves with remark edits must neither overwrite the weighing's edited reason nor
    // add a second weighing.
    field<QTextEdit>("boughtRemark")->setPlainText("vom Markt, gesund");
    clickSave();
    field<QTextEdit>("boughtRemark")->setPlainText("vom Markt, sehr gesund");
    clickSave();
    EXPECT_FALSE(m_page->isEditing());
    EXPECT_EQ(rowsOf("waa.dbf", {"TID", "DATE", "GRAMM", "GRUND"}, key),
              QStringList{key + "|2020-02-01|95|gewogen beim Züchter"});
}

TEST_F(StatusPage, AnEmptyWeightAppendsNoWeighing)
{
    const QString key = addAnimal("Mara", "weiblich", "0");
    openPage(key);
    field<QTextEdit>("boughtRemark")->setPlainText("ohne Gewicht");
    clickSave();
    EXPECT_TRUE(rowsOf("waa.dbf", {"TID"}, key).isEmpty());
}

TEST_F(StatusPage, AnOwnBredAnimalRecordsMyBreedingAndOneBirthWeighing)
{
    QString young;
    // An own-bred animal shows the ownBirthWeight field instead of the purchase fields. Its origin
    // row is linked to the "my breeding" origin.
    const QString key = addTakenOverYoung(young);

    openPage(key);
    EXPECT_TRUE(field<QWidget>("ownBirthWeight")->isVisibleTo(m_page.get()));
    field<QTextEdit>("ownRemark")->setPlainText("eigene");
    clickSave();
    const QString mine = store().addresses().getHerkunftIdByName("my breeding").trimmed();
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "ID", "BEM"}, key), QStringList{key + "|" + mine + "|eigene"});
    EXPECT_TRUE(rowsOf("juwati.dbf", {"TID"}, young, key).isEmpty()); // no weight typed: no weighing

    // The weight typed after the first save is shown again on reopening. Changing 88 to 90 leaves
    // one juwati.dbf row holding 90.
    line("ownBirthWeight")->setText("88");
    clickSave();
    openPage(key);
    EXPECT_EQ(line("ownBirthWeight")->text(), "88");
    line("ownBirthWeight")->setText("90");
    clickSave();
    EXPECT_EQ(rowsOf("juwati.dbf", {"TID", "GRAMM"}, young, key), QStringList{young + "|90"});
}

TEST_F(StatusPage, ASoldAnimalLeavesItsCageAlsoAfterASecondSave)
{
    QString key;
    const QString cageId = maraInCageA(key);
    click("handedOver");
    setDate("handOverDate", "01.03.2022");
    typeBuyer("Meier");
    clickSave();
    // Handing over clears the cage combo. A second save, started by a price edit, must not store
    // the cage again.
    EXPECT_EQ(combo("cage")->currentText(), "");
    line("price")->setText("30"); // a status edit: the panel saves again
    clickSave();
    EXPECT_FALSE(m_page->isEditing());
    EXPECT_EQ(stateOf(key), "2||"); // status, no cage, no group
    EXPECT_FALSE(cageId.isEmpty());
}

TEST_F(StatusPage, ACageChoiceIsStoredOnce)
{
    QString key;
    const QString cageId = maraInCageA(key);
    EXPECT_TRUE(m_page->isEditing());
    clickSave();
    // State "0|cageId|" means status 0, the picked cage and no group.
    EXPECT_EQ(stateOf(key), "0|" + cageId + "|");
}

// The panel's cage, purchase and birth weighing are written with the page, all
// or nothing: each failed write keeps the page editing and the files as they
// were, and the save that gets through writes one weighing.
TEST_F(StatusPage, EachFailedWriteOfThePanelKeepsThePageEditingAndTheFilesAsTheyWere)
{
    QString key;
    const QString cageId = maraInCageA(key);
    line("boughtPrice")->setText("80.00");
    line("birthWeight")->setText("95");
    // The fixture helper saves repeatedly, failing a different write each time, and runs the
    // lambda after each failure. The lambda checks that the page still shows the cage and weight.
    // More than 2 failures means at least three writes were tried. The final save writes exactly
    // one weighing and one purchase.
    const int failed = saveWithEachWriteFailing([&] {
        EXPECT_EQ(combo("cage")->currentText(), "Käfig A");
        EXPECT_EQ(line("birthWeight")->text(), "95");
    });
    EXPECT_GT(failed, 2);
    EXPECT_EQ(stateOf(key), "0|" + cageId + "|");
    EXPECT_EQ(rowsOf("waa.dbf", {"TID", "GRAMM"}, key), QStringList{key + "|95"});
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "EURO"}, key), QStringList{key + "|80"});
}

// Each refusal with its message; the page stays editing and nothing of the status is stored.
enum class RefusedEdit { HandOverPriceWiderThanItsColumn, HandOverBeforeBirth, DeathInTheFuture, HandOverAfterDeath,
                         ReceivedBeforeBirth, ReceivedPriceWithoutDigits };

// One refusal case. dateButton is the text of the date question's button that answers it, and
// message is the text expected in a box or in the question's labels.
struct Refusal
{
    const char *name;
    RefusedEdit edit;
    QString dateButton; // empty: no date question expected
    QString message;    // in a message box or in the date question
};

class StatusPageRefusals : public StatusPage, public ::testing::WithParamInterface<Refusal>
{
protected:
    void makeEdit(RefusedEdit edit)
    {
        switch (edit) {
        // setText bypasses the field's typing limit, which the price test shows caps keyed input
        // at 8 digits.
        case RefusedEdit::HandOverPriceWiderThanItsColumn: // as an older table may hold it
            click("handedOver");
            setDate("handOverDate", "01.03.2022");
            line("price")->setText("123456789");
            break;
        case RefusedEdit::HandOverBeforeBirth:
            click("handedOver");
            setDate("handOverDate", "01.01.2020");
            break;
        case RefusedEdit::DeathInTheFuture:
            click("deceased");
            setDate("deathDate", "01.04.2022");
            break;
        case RefusedEdit::HandOverAfterDeath:
            click("handedOver");
            // The hand-over on 10.03.2022 lies after the death on 01.03.2022.
            setDate("handOverDate", "10.03.2022");
            click("deceased");
            setDate("deathDate", "01.03.2022");
            break;
        case RefusedEdit::ReceivedBeforeBirth:
            setDate("got", "01.01.2020");
            break;
        case RefusedEdit::ReceivedPriceWithoutDigits:
            // A lone comma is a price with no digits.
            QTest::keyClicks(line("boughtPrice"), ",");
            break;
        }
    }
};

TEST_P(StatusPageRefusals, TellTheFaultAndKeepThePageEditing)
{
    const Refusal &c = GetParam();
    const QString key = addAnimal("Mara", "weiblich", "0");
    openPage(key);
    makeEdit(c.edit);
    // Boxes raised by the edits themselves are dropped, so only the save's messages are checked.
    m_boxes.clear();
    if (!c.dateButton.isEmpty())
        answerDateQuestion(c.dateButton);
    clickSave();
    EXPECT_TRUE(m_page->isEditing());
    // The message may come in a box or in the date question, so both are searched.
    const QString told = m_boxes.join("\n") + m_question;
    EXPECT_TRUE(told.contains(c.message)) << told.toStdString();
    EXPECT_EQ(stateOf(key).section('|', 0, 0), "0");
    EXPECT_TRUE(rowsOf("staab.dbf", HandOverFields, key).isEmpty());
    EXPECT_TRUE(rowsOf("originanim.dbf", {"T_ID"}, key).isEmpty());
}

// The amount message is expected for both price refusals.
const QString AmountText = "Betrag... | Der Betrag ist inkorrekt!\n\nBitte verwenden Sie für die Betragseingabe nur "
                           "Zahlen und ein Komma oder einen Punkt als Trennzeichen\nfür die sog. \"Nachkommastellen\" "
                           "(den Cent-Anteil).\nGespeichert werden höchstens 8 Zeichen.";

INSTANTIATE_TEST_SUITE_P(
    Table, StatusPageRefusals,
    ::testing::Values(
        Refusal{"HandOverPriceWiderThanItsColumn", RefusedEdit::HandOverPriceWiderThanItsColumn, {}, AmountText},
        Refusal{"HandOverBeforeBirth", RefusedEdit::HandOverBeforeBirth, "&Abbrechen",
                "<li>Das Abgabedatum liegt vor dem Geburtsdatum des Tieres</li>"},
        Refusal{"DeathInTheFuture", RefusedEdit::DeathInTheFuture, "Ä&ndern", "<li>Das Todesdatum liegt in der Zukunft."},
        Refusal{"HandOverAfterDeath", RefusedEdit::HandOverAfterDeath, "&Abbrechen",
                "<li>Das Abgabedatum liegt nach dem Todesdatum des Tieres</li>"},
        Refusal{"ReceivedBeforeBirth", RefusedEdit::ReceivedBeforeBirth, "&Abbrechen",
                "<li>Das Datum, an dem Sie Ihr Tier erhalten haben, liegt vor dem Geburtsdatum des Tieres</li>"},
        Refusal{"ReceivedPriceWithoutDigits", RefusedEdit::ReceivedPriceWithoutDigits, {}, AmountText}),
    [](const auto &info) { return std::string(info.param.name); });

// The kennel name another window changed meanwhile and a hand-over before the
// birth are asked about before the save writes anything.
TEST_F(StatusPage, TheQuestionsComeBeforeTheSaveWrites)
{
    HERKUNFT_ other;
    other.bez = "Waldhof";
    // m_origin is the origin addAnimal gives the animal. It is set to Waldhof so that typing
    // Sonnenhof is a real change.
    m_origin = store().addresses().addHerkunft(other, false);
    const QString key = addAnimal("Mara", "weiblich", "0");
    openPage(key);
    QLineEdit *origin = combo("origin")->lineEdit();
    // Ctrl+A selects the origin text, so the typed name replaces it.
    QTest::keyClick(origin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(origin, "Sonnenhof");
    // Typing the origin fills its kennel name, "vom Sonnenhof". The store then changes that name
    // behind the page's back.
    ASSERT_EQ(line("clan")->text(), "vom Sonnenhof");
    HERKUNFT_ renamed;
    renamed.bez = "Sonnenhof";
    renamed.clan = "vom Mondhof";
    store().addresses().setHerkunftClan(renamed);
    click("handedOver");
    // A hand-over on 01.01.2019 lies before the birth, which raises the date question.
    typeDate(*field<DateEdit>("handOverDate"), "01.01.2019");

    StoreWrites writes;
    QStringList whenAsked;
    // Each answer records the write count at the moment of asking, and 0 for both shows that no
    // write came first. Answering the kennel-name question with button 0 stores the page's "vom
    // Sonnenhof".
    MessageBoxes::setHook([&](const MessageRequest &request) {
        whenAsked.append(request.title + ": " + writes.now());
        return 0; // "&Ja"
    });
    whenShown<DateQuestionDlg>([&](DateQuestionDlg *question) {
        whenAsked.append("Datum: " + writes.now());
        for (QPushButton *push : question->findChildren<QPushButton *>())
            if (push->text() == "&Weiter")
                push->click();
    });
    clickSave();
    EXPECT_FALSE(m_page->isEditing());
    EXPECT_EQ(whenAsked, (QStringList{"Herkunft-Zuchtname...verknüpfen: 0 writes", "Datum: 0 writes"}));
    EXPECT_GT(writes.count, 0);
    EXPECT_EQ(store().addresses().getHerkunftClanByName("Sonnenhof"), "vom Sonnenhof");
    EXPECT_EQ(rowsOf("staab.dbf", {"ID", "ABAM"}, key), QStringList{key + "|2019-01-01"});
}

// The status dates are checked against the dates stored with them in the same
// save: the birth date typed on the page and the hand-over typed on the panel.
TEST_F(StatusPage, TheDatesAreCheckedAgainstTheDatesTypedWithThem)
{
    for (const bool receivedAfterHandOver : {false, true}) {
        SCOPED_TRACE(receivedAfterHandOver);
        // Each pass gets a fresh animal, so the second pass starts without rows from the first.
        const QString key = addAnimal(receivedAfterHandOver ? "Nora" : "Mara", "weiblich", "0");
        openPage(key);
        // The birth date typed on this page, 01.01.2019, lies before the hand-over on 01.06.2019
        // and both received dates. Only a received date of 01.07.2019, after the hand-over, must
        // raise a question.
        typeDate(*field<DateEdit>("birth"), "01.01.2019");
        click("handedOver");
        typeDate(*field<DateEdit>("handOverDate"), "01.06.2019");
        typeDate(*field<DateEdit>("got"), receivedAfterHandOver ? "01.07.2019" : "01.03.2019");
        QString asked;
        whenShown<DateQuestionDlg>(
            [&asked](DateQuestionDlg *question) {
                for (QLabel *label : question->findChildren<QLabel *>())
                    asked += label->text();
                question->reject();
            },
            0);
        clickSave();
        // The short wait lets a question appear late enough to be caught.
        QTest::qWait(20); // no question left waiting for one
        if (receivedAfterHandOver) {
            EXPECT_TRUE(asked.contains("liegt nach dem Abgabedatum des Tieres")) << asked.toStdString();
            EXPECT_TRUE(m_page->isEditing());
            EXPECT_TRUE(rowsOf("staab.dbf", HandOverFields, key).isEmpty());
        } else {
            EXPECT_EQ(asked, "") << "the birth date stored with them comes before both";
            EXPECT_FALSE(m_page->isEditing());
            EXPECT_EQ(rowsOf("staab.dbf", {"ID", "ABAM"}, key), QStringList{key + "|2019-06-01"});
        }
    }
}

// A death row that is gone already cannot be removed: that is told once the save's transaction is over.
TEST_F(StatusPage, ADeathRowThatCannotBeRemovedIsToldAfterTheSave)
{
    // The animal is added with status 3 but without a death row. Going back to standard therefore
    // tries to delete a row that is not there.
    const QString key = addAnimal("Mara", "weiblich", "3");
    openPage(key);
    click("standard");
    StoreWrites writes;
    QStringList told;
    MessageBoxes::setHook([&](const MessageRequest &request) {
        told.append(request.title + " | " + request.text + " | " + writes.now());
        return 0; // "&Ja" to saving an animal that died
    });
    clickSave();
    EXPECT_FALSE(m_page->isEditing());
    // Two boxes are expected: the first is answered with Ja, and the second is the delete error.
    // It must come after the transaction ends, so its text must not mention an open transaction.
    ASSERT_EQ(told.size(), 2) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith("Änderungen?!")) << told[0].toStdString();
    EXPECT_TRUE(told[1].startsWith("Fehler | Datensatz konnte nicht gelöscht werden! | ")) << told[1].toStdString();
    EXPECT_FALSE(told[1].contains("transaction open")) << told[1].toStdString();
    EXPECT_EQ(stateOf(key).section('|', 0, 0), "0");
}

// Both prices of the panel follow the one rule of amount fields: a decimal
// comma is typed without a word, every digit stays, and the tables hold the
// amount with a point; what a column cannot hold cannot be typed.
TEST_F(StatusPage, PricesTakeADecimalCommaAndNoMoreThanTheirColumnsHold)
{
    const QString key = addAnimal("Mara", "weiblich", "0");
    openPage(key);
    click("handedOver");
    setDate("handOverDate", "01.03.2022");
    struct Case
    {
        const char *field;
        const char *keys;
        const char *shown;
    };
    // Eleven nines keep only 8 digits, the minus sign is dropped, and a decimal comma is kept as
    // typed. The tables then hold 25.5 and 80.5 with a point.
    for (const Case &c : {Case{"price", "99999999999", "99999999"}, Case{"boughtPrice", "-99999999999", "99999999"},
                          Case{"price", "25,50", "25,50"}, Case{"boughtPrice", "80,5", "80,5"}}) {
        line(c.field)->clear();
        QTest::keyClicks(line(c.field), c.keys);
        EXPECT_EQ(line(c.field)->text(), c.shown) << c.field << " " << c.keys;
    }
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    clickSave();
    EXPECT_FALSE(m_page->isEditing()) << m_boxes.join("\n").toStdString();
    EXPECT_EQ(rowsOf("staab.dbf", {"ID", "PREIS"}, key), QStringList{key + "|25.5"});
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "EURO"}, key), QStringList{key + "|80.5"});
}

TEST_F(StatusPage, AnyPanelEditSwitchesThePageToEditing)
{
    const QString key = addAnimal("Mara", "weiblich", "0");
    // The page is reopened for each edit, so every check starts from a page that is not editing.
    for (const auto &edit : std::vector<std::function<void()>>{
             [this] { field<QTextEdit>("boughtRemark")->setPlainText("x"); },
             [this] { click("forSale"); },
             [this] { line("cause")->setText("x"); }}) {
        openPage(key);
        ASSERT_FALSE(m_page->isEditing());
        edit();
        EXPECT_TRUE(m_page->isEditing());
    }
}

} // namespace
