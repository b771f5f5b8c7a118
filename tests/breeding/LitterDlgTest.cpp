/*
 * Tests drive the litter dialog, LitterDlg, through its fields, buttons and keys, and check what
 * it shows, what it asks and what it writes to the dbf tables. LitterDlgTest adds two helpers to
 * the fixture: answerDialog queues a click on a modal dialog's button, and numbers reads the young
 * page's number column. The fixture's m_answers supply message-box answers in the order the boxes
 * appear, and m_shown collects what those boxes showed. LitterDlgFailedWrite first counts the
 * writes of a clean save, then makes one of them fail and checks that the dialog keeps its input
 * and that a second OK saves everything. The other tests cover leaving with and without real
 * changes, the remarks grid, tab icons and the question about a missing partner.
 */
#include "LitterFixture.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"

#include "BemseFrame.h"
#include "BemseWidget.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "EditorClear.h"
#include "EditorRoundTrip.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "TableFields.h"
#include "WURF_.h"
#include "DiskFile.h"
#include "WURFTEXT_.h"
#include "JungWaageWidget.h"
#include "LitterDlg.h"
#include "LitterYoungForm.h"
#include "LitterYoungPage.h"
#include "PixLabel.h"
#include "SpecialItemModel.h"
#include "TableWidget.h"
#include "SpecialTreeView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {
// The window's own "&Abbrechen", not the young page's.
QPushButton *cancelButton(const LitterDlg &dialog)
{
    // The young page has its own "&Abbrechen", so the search keeps only the button that shares the
    // OK button's parent. It returns nullptr when nothing matches, which one test asserts against.
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == "&Abbrechen" && button->parentWidget() == dialog.okButton()->parentWidget())
            return button;
    return nullptr;
}

// Adds the fixture helpers for modal dialogs that are not message boxes, and for reading the young
// list.
class LitterDlgTest : public BellaLitterTest
{
protected:
    // Answers the next modal dialog (not a message box) with the button of that caption.
    void answerDialog(const QString &caption)
    {
        // A zero-delay single shot runs at the next pass of an event loop, which is the modal
        // dialog's own loop started by the code under test. So this must be called before the
        // action that opens the dialog.
        QTimer::singleShot(0, [this, caption] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // If no modal QDialog is up when the timer fires, the answer is dropped and
            // m_dialogText keeps its earlier value.
            if (!dialog)
                return;
            // The first QLabel found is taken as the question, so a test can compare its full rich
            // text.
            m_dialogText = dialog->findChild<QLabel *>()->text();
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                // The match is on the caption exactly as written, "&" mnemonic included, and every
                // button with that caption is clicked.
                if (button->text() == caption)
                    button->click();
            }
        });
    }

    // Row-by-row text of the number column, top to bottom; after the supplement test it is "1" to
    // "5".
    QStringList numbers(const LitterDlg &dialog) const
    {
        QStringList list;
        for (int row = 0; row < dialog.youngPage()->model()->rowCount(); ++row)
            list.append(dialog.youngPage()->model()->item(row, LitterYoungPage::NumberColumn)->text());
        return list;
    }

    // Question text of the last dialog answered through answerDialog; empty until one is answered.
    QString m_dialogText;
};
} // namespace

TEST_F(LitterDlgTest, ANewLitterOpensOnTodayAndRefusesAnEmptyDate)
{
    LitterDlg dialog(nullptr, QString());
    EXPECT_EQ(dialog.windowTitle(), "Neuen Wurf anlegen...");
    // The date field and the first weighing column header both start on the date the fixture gives
    // as today.
    EXPECT_EQ(dialog.dateField()->dateText(), "10.06.2025");
    EXPECT_EQ(dialog.weighing()->table()->horizontalHeaderItem(0)->text(), "10.06.2025");
    EXPECT_FALSE(dialog.okButton()->isEnabled()) << "nothing changed yet";
    EXPECT_EQ(dialog.partnerList()->currentText(), "");
    EXPECT_FALSE(dialog.youngPage()->applyButton()->isEnabled()) << "the editor is idle: nothing to apply";

    // Clearing the date while setting a partner leaves the missing date as the only fault, so
    // exactly one "Unvollständig" box appears.
    dialog.dateField()->clearDate();
    dialog.partnerList()->setCurrentText("Bruno");
    dialog.ok_pressed();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Unvollständig");
    EXPECT_EQ(m_shown[0].text, "Ihre Eingabe ist unvollständig!\nBitte tragen Sie einen Geburtstermin ein.");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(LitterDlgTest, ADateTwentyDaysAfterTheMothersBirthAsksWhetherSheWasFertile)
{
    LitterDlg dialog(nullptr, QString());
    dialog.show();
    dialog.dateField()->setDateText("21.01.2024");
    dialog.partnerList()->setCurrentText("Bruno");
    // The fertility question is a modal QDialog opened inside ok_pressed, so its answer is queued
    // first. Declining with "&Abbrechen" keeps litter.dbf at the fixture's three rows.
    answerDialog("&Abbrechen");
    dialog.ok_pressed();
    EXPECT_EQ(m_dialogText, "<qt>War zu diesem Zeitpunkt das Muttertier schon fortpflanzungsfähig?<br> Wollen Sie "
                            "den Eintrag ändern?</qt>");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dbfRows("litter.dbf", {"ID"}).size(), 3) << "nothing was written";
}

TEST_F(LitterDlgTest, ANewLitterWritesItsRowNameAndWeighingDate)
{
    LitterDlg dialog(nullptr, QString());
    dialog.designationField()->setText("A-Wurf");
    dialog.partnerList()->setCurrentText("Bruno");
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QString id = dialog.litterId();
    EXPECT_EQ(dbfRows("litter.dbf", {"ID", "MID", "PID", "DATE"}).last(),
              id + "|" + m_bella + "|" + m_bruno + "|2025-06-10");
    EXPECT_EQ(dbfRows("littername.dbf", {"ID", "BEZ"}).last(), id + "|A-Wurf");
    EXPECT_EQ(dbfRows("juwa.dbf", {"ID", "DATES"}).last(), id + "|10.06.2025");
}

TEST_F(LitterDlgTest, AFreePartnerNameNotEnteredKeepsTheInput)
{
    LitterDlg dialog(nullptr, QString());
    dialog.partnerList()->setCurrentText("Niemand");
    // Each entry answers one box in order and is the index of the button pressed; 1 picks the
    // second button of each box.
    m_answers = {1, 1}; // "&Abbrechen" instead of entering the foreign-bred animal, "&Nein" to "Beenden?"
    dialog.ok_pressed();
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_EQ(m_shown[0].title, "Männchen...");
    EXPECT_EQ(m_shown[1].title, "Problem...");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Declining keeps the typed free name in the partner field, and with nothing saved the litter
    // id stays empty.
    EXPECT_EQ(dialog.partnerList()->currentText(), "Niemand");
    EXPECT_EQ(dialog.litterId(), "");
    EXPECT_EQ(dbfRows("litter.dbf", {"ID"}).size(), 3);
}

TEST_F(LitterDlgTest, SizeFiveWithThreeYoungAndSupplementAddsTwoEmptyRows)
{
    // The fixture's earlier litter gets three female young, so the loaded size is 3.
    addYoung(m_early, 3, "weiblich");
    LitterDlg dialog(nullptr, m_early);
    EXPECT_EQ(dialog.windowTitle(), "Wurf vom 01.09.2024");
    EXPECT_EQ(dialog.partnerList()->currentText(), "Bruno");
    EXPECT_EQ(dialog.sizeField()->value(), 3);
    // The spin box maximum is the fixed MaxLitterSize, not the number of young loaded.
    EXPECT_EQ(dialog.sizeField()->maximum(), LitterDlg::MaxLitterSize) << "the size takes what the list holds";
    dialog.sizeField()->setValue(5);
    // Worked case: size 5 against 3 young brings up "Wurfstärke", and answer 1, "E&rgänzen",
    // appends rows 4 and 5 with empty names. Only those two appear in addedNumbers, and they get
    // no weighing row, so the weighing table stays at 3 rows.
    m_answers = {1}; // "E&rgänzen"
    dialog.ok_pressed();
    ASSERT_FALSE(m_shown.isEmpty());
    EXPECT_EQ(m_shown[0].title, "Wurfstärke");
    EXPECT_EQ(m_shown[0].buttons, (QStringList{"&Eintragen", "E&rgänzen", "&Fortfahren"}));
    EXPECT_EQ(numbers(dialog), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(dialog.youngPage()->addedNumbers(), (QStringList{"4", "5"}));
    EXPECT_EQ(dialog.youngPage()->model()->item(4, LitterYoungPage::NameColumn)->text(), "");
    EXPECT_EQ(dialog.presentNumbers(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(dialog.weighing()->table()->rowCount(), 3) << "supplemented young get no weighing row";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(LitterDlgTest, ClosingAfterChangingOnlyTheDesignationListsOnlyTheBaseData)
{
    LitterDlg dialog(nullptr, m_early);
    dialog.show();
    dialog.designationField()->setText("B-Wurf");
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    // Answer 2 keeps the window open; the question lists only the part that changed, here
    // "Basis-Daten".
    m_answers = {2}; // "&Abbrechen": stay
    dialog.close();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Änderungen...");
    EXPECT_TRUE(m_shown[0].text.contains("Basis-Daten"));
    for (const char *other : {"Jungtier-Daten", "Gewichtskontrolle", "Photos/Bemerkungen"})
        EXPECT_FALSE(m_shown[0].text.contains(other)) << other;
    EXPECT_EQ(m_shown[0].buttons, (QStringList{"Änderungen &speichern", "Alles V&erwerfen", "&Abbrechen"}));
    EXPECT_TRUE(dialog.isVisible());

    // Escape asks the same question instead of throwing the litter away.
    m_answers = {2};
    // Escape goes through the same question as close rather than rejecting at once.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_EQ(m_shown[1].text, m_shown[0].text);
    EXPECT_TRUE(dialog.isVisible());

    m_answers = {1}; // "Alles V&erwerfen"
    // "Alles V&erwerfen" closes with Rejected, and the new designation never reaches
    // littername.dbf.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dbfRows("littername.dbf", {"BEZ"}).contains("B-Wurf"));
}

TEST_F(LitterDlgTest, EscapeWithoutChangesClosesAtOnce)
{
    LitterDlg dialog(nullptr, m_early);
    dialog.show();
    // With nothing changed, no box is shown and Escape closes straight away.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_FALSE(dialog.isVisible());
}

// A tab keeps room beside its label for the size its icon tells; an icon
// that paints larger than that covers the label's first letters.
TEST_F(LitterDlgTest, EachTabIconPaintsWithinTheRoomItsTabKeeps)
{
    LitterDlg dialog(nullptr, m_early);
    // iconSize is the room each tab leaves beside its label.
    const QSize room = dialog.tabs()->iconSize();
    for (int tab = 0; tab < dialog.tabs()->count(); ++tab) {
        const QIcon icon = dialog.tabs()->tabIcon(tab);
        // deviceIndependentSize divides out the pixmap's device pixel ratio, so on a high-DPI
        // screen it is compared in the same units as actualSize. A wider pixmap would paint over
        // the label.
        EXPECT_EQ(icon.pixmap(room).deviceIndependentSize().toSize().width(), icon.actualSize(room).width())
            << dialog.tabs()->tabText(tab).toStdString();
    }
}

TEST_F(LitterDlgTest, AForeignPartnerShowsTheForeignListWithItsText)
{
    // simplified() strips surrounding whitespace from the returned ids before they are used or
    // compared.
    const QString foreign = m_builder->addFremdtier("Fremder", "männlich").simplified();
    const QString litter = m_builder->addWurf(m_bella, foreign, "01.02.2025").simplified();
    LitterDlg dialog(nullptr, litter);
    // "F" on the stock/foreign button shows that the foreign list is active, and the partner field
    // holds the foreign store's list text for that animal.
    EXPECT_EQ(dialog.stockForeignButton()->text(), "F");
    EXPECT_EQ(dialog.partnerList()->currentText(), store().foreign().getFremdtierListText(foreign));
    EXPECT_FALSE(dialog.baseChanged()) << "loading counts as no change";
}

TEST_F(LitterDlgTest, TheLitterTreeOpensTheWeighingAndPhotoPages)
{
    // The fourth argument picks the opening tab. YoungTab falls back to BaseTab when no young id
    // is given as the third argument.
    LitterDlg photos(nullptr, m_early, QString(), LitterDlg::RemarksTab);
    EXPECT_EQ(photos.tabs()->currentIndex(), LitterDlg::RemarksTab);
    LitterDlg weights(nullptr, m_early, QString(), LitterDlg::WeightTab);
    EXPECT_EQ(weights.tabs()->currentIndex(), LitterDlg::WeightTab);
    LitterDlg young(nullptr, m_early, QString(), LitterDlg::YoungTab);
    EXPECT_EQ(young.tabs()->currentIndex(), LitterDlg::BaseTab) << "the editor page is reached only through a young";
}

namespace {
// Returns the grid place as a point with x as the column and y as the row, which the expected
// QPoints follow.
QPoint gridPlace(QGridLayout *grid, QWidget *widget)
{
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
    return {column, row};
}
} // namespace

TEST_F(LitterDlgTest, EighteenYoungStandInEightRowsOfTwoAndANinthRowAndARemarkIsSaved)
{
    const QString litter = m_builder->addWurf(m_bella, m_bruno, "01.04.2025").simplified();
    for (int n = 1; n <= 18; ++n)
        addYoung(litter, n, n % 2 ? "weiblich" : "männlich");
    LitterDlg dialog(nullptr, litter);
    const QList<BemseFrame *> frames = dialog.remarks()->frames();
    ASSERT_EQ(frames.size(), 18);
    QGridLayout *grid = dialog.remarks()->frameGrid();
    // Two frames to a row: frame i stands at column i % 2, row i / 2. Frame 3 is at (1, 1), frame
    // 15 at (1, 7), and frames 16 and 17 fill row 8.
    EXPECT_EQ(gridPlace(grid, frames[0]), QPoint(0, 0));
    EXPECT_EQ(gridPlace(grid, frames[3]), QPoint(1, 1));
    EXPECT_EQ(gridPlace(grid, frames[15]), QPoint(1, 7));
    EXPECT_EQ(gridPlace(grid, frames[16]), QPoint(0, 8));
    EXPECT_EQ(gridPlace(grid, frames[17]), QPoint(1, 8));
    EXPECT_EQ(frames[1]->size(), QSize(350, 150));
    EXPECT_EQ(frames[1]->caption()->text(), "<qt>ID: <b>2</b>, Junges 2:<br>männlich<br>");
    EXPECT_FALSE(frames[1]->photo()->showsPicture());

    EXPECT_FALSE(dialog.okButton()->isEnabled());
    // Typing in a young's frame remark counts as a remarks change and enables OK.
    frames[1]->remarkField()->setPlainText("frisst gut");
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.remarksChanged());
    dialog.remarks()->remarkField()->setPlainText("ruhiger Wurf");
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The litter's own remark is stored under the litter id, and a young's remark under the litter
    // id followed by "j" and its number.
    const QStringList rows = dbfRows("littername.dbf", {"ID", "MEM"});
    EXPECT_TRUE(rows.contains(litter + "|ruhiger Wurf"));
    EXPECT_TRUE(rows.contains(litter + "j2|frisst gut")) << rows.join(" / ").toStdString();
}

TEST_F(LitterDlgTest, ANewLittersRemarksPageStartsEmptyAndTakesAddedYoungInOrder)
{
    // A remarks page with an empty id starts with no frames and an empty remark, while the group
    // photo still holds a placeholder pixmap.
    BemseWidget page(nullptr, QString());
    EXPECT_TRUE(page.frames().isEmpty());
    EXPECT_EQ(page.remarkField()->toPlainText(), "");
    EXPECT_FALSE(page.groupPhoto()->pixmap().isNull()) << "the question mark";
    int changes = 0;
    QObject::connect(&page, &BemseWidget::changes, [&] { ++changes; });
    // Numbers are trimmed (" 2" becomes "2"), and frames stay in the order they were added, not
    // sorted.
    page.addJungtier(" 2", "Zwei");
    page.addJungtier("1 ", "Eins");
    ASSERT_EQ(page.frames().size(), 2);
    EXPECT_EQ(page.frames()[0]->number(), "2");
    EXPECT_EQ(page.frames()[1]->caption()->text(), "Eins");
    page.setJungtierCaption("2", "Zwo");
    EXPECT_EQ(page.frames()[0]->caption()->text(), "Zwo");
    // Removing an unknown number such as "9" leaves the frames as they are.
    page.removeJungtier("2");
    page.removeJungtier("9");
    ASSERT_EQ(page.frames().size(), 1);
    // The remaining frame keeps column 1 of row 0; removal does not move the others up.
    EXPECT_EQ(gridPlace(page.frameGrid(), page.frames()[0]), QPoint(1, 0)) << "the others keep their places";
    EXPECT_EQ(changes, 2);
}

namespace {
// Runs once for each FailedWrite from failedWrites(). The flag newLitter picks a blank dialog or
// the fixture's earlier litter.
class LitterDlgFailedWrite : public LitterDlgTest, public ::testing::WithParamInterface<FailedWrite>
{
protected:
    void SetUp() override
    {
        LitterDlgTest::SetUp();
        // Added to the base setup; the test expects the failed write to show up as exactly one
        // Warning box in m_shown.
        showStoreFailures();
    }

    // A new litter of two young, or Bella's earlier litter with its first young
    // renamed, its second deleted and a third added.
    std::unique_ptr<LitterDlg> edited()
    {
        auto dialog = std::make_unique<LitterDlg>(nullptr, GetParam().newLitter ? QString() : m_early);
        dialog->show();
        LitterYoungPage &young = *dialog->youngPage();
        if (GetParam().newLitter) {
            dialog->partnerList()->setCurrentText("Bruno");
            dialog->designationField()->setText("A-Wurf");
        } else {
            dialog->designationField()->setText("B-Wurf");
            // Opens row 0 in the form and renames it; setBaby(1) applies the form and returns true
            // when that succeeded.
            young.modClicked(young.model()->index(0, 0));
            young.form()->nameField()->setText("Erste");
            EXPECT_TRUE(young.setBaby(1));
            // Selects row 1 so that delBaby removes the second young.
            young.fullList()->setCurrentIndex(young.model()->index(1, 0));
            young.delBaby();
        }
        // Two new young are added and applied in order. The expected store contents are Anton,
        // Berta for a new litter, or Erste, Anton, Berta for the earlier one.
        for (const QString &name : QStringList{"Anton", "Berta"}) {
            young.newBaby();
            young.form()->nameField()->setText(name);
            EXPECT_TRUE(young.setBaby(1));
        }
        return dialog;
    }

    // One "number name" string per row, so the list can be compared before and after the failed
    // save.
    QStringList shownYoung(const LitterDlg &dialog) const
    {
        QStringList list;
        for (int row = 0; row < dialog.youngPage()->model()->rowCount(); ++row)
            list.append(dialog.youngPage()->model()->item(row, LitterYoungPage::NumberColumn)->text() + " " +
                        dialog.youngPage()->model()->item(row, LitterYoungPage::NameColumn)->text());
        return list;
    }
};
} // namespace

// The store tells of the failed write; the dialog stays open with the input and
// adds no message of its own, and OK saves the litter whole.
TEST_P(LitterDlgFailedWrite, KeepsTheDialogOpenWithItsInputAndOneMessage)
{
    auto measured = edited();
    // A first, untouched save counts the writes of a whole save. There must be more than two, so
    // that the chosen failure falls inside the save; GetParam().of picks which write fails.
    const int writes = writesOf([&] {
        measured->ok_pressed();
        EXPECT_EQ(measured->result(), QDialog::Accepted);
    });
    measured.reset();
    ASSERT_GT(writes, 2);
    const int failing = GetParam().of(writes);

    auto dialog = edited();
    const QStringList young = shownYoung(*dialog);
    m_shown.clear();
    // The chosen write fails during this click. The counter is set back to 0 right after, and the
    // retry below is expected to succeed.
    xbase::DiskFile::failWriteAfter(failing);
    dialog->okButton()->click();
    xbase::DiskFile::failWriteAfter(0);

    // After the failure the dialog stays visible, keeps designation and young list, and leaves OK
    // enabled for a retry.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(dialog->designationField()->text(), GetParam().newLitter ? "A-Wurf" : "B-Wurf");
    EXPECT_EQ(shownYoung(*dialog), young);
    EXPECT_TRUE(dialog->okButton()->isEnabled());

    dialog->okButton()->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // The retry adds no message. The stored young names and designation show that the whole litter
    // was saved.
    EXPECT_EQ(m_shown.size(), 1);
    const QString litter = dialog->litterId();
    QStringList stored;
    for (const QString &key : store().litters().getJungtierIds(litter))
        stored.append(store().litters().getJungtier(key.simplified()).name);
    EXPECT_EQ(stored, GetParam().newLitter ? QStringList({"Anton", "Berta"})
                                           : QStringList({"Erste", "Anton", "Berta"}));
    EXPECT_EQ(store().litters().getWurfText(litter).bez, GetParam().newLitter ? "A-Wurf" : "B-Wurf");
}

INSTANTIATE_TEST_SUITE_P(Writes, LitterDlgFailedWrite, ::testing::ValuesIn(failedWrites()), failedWriteName);

// The partner emptied is a change: OK asks "Kein Zuchtpartner!" and, answered
// "&Trotzdem übernehmen", stores the litter without its partner; "&Abbrechen"
// keeps the dialog open and writes nothing.
TEST_F(LitterDlgTest, APartnerEmptiedIsSavedWithoutOneAfterItsQuestion)
{
    LitterDlg dialog(nullptr, m_early);
    dialog.show();
    // A snapshot of every table field, used to prove that declining writes nothing.
    const TableFields before = tableFields();
    // Emptying the partner counts as an edit, so OK becomes enabled.
    emptyField(dialog.partnerList());
    ASSERT_TRUE(dialog.okButton()->isEnabled()) << "the emptied partner is an edit";
    m_answers = {1}; // "&Abbrechen"
    dialog.okButton()->click();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Kein Zuchtpartner!");
    EXPECT_EQ(m_shown[0].buttons, (QStringList{"&Trotzdem übernehmen", "&Abbrechen"}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(tableFieldDifferences(before, tableFields()), QStringList());

    m_answers = {0};
    dialog.okButton()->click();
    EXPECT_EQ(m_shown.size(), 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The litter's row loses its father and nothing else; the young are not touched.
    const QStringList written = tableFieldDifferences(before, tableFields(), {"litter.dbf/PID"});
    EXPECT_TRUE(written.filter(QRegularExpression("^(litter|litanim)\\.dbf/")).isEmpty())
        << written.join("\n").toStdString();
    EXPECT_NE(tableFieldDifferences(before, tableFields()).filter("litter.dbf/"), QStringList());
    const WURF_ litter = store().litters().getWurf(m_early);
    EXPECT_EQ(litter.father, "");
    EXPECT_EQ(litter.mother.simplified(), m_bella);
}

// Opened on a young, whose price and the litter's partner are emptied: the
// young's apply asks "Kein Zuchtpartner!" once, OK asks no more, and both are
// written empty.
TEST_F(LitterDlgTest, ALitterOpenedOnAYoungWritesItsEmptiedPriceAndPartnerEmpty)
{
    // A young's id is the litter id followed by "j" and its number.
    const QString young = m_early + "j1";
    JUNGTIER_ priced;
    // The price lives in ex3 and appears in the form's price field.
    priced.ex3 = "25.5";
    store().litters().modJungtierFromStamm(young, priced);
    ASSERT_EQ(store().litters().getJungtier(young).ex3, "25.5");

    LitterDlg dialog(nullptr, m_early, young);
    dialog.show();
    ASSERT_EQ(dialog.youngPage()->form()->priceField()->text(), "25.5");
    emptyField(dialog.youngPage()->form()->priceField());
    emptyField(dialog.partnerList());
    // Applying the young already asks about the emptied partner, so the later OK saves without
    // asking again and writes both fields empty.
    dialog.youngPage()->applyButton()->click();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Kein Zuchtpartner!");
    dialog.okButton()->click();
    EXPECT_EQ(m_shown.size(), 1) << "answered once";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store().litters().getJungtier(young).ex3, "");
    EXPECT_EQ(store().litters().getWurf(m_early).father, "");
}

// A young's input typed but not applied is asked about on "&Abbrechen", Escape
// and the window's close, as OK refuses to close over it.
TEST_F(LitterDlgTest, AYoungsOpenInputIsAskedAboutOnLeaving)
{
    LitterDlg dialog(nullptr, m_early, m_early + "j1");
    dialog.show();
    // Text typed but not applied leaves OK disabled, yet each way out asks and names only
    // "Jungtier-Daten".
    typeAtEnd(dialog.youngPage()->form()->nameField(), "chen");
    ASSERT_FALSE(dialog.okButton()->isEnabled()) << "nothing applied yet";
    QPushButton *cancel = cancelButton(dialog);
    ASSERT_NE(cancel, nullptr);
    m_answers = {2, 2, 2}; // "&Abbrechen": stay
    cancel->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    ASSERT_EQ(m_shown.size(), 3);
    for (const MessageRequest &asked : m_shown) {
        EXPECT_EQ(asked.title, "Änderungen...");
        EXPECT_TRUE(asked.text.contains("Jungtier-Daten"));
        EXPECT_FALSE(asked.text.contains("Basis-Daten"));
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.youngPage()->form()->nameField()->text(), "Junges 1chen");

    // Discarding closes the window, and the store keeps the young's loaded name.
    m_answers = {1}; // "Alles V&erwerfen"
    cancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(store().litters().getJungtier(m_early + "j1").name, "Junges 1");
}

// The ways out of the window that ask about input not saved.
const std::vector<std::pair<const char *, std::function<void(LitterDlg &)>>> &leavings()
{
    // Built once. Each entry pairs a trace name with one way of leaving, and cancelButton is
    // looked up on every call.
    static const std::vector<std::pair<const char *, std::function<void(LitterDlg &)>>> ways{
        {"&Abbrechen", [](LitterDlg &dialog) { QTest::mouseClick(cancelButton(dialog), Qt::LeftButton); }},
        {"Escape", [](LitterDlg &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close", [](LitterDlg &dialog) { dialog.close(); }}};
    return ways;
}

// A young's input taken back with Ctrl+Z or typed back to what the form showed,
// in a young opened from the list and in a new one: leaving asks nothing.
TEST_F(LitterDlgTest, AYoungsInputTakenBackLeavesNothingToAsk)
{
    // Every edit is undone with Ctrl+Z, Backspace or a second click, so the form equals what was
    // loaded while apply stays enabled. Leaving asks nothing because the values, not the fact of
    // editing, decide.
    for (const auto &[way, leave] : leavings()) {
        SCOPED_TRACE(way);
        m_shown.clear();
        LitterDlg dialog(nullptr, m_early, m_early + "j1");
        dialog.show();
        LitterYoungForm *form = dialog.youngPage()->form();
        ASSERT_EQ(form->nameField()->text(), "Junges 1");
        typeAtEnd(form->nameField(), "x");
        QTest::keyClick(form->nameField(), Qt::Key_Z, Qt::ControlModifier);
        typeAtEnd(form->studbookField(), "7");
        QTest::keyClick(form->studbookField(), Qt::Key_Backspace);
        typeAtEnd(form->defectsField(), "x");
        QTest::keyClick(form->defectsField(), Qt::Key_Z, Qt::ControlModifier);
        typeAtEnd(form->eyesField()->lineEdit(), "r");
        QTest::keyClick(form->eyesField()->lineEdit(), Qt::Key_Backspace);
        typeAtEnd(form->causeField(), "B");
        QTest::keyClick(form->causeField(), Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(form->laterDeadBox(), Qt::LeftButton);
        QTest::mouseClick(form->laterDeadBox(), Qt::LeftButton);
        ASSERT_EQ(form->nameField()->text(), "Junges 1");
        ASSERT_TRUE(dialog.youngPage()->applyButton()->isEnabled()) << "the young was edited";
        leave(dialog);
        EXPECT_EQ(titles(), QStringList());
        EXPECT_FALSE(dialog.isVisible());
    }
    // The same check for a new young opened with the new-young button whose typed name is undone.
    for (const auto &[way, leave] : leavings()) {
        SCOPED_TRACE(way);
        m_shown.clear();
        LitterDlg dialog(nullptr, m_early);
        dialog.show();
        dialog.youngPage()->newYoungButton()->click();
        QLineEdit *name = dialog.youngPage()->form()->nameField();
        typeAtEnd(name, "Neu");
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(name->text(), "");
        leave(dialog);
        EXPECT_EQ(titles(), QStringList());
        EXPECT_FALSE(dialog.isVisible());
    }
}

// Input taken back in the young's form and a real change elsewhere: saving from
// the question closes the form with nothing to apply and saves the litter.
TEST_F(LitterDlgTest, SavingFromTheQuestionClosesAYoungTakenBack)
{
    LitterDlg dialog(nullptr, m_early, m_early + "j1");
    dialog.show();
    LitterYoungForm *form = dialog.youngPage()->form();
    // The young's name is undone while the designation really changes, so the question lists only
    // "Basis-Daten".
    typeAtEnd(form->nameField(), "x");
    QTest::keyClick(form->nameField(), Qt::Key_Z, Qt::ControlModifier);
    typeAtEnd(dialog.designationField(), "C-Wurf");
    // Answer 0 saves: the form closes with nothing to apply, the designation is written and the
    // young's name stays as loaded.
    m_answers = {0}; // "Änderungen &speichern"
    QTest::keyClick(&dialog, Qt::Key_Escape);
    ASSERT_EQ(titles(), QStringList{"Änderungen..."});
    EXPECT_TRUE(m_shown[0].text.contains("Basis-Daten"));
    EXPECT_FALSE(m_shown[0].text.contains("Jungtier-Daten"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store().litters().getWurfText(m_early).bez, "C-Wurf");
    EXPECT_EQ(store().litters().getJungtier(m_early + "j1").name, "Junges 1");
}

// Typed back to what was loaded, or taken back with Ctrl+Z: leaving asks nothing.
TEST_F(LitterDlgTest, AChangeTakenBackLeavesNothingToAsk)
{
    LitterDlg dialog(nullptr, m_early);
    dialog.show();
    QLineEdit *designation = dialog.designationField();
    typeAtEnd(designation, "B");
    QTest::keyClick(designation, Qt::Key_Z, Qt::ControlModifier);
    QLineEdit *partner = dialog.partnerList()->lineEdit();
    typeAtEnd(partner, "x");
    QTest::keyClick(partner, Qt::Key_Backspace);
    // Up then Down returns the size to its loaded value.
    QTest::keyClick(dialog.sizeField(), Qt::Key_Up);
    QTest::keyClick(dialog.sizeField(), Qt::Key_Down);
    // OK stays enabled because edits were made, but baseChanged compares values and reports none,
    // so Escape closes without a box and with Rejected.
    ASSERT_TRUE(dialog.okButton()->isEnabled()) << "edits were made";
    EXPECT_FALSE(dialog.baseChanged());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The litter date moved and moved back leaves the weighing page as loaded:
// leaving asks nothing. A weight typed on the page is still asked about.
TEST_F(LitterDlgTest, ALitterDateMovedBackLeavesTheWeighingsAsLoaded)
{
    // The litter gets two weighing dates, and young 1 a 90 g weight on the first of them.
    store().husbandry().addJungWaageDaten({m_early, {"01.09.2024", "15.09.2024"}});
    JUNGWAAGE_ weight;
    weight.tid = m_early + "j1";
    weight.id = weight.tid + "01.09.2024";
    weight.wid = m_early;
    weight.dateText = "01.09.2024";
    weight.gramm = "90";
    store().husbandry().addJungWaage(weight);
    LitterDlg dialog(nullptr, m_early);
    dialog.show();
    TableWidget *table = dialog.weighing()->table();
    // Moving the litter date moves the first weighing column header with it, which counts as a
    // weighing change.
    typeDate(*dialog.dateField(), "03.09.2024");
    ASSERT_EQ(table->horizontalHeaderItem(0)->text(), "03.09.2024");
    EXPECT_TRUE(dialog.weightsChanged());
    // Moving the date back restores the header, and both the weighing flag and the base flag
    // clear.
    typeDate(*dialog.dateField(), "01.09.2024");
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "01.09.2024");
    EXPECT_FALSE(dialog.weightsChanged());
    EXPECT_FALSE(dialog.baseChanged());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(m_shown.isEmpty()) << m_shown.value(0).text.toStdString();
    EXPECT_FALSE(dialog.isVisible());

    LitterDlg again(nullptr, m_early);
    again.show();
    // A weight typed into the table is a real weighing change, so Escape asks, listing
    // "Gewichtskontrolle" and not the base data.
    again.weighing()->table()->item(0, 1)->setText("150");
    m_answers = {2}; // "&Abbrechen": stay
    QTest::keyClick(&again, Qt::Key_Escape);
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_TRUE(m_shown[0].text.contains("Gewichtskontrolle"));
    EXPECT_FALSE(m_shown[0].text.contains("Basis-Daten"));
    EXPECT_TRUE(again.isVisible());
}
