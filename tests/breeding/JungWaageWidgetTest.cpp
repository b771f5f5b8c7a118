/*
 * Tests the young-weights page, JungWaageWidget: a table with a row per young and a column per
 * weighing date, in which the first column holds the birth weights and cells can carry birth,
 * weaning or sale marks. Date dialogs are modal, so answerDate is armed before each call that
 * opens one. openMenuOn opens the cell menu on a cell and closes it again, so the do… slots can be
 * called directly and act on that cell. Saved data is read back from juwati.dbf, juwa.dbf and
 * litanim.dbf as "|"-joined rows. Tests that set Clock or the date format reset them at the end.
 */
#include "LitterFixture.h"
#include "StoreHusbandry.h"

#include "Clock.h"
#include "DateDlg.h"
#include "DateEdit.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "JungWaageWidget.h"
#include "ProgramSettings.h"
#include "TableWidget.h"
#include "TextFieldCase.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Answers the next date dialog with the date, or cancels it for an empty text.
void answerDate(const QString &text, int tries = 200)
{
    // The answer is scheduled before the blocking call opens its dialog. Each try that finds no
    // dialog waits another 10 ms, so the default 200 tries allow about two seconds.
    QTimer::singleShot(10, [text, tries] {
        QDialog *dialog = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // A dialog is any visible top-level QDialog holding a DateEdit; if there are several,
            // the last one in the list is answered.
            if (widget->isVisible() && widget->findChild<DateEdit *>() && qobject_cast<QDialog *>(widget))
                dialog = qobject_cast<QDialog *>(widget);
        }
        if (!dialog) {
            if (tries > 0)
                answerDate(text, tries - 1);
            return;
        }
        if (text.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<DateEdit *>()->setDateText(text);
        qobject_cast<DateDlg *>(dialog)->ok_pressed();
    });
}

class JungWaageTest : public LitterTest
{
protected:
    // A litter of 01.05.2008 with two young weighed on its day and a fortnight later;
    // litterDay is that day in the user's date format.
    void buildWeighedLitter(const QString &litterDay = "01.05.2008")
    {
        buildHerd();
        // The young get the ids m_litter + "j1" (female) and m_litter + "j2" (male), and the
        // weight rows below are keyed on those ids.
        m_litter = m_builder->addWurf(m_bella, m_bruno, litterDay).simplified();
        addYoung(m_litter, 1, "weiblich");
        addYoung(m_litter, 2, "männlich");
        // Registers the litter's two weighing dates; the weights themselves are added one row at a
        // time below.
        store().husbandry().addJungWaageDaten({m_litter, {"01.05.2008", "15.05.2008"}});
        const QList<QStringList> grams{{"j1", "01.05.2008", "90"},
                                       {"j1", "15.05.2008", "150"},
                                       {"j2", "01.05.2008", "100"},
                                       {"j2", "15.05.2008", "160"}};
        // Keys of each row: for litter L, young j1 and 01.05.2008, tid is "Lj1", id is
        // "Lj101.05.2008" and wid is "L".
        for (const QStringList &g : grams) {
            JUNGWAAGE_ weight;
            weight.tid = m_litter + g[0];
            weight.id = weight.tid + g[1];
            weight.wid = m_litter;
            weight.dateText = g[1];
            weight.gramm = g[2];
            store().husbandry().addJungWaage(weight);
        }
    }

    QTableWidgetItem *openMenuOn(JungWaageWidget &page, int row, int column)
    {
        QTableWidgetItem *item = page.table()->item(row, column);
        // Opening the menu at the item is what makes the later do… calls act on that cell. Hiding
        // the menu keeps it from waiting for a choice.
        page.popTheContextMenu(QPoint(1, 1), item);
        page.cellMenu()->hide();
        return item;
    }

    // One "ID|TID|DATE|GRAMM" string per stored weight, with the date stored as yyyy-MM-dd.
    QStringList weights() const { return dbfRows("juwati.dbf", {"ID", "TID", "DATE", "GRAMM"}); }

    QString m_litter;
};
} // namespace

TEST_F(JungWaageTest, ANewLitterHasOneBirthColumnOfTodayThatFollowsTheLitterDate)
{
    // A new litter with no id dates its birth column today, so today is fixed here.
    Clock::setToday(QDate(2025, 6, 10));
    JungWaageWidget page(nullptr, QString());
    page.addYoung("1", "Anna");
    page.addYoung("2", "Ben");
    ASSERT_EQ(page.table()->columnCount(), 1);
    EXPECT_EQ(page.table()->horizontalHeaderItem(0)->text(), "10.06.2025");
    EXPECT_EQ(page.table()->verticalHeaderItem(1)->text(), "ID 2, Ben:");
    for (int row = 0; row < 2; ++row) {
        const QTableWidgetItem *item = page.table()->item(row, 0);
        EXPECT_EQ(JungWaageWidget::markOf(item), JungWaageWidget::BirthMark);
        EXPECT_EQ(item->background().color(), QColor(235, 219, 216));
        EXPECT_EQ(item->foreground().color(), QColor(Qt::darkRed));
        EXPECT_EQ(item->text(), "0");
    }
    // Setting the birth date changes the existing column's date rather than adding a second
    // column.
    page.setBirthDate("01.06.2025");
    EXPECT_EQ(page.table()->columnCount(), 1);
    EXPECT_EQ(page.table()->horizontalHeaderItem(0)->text(), "01.06.2025");
    EXPECT_EQ(page.allDates(), QStringList{"01.06.2025"});
    Clock::reset();
}

TEST_F(JungWaageTest, ALoadedLitterShowsItsWeightsAndTheBirthColumnInBirthColours)
{
    buildWeighedLitter();
    JungWaageWidget page(nullptr, m_litter);
    ASSERT_EQ(page.table()->rowCount(), 2);
    ASSERT_EQ(page.table()->columnCount(), 2);
    EXPECT_EQ(page.table()->item(1, 1)->text(), "160");
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(JungWaageWidget::markOf(page.table()->item(row, 0)), JungWaageWidget::BirthMark);
        EXPECT_EQ(JungWaageWidget::markOf(page.table()->item(row, 1)), JungWaageWidget::NoMark);
    }
}

TEST_F(JungWaageTest, ADateAColumnHasIsRefusedWhenAddedOrGivenToAnotherColumn)
{
    buildWeighedLitter();
    JungWaageWidget page(nullptr, m_litter);
    int changes = 0;
    QObject::connect(&page, &JungWaageWidget::changes, [&] { ++changes; });

    // 15.05.2008 is already a column of the weighed litter, so the page warns and adds nothing.
    answerDate("15.05.2008");
    page.newWeight();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Dublette...");
    EXPECT_EQ(m_shown[0].text, "Eine Spalte mit identischem Datum ist bereits vorhanden!");
    EXPECT_EQ(page.table()->columnCount(), 2);

    answerDate("22.05.2008");
    page.newWeight();
    ASSERT_EQ(page.table()->columnCount(), 3);
    EXPECT_EQ(page.table()->horizontalHeaderItem(2)->text(), "22.05.2008");
    EXPECT_EQ(page.table()->item(0, 2)->text(), "0");
    EXPECT_EQ(page.newDates(), QStringList{"22.05.2008"});

    // The menu on the new 22.05 column, redated to 15.05, would clash with column 1.
    openMenuOn(page, 0, 2);
    answerDate("15.05.2008");
    page.doModifyDate();
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_EQ(m_shown[1].title, "Dublette...") << "two columns would share the keys of their weights";
    EXPECT_EQ(page.table()->horizontalHeaderItem(2)->text(), "22.05.2008");
    // Only the successful add at 22.05 signals a change; the two refusals do not.
    EXPECT_EQ(changes, 1);
}

TEST_F(JungWaageTest, TheBirthColumnCanBeNeitherDeletedNorRedated)
{
    buildWeighedLitter();
    JungWaageWidget page(nullptr, m_litter);
    // Any cell of column 0 is a birth cell; on it, only adding a date stays enabled.
    openMenuOn(page, 1, 0);
    const QList<QAction *> entries = page.cellMenu()->actions();
    QStringList enabled;
    for (QAction *entry : entries) {
        if (!entry->isSeparator() && entry->isEnabled())
            enabled.append(entry->text());
    }
    EXPECT_EQ(enabled, QStringList{"&Neues Wiegedatum"});

    // Called directly, past the disabled menu entries, both still refuse with a message, and the
    // table is left unchanged.
    page.doDeleteCol();
    page.doModifyDate();
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_EQ(m_shown[0].text, "Die Spalte für das Geburtsgewicht ist nicht löschbar!");
    EXPECT_EQ(m_shown[1].text, "Das Datum für das Geburtsgewicht ist nicht änderbar!");
    EXPECT_EQ(page.table()->columnCount(), 2);
    EXPECT_EQ(page.table()->horizontalHeaderItem(0)->text(), "01.05.2008");
}

TEST_F(JungWaageTest, AWeaningMarkIsStoredAndShownAfterReloadingAndCanBeTakenBack)
{
    buildWeighedLitter();
    {
        JungWaageWidget page(nullptr, m_litter);
        // Cell (1,1) is j2 at 15.05.2008.
        openMenuOn(page, 1, 1);
        page.doAbsetzgewicht();
        page.table()->item(1, 1)->setText("1010");
        page.table()->item(1, 1)->setText("1020");
        EXPECT_EQ(page.pendingChanges().size(), 1) << "a cell is recorded once, however often it is edited";
        // The mark is stored as the date in litanim's CODE for j2, and the last edit, 1020, as the
        // cell's weight.
        page.saveWeights(m_litter, false);
    }
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "CODE"}).last(), m_litter + "j2|15.05.2008");
    EXPECT_TRUE(weights().contains(m_litter + "j215.05.2008|" + m_litter + "j2|2008-05-15|1020"));

    JungWaageWidget reloaded(nullptr, m_litter);
    EXPECT_EQ(JungWaageWidget::markOf(reloaded.table()->item(1, 1)), JungWaageWidget::WeaningMark);
    EXPECT_EQ(reloaded.table()->item(1, 1)->background().color(), QColor(216, 219, 235));
    EXPECT_EQ(JungWaageWidget::markOf(reloaded.table()->item(0, 1)), JungWaageWidget::NoMark);

    openMenuOn(reloaded, 1, 1);
    // On a marked cell the ninth menu entry must be enabled.
    EXPECT_TRUE(reloaded.cellMenu()->actions().at(8)->isEnabled()) << "kein Absetzgewicht";
    reloaded.doDelAbsetzgewicht();
    reloaded.saveWeights(m_litter, false);
    // Taking the mark back stores an empty CODE for the young.
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "CODE"}).last(), m_litter + "j2|") << "a removed mark leaves no date";
}

TEST_F(JungWaageTest, DeletingAColumnRemovesItsWeightsAndStoresTheRestSorted)
{
    buildWeighedLitter();
    JungWaageWidget page(nullptr, m_litter);
    answerDate("08.05.2008");
    page.newWeight();
    openMenuOn(page, 0, 1);
    // The delete question is answered with its first button.
    m_answers = {0};
    page.doDeleteCol();
    EXPECT_EQ(m_shown.last().title, "Löschen?");
    EXPECT_EQ(page.removedDates(), QStringList{"15.05.2008"});
    ASSERT_EQ(page.table()->columnCount(), 2);
    // The 15.05 weights are gone. The new 08.05 column's cells were never typed in, so they are
    // stored as 0, after the birth rows.
    page.saveWeights(m_litter, false);

    const QString j1 = m_litter + "j1";
    const QString j2 = m_litter + "j2";
    EXPECT_EQ(weights(), (QStringList{j1 + "01.05.2008|" + j1 + "|2008-05-01|90",
                                      j2 + "01.05.2008|" + j2 + "|2008-05-01|100",
                                      j1 + "08.05.2008|" + j1 + "|2008-05-08|0",
                                      j2 + "08.05.2008|" + j2 + "|2008-05-08|0"}));
    EXPECT_EQ(store().husbandry().getJungWaageDaten(m_litter).dates, (QStringList{"01.05.2008", "08.05.2008"}));
}

namespace {
class JungWaageFormatTest : public JungWaageTest, public ::testing::WithParamInterface<const char *>
{
};
} // namespace

// Weights are keyed by the column's date: the same input stores the same rows whatever the user's format.
TEST_P(JungWaageFormatTest, TheUserDateFormatChangesNoStoredRow)
{
    // The format is written to setting 91. For the "C…" format, shown turns a day such as
    // "29.05.2008" into "2008-05-29", the text the user would type.
    const QString format = QString::fromLatin1(GetParam());
    ProgramSettings::instance().writeString(91, format);
    auto shown = [&](const QString &day) {
        return format.startsWith('C') ? day.right(4) + "-" + day.mid(3, 2) + "-" + day.left(2) : day;
    };
    Clock::setToday(QDate(2008, 5, 1));
    buildWeighedLitter(shown("01.05.2008"));
    {
        JungWaageWidget page(nullptr, m_litter);
        // Columns are added as 29.05 and then 22.05, so before reloading, column 3 is 22.05.
        // Column 1 is then redated from 15.05 to 16.05 with its weights kept, 1200 is typed for j1
        // on 22.05, and j2's 29.05 cell is marked as the sale weight.
        answerDate(shown("29.05.2008"));
        page.newWeight();
        answerDate(shown("22.05.2008"));
        page.newWeight();
        openMenuOn(page, 0, 1);
        answerDate(shown("16.05.2008"));
        page.doModifyDate();
        page.table()->item(0, 3)->setText("1200");
        openMenuOn(page, 1, 2);
        page.doAbgabegewicht();
        page.saveWeights(m_litter, false);
    }
    const QString j1 = m_litter + "j1";
    const QString j2 = m_litter + "j2";
    // Stored rows keep the key, the ISO date and the weights the same for both formats, in the
    // order the columns had on the page.
    EXPECT_EQ(dbfRows("juwati.dbf", {"ID", "DATE", "GRAMM"}),
              (QStringList{j1 + "01.05.2008|2008-05-01|90", j2 + "01.05.2008|2008-05-01|100",
                           j1 + "16.05.2008|2008-05-16|150", j2 + "16.05.2008|2008-05-16|160",
                           j1 + "29.05.2008|2008-05-29|0", j2 + "29.05.2008|2008-05-29|0",
                           j1 + "22.05.2008|2008-05-22|1200", j2 + "22.05.2008|2008-05-22|0"}));
    // The date list is stored sorted and in dd.MM.yyyy, joined by "§", whatever the user's format.
    EXPECT_EQ(dbfRows("juwa.dbf", {"DATES"}).last(), "01.05.2008§16.05.2008§22.05.2008§29.05.2008");
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "EX2"}).last(), j2 + "|29.05.2008");
    JungWaageWidget reloaded(nullptr, m_litter);
    EXPECT_EQ(JungWaageWidget::markOf(reloaded.table()->item(0, 0)), JungWaageWidget::BirthMark);
    // After reloading, the columns follow the sorted dates, so 29.05 is column 3 and j2's sale
    // mark sits at (1,3).
    EXPECT_EQ(JungWaageWidget::markOf(reloaded.table()->item(1, 3)), JungWaageWidget::SaleMark);
    ProgramSettings::instance().writeString(91, "dd.MM.CCYY");
    Clock::reset();
}

INSTANTIATE_TEST_SUITE_P(Formats, JungWaageFormatTest, ::testing::Values("dd.MM.CCYY", "CCYY-MM-dd"),
                         [](const auto &info) { return std::string(info.param[0] == 'C' ? "Iso" : "German"); });

TEST_F(JungWaageTest, TheChartHasAHeaderLineAndOneLinePerDate)
{
    buildWeighedLitter();
    Clock::setToday(QDate(2008, 3, 5));
    JungWaageWidget page(nullptr, m_litter);
    const QStringList lines = page.chartText().split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Title: Gewichtsentwicklung der Jungtiere");
    EXPECT_EQ(lines[1], "SubTitle: im Wurf von Bella und Bruno vom 01.05.2008");
    // The footer shows today unpadded: 5 March 2008 becomes "5.3.2008".
    EXPECT_EQ(lines[2], "Footer: Datum: 5.3.2008");
    EXPECT_EQ(lines[3], "Datum/Gramm\tID 1, Junges 1:\tID 2, Junges 2:");
    EXPECT_EQ(lines[5], "15.05.2008\t150\t160");
    page.removeYoung("1");
    page.removeYoung("2");
    // With no young left, the chart text is empty.
    EXPECT_EQ(page.chartText(), "");
    Clock::reset();
}

// A weight is typed into the cell's own editor: it takes what a weight's column
// holds, a pasted tab a blank, and the table shows what is stored.
TEST_F(JungWaageTest, TheCellEditorTakesWhatTheWeightsColumnHolds)
{
    buildWeighedLitter();
    JungWaageWidget page(nullptr, m_litter);
    page.show();
    QTableWidgetItem *item = page.table()->item(1, 1);
    page.table()->setCurrentItem(item);
    page.table()->editItem(item);
    auto *editor = page.table()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    // Every text field of the page must be bound; any unbound field would be listed here.
    EXPECT_EQ(unboundTextFields(page).join("\n").toStdString(), "");
    editor->selectAll();
    // The pasted tab arrives as a blank, so "16\t5" becomes "16 5". The editor then takes only 6
    // of the 12 typed digits, 10 characters in all.
    editor::paste(editor, "16\t5");
    QTest::keyClicks(editor, "123456789012");
    EXPECT_EQ(editor->text(), "16 5123456");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the view takes the editor's text in a queued call
    EXPECT_EQ(item->text(), "16 5123456");
    // The commit is recorded as a single pending change for the cell.
    EXPECT_EQ(page.pendingChanges().size(), 1);
}
