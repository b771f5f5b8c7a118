/*
 * Tests the trophy page, which lists an animal's show results, stores new and edited ones through
 * a dialog and keeps a separate award text and body remarks per animal. The fixture builds the
 * page, loads a stock animal into it and drives each modal dialog from a zero-delay timer that
 * fires inside the dialog's own event loop. Message boxes are answered and recorded by the base
 * fixture through answerBoxes and m_boxes. The results are checked in three places: the page's
 * list model, the rows read back from shf.dbf and bem.dbf, and the husbandry store.
 */
#include "BaseDataFixture.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreStock.h"

#include "DateEdit.h"
#include "ProgramSettings.h"
#include "Remarks.h"
#include "TROPHY_.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "TrophyDlg.h"
#include "TrophyWidget.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

// Columns of shf.dbf read back by dbfRows; each row comes back as its values joined by "|" in this
// order.
const QStringList ResultFields = {"TID", "DATE", "PLATZ", "EXTRA", "VERAN"};

class TrophyPage : public BaseDataTest
{
protected:
    void SetUp() override
    {
        BaseDataTest::SetUp();
        m_trophies = std::make_unique<TrophyWidget>();
        m_trophies->resize(800, 600);
        m_trophies->show();
        // The tester watches the page's model for inconsistent signals while rows are added and
        // removed, so TearDown drops it before the widget that owns the model.
        m_tester = std::make_unique<QAbstractItemModelTester>(m_trophies->model());
    }
    void TearDown() override
    {
        m_tester.reset();
        m_trophies.reset();
        BaseDataTest::TearDown();
    }

    // A stock animal with the key, current and loaded into the page.
    QString openAnimal(const QString &wantedKey = QString())
    {
        // A wanted key goes into BASE_ID before the animal is added, and addAnimal then returns
        // that key, as the test with 12345 checks.
        if (!wantedKey.isEmpty())
            store().info().setInfo("BASE_ID", wantedKey);
        const QString key = addAnimal("Mara", "weiblich").trimmed();
        EXPECT_TRUE(store().stock().loadCurrentStammtier(key));
        m_trophies->loadAnimal(key);
        return key;
    }

    // Runs the modal dialog that the action opens with the steps given.
    template <typename Dialog>
    void whenShown(const std::function<void(Dialog &)> &steps, const std::function<void()> &action)
    {
        bool seen = false;
        // The timer is queued before the action runs, so it fires inside the modal dialog's exec
        // loop and finds that dialog as the active modal widget. The steps must close the dialog,
        // or the action never returns. ASSERT_NE here only leaves the lambda, so a missing dialog
        // is caught by the check on seen.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            steps(*dialog);
        });
        action();
        EXPECT_TRUE(seen);
    }

    QPushButton *button(const QString &text) const
    {
        // Matches the full button text, mnemonic ampersand included. An absent button adds a
        // failure and yields nullptr.
        for (QPushButton *b : m_trophies->findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
    QString cell(int row, int column) const { return m_trophies->model()->item(row, column)->text(); }
    // Column 0 of the row becomes the current index, which the edit and delete buttons treat as
    // the marked entry.
    void selectRow(int row) { m_trophies->list()->setCurrentIndex(m_trophies->model()->index(row, 0)); }

    void enterAward(const QString &text)
    {
        whenShown<QInputDialog>([text](QInputDialog &input) {
            input.setTextValue(text);
            input.accept();
        }, [this] { m_trophies->doAbsLine(); });
    }
    QString shownAward()
    {
        QString shown;
        // The dialog is rejected after its prefilled text is read, so looking stores nothing.
        whenShown<QInputDialog>([&shown](QInputDialog &input) {
            shown = input.textValue();
            input.reject();
        }, [this] { m_trophies->doAbsLine(); });
        return shown;
    }

    std::unique_ptr<TrophyWidget> m_trophies;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(TrophyPage, ANewPlacingWithPrizeIsStoredAndListed)
{
    const QString key = openAnimal();
    whenShown<TrophyDlg>([](TrophyDlg &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Neue Auszeichnung/Bewertung");
        // The placing spin box stays disabled until "hasPlatz" is ticked.
        EXPECT_FALSE(dialog.findChild<QSpinBox *>("platz")->isEnabled());
        dialog.findChild<DateEdit *>("date")->setDate(QDate(2024, 5, 4));
        dialog.findChild<QCheckBox *>("hasPlatz")->setChecked(true);
        EXPECT_TRUE(dialog.findChild<QSpinBox *>("platz")->isEnabled());
        dialog.findChild<QSpinBox *>("platz")->setValue(3);
        dialog.findChild<QLineEdit *>("preis")->setText("Pokal");
        dialog.findChild<QLineEdit *>("veranstalter")->setText("Verein  Halle");
        dialog.ok_pressed();
    }, [this] { button("&Neu")->click(); });
    QCoreApplication::processEvents(); // the list reads the store

    ASSERT_EQ(m_trophies->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, TrophyWidget::Datum), "04.05.2024");
    // Placing and prize share one column: placing 3 is stored as "3." and listed before the prize
    // as "3. Pokal".
    EXPECT_EQ(cell(0, TrophyWidget::PlatzPreis), "3. Pokal");
    // The organiser's double space is collapsed to one in the list but stored as typed, as the dbf
    // row below shows.
    EXPECT_EQ(cell(0, TrophyWidget::Veranstalter), "Verein Halle");
    EXPECT_TRUE(m_trophies->list()->isColumnHidden(TrophyWidget::Id));
    EXPECT_EQ(dbfRows("shf.dbf", ResultFields), QStringList{key + "|2024-05-04|3.|Pokal|Verein  Halle"});

    // Unticking "Platz:" keeps the prize alone.
    selectRow(0);
    // With a row marked, the same dialog opens for editing, prefilled from the stored row.
    whenShown<TrophyDlg>([](TrophyDlg &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Auszeichnung/Bewertung bearbeiten");
        auto *platz = dialog.findChild<QCheckBox *>("hasPlatz");
        EXPECT_TRUE(platz->isChecked());
        EXPECT_EQ(dialog.findChild<QSpinBox *>("platz")->value(), 3);
        platz->setChecked(false);
        dialog.ok_pressed();
    }, [this] { button("&Bearbeiten")->click(); });
    QCoreApplication::processEvents();
    ASSERT_EQ(m_trophies->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, TrophyWidget::PlatzPreis), "Pokal");
    // The organiser nobody touched keeps its stored blanks.
    EXPECT_EQ(dbfRows("shf.dbf", ResultFields), QStringList{key + "|2024-05-04||Pokal|Verein  Halle"});

    // Loaded again, the page lists what is stored.
    m_trophies->clearAnimal();
    m_trophies->loadAnimal(key);
    ASSERT_EQ(m_trophies->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, TrophyWidget::PlatzPreis), "Pokal");
}

TEST_F(TrophyPage, DeletingRemovesOnlyOnYes)
{
    const QString key = openAnimal();
    TROPHY_ result;
    result.tid = key;
    result.extra = "Pokal";
    // The result goes straight into the store with only key and prize, and the page is reloaded to
    // list it.
    store().husbandry().addTrophy(result);
    m_trophies->loadAnimal(key);
    ASSERT_EQ(m_trophies->model()->rowCount(), 1);

    answerBoxes(0);
    // With no row marked, one message box is shown and nothing is deleted.
    button("&Löschen")->click(); // no row marked
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.at(0).startsWith("Welche Auszeichnung/Bewertung? | Sie haben keinen Eintrag markiert!"));

    selectRow(0);
    // Answer index 1 and a box closed without an answer (-1) both leave the row in the list and in
    // shf.dbf. Only index 0 deletes it.
    answerBoxes(1); // "&Nein"
    button("&Löschen")->click();
    EXPECT_EQ(m_trophies->model()->rowCount(), 1);
    EXPECT_EQ(dbfRows("shf.dbf", {"EXTRA"}), QStringList{"Pokal"});
    answerBoxes(-1); // closed without an answer
    button("&Löschen")->click();
    EXPECT_EQ(m_trophies->model()->rowCount(), 1);

    answerBoxes(0); // "&Ja"
    button("&Löschen")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_trophies->model()->rowCount(), 0);
    EXPECT_EQ(dbfRows("shf.dbf", {"EXTRA"}), QStringList{});
}

TEST_F(TrophyPage, TheAwardTextIsStoredShownAgainAndNoListRow)
{
    const QString key = openAnimal();
    // The award text is entered through an input dialog, not the result dialog. It is stored under
    // "abs" plus the key and never adds a list row.
    EXPECT_EQ(shownAward(), "");
    enterAward("Champion 2024");
    EXPECT_EQ(shownAward(), "Champion 2024");
    m_trophies->loadAnimal(key);
    EXPECT_EQ(m_trophies->model()->rowCount(), 0);
    EXPECT_EQ(store().husbandry().getTrophyKomment("abs" + key), "Champion 2024");
}

TEST_F(TrophyPage, AnimalsWithLongKeysKeepTheirOwnAwardTexts)
{
    const QString first = openAnimal("12345");
    ASSERT_EQ(first, "12345");
    enterAward("Sieger Nord");
    const QString second = openAnimal("12346");
    ASSERT_EQ(second, "12346");
    // The two keys differ only in their last digit, and the second animal must still start with an
    // empty award text.
    EXPECT_EQ(shownAward(), "") << "not the text of 12345";
    enterAward("Jugendsieger");

    m_trophies->loadAnimal(first);
    EXPECT_EQ(shownAward(), "Sieger Nord");
    EXPECT_EQ(m_trophies->model()->rowCount(), 0);
    m_trophies->loadAnimal(second);
    EXPECT_EQ(shownAward(), "Jugendsieger");
    // The store lookup uses the same "abs" plus key form as the page.
    EXPECT_EQ(store().husbandry().getTrophyKomment("abs12345"), "Sieger Nord"); // as the certificates read it
}

TEST_F(TrophyPage, EditedRemarksAreAskedAboutBeforeTheAnimalChanges)
{
    const QString key = openAnimal();
    Remarks *remarks = m_trophies->remarks();
    EXPECT_FALSE(remarks->isChanged());
    // Setting the editor text counts as a change. Loading text later does not, as checked below.
    remarks->editor()->setPlainText("kräftig");
    EXPECT_TRUE(remarks->isChanged());

    answerBoxes(1); // "&Nein, weiter"
    // Changed remarks trigger a question when the animal is cleared. Answer 1 discards them
    // without storing anything and empties the editor.
    m_trophies->clearAnimal();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.at(0), "Änderungen... | Sollen die Änderungen der Anmerkungen zu Körperbau/Körpermerkmale "
                             "gespeichert werden?");
    EXPECT_TRUE(store().husbandry().getBemerkung(key).isNull());
    EXPECT_TRUE(remarks->editor()->toPlainText().isEmpty());
    EXPECT_FALSE(remarks->isChanged());

    m_trophies->loadAnimal(key);
    remarks->editor()->setPlainText("breiter Kopf");
    answerBoxes(0); // "&Ja, speichern"
    m_trophies->clearAnimal();
    EXPECT_EQ(store().husbandry().getBemerkung(key), "breiter Kopf");
    m_boxes.clear();
    // With nothing edited since the last save, clearing asks no question.
    m_trophies->clearAnimal(); // nothing edited: no question
    EXPECT_TRUE(m_boxes.isEmpty());

    m_trophies->loadAnimal(key);
    EXPECT_EQ(remarks->editor()->toPlainText(), "breiter Kopf");
    EXPECT_FALSE(remarks->isChanged()) << "loading is no edit";
    remarks->editor()->setPlainText("schmal");
    button("Speichern")->click();
    EXPECT_FALSE(remarks->isChanged());
    EXPECT_EQ(dbfRows("bem.dbf", {"ID", "BEM"}), QStringList{key + "|schmal"});

    // Line breaks survive a load and a save of another edit.
    remarks->editor()->setPlainText("schmal\nlange Ohren");
    button("Speichern")->click();
    m_trophies->loadAnimal(key);
    EXPECT_EQ(remarks->editor()->toPlainText(), "schmal\nlange Ohren");
    // append adds a new paragraph, so the raw stored text gains a line break before "Wirbel".
    remarks->editor()->append("Wirbel");
    button("Speichern")->click();
    EXPECT_EQ(store().husbandry().getBemerkungRaw(key), "schmal\nlange Ohren\nWirbel");
}

TEST_F(TrophyPage, DatesFollowTheUserFormat)
{
    // The user date format governs only what the dialog reads and shows. shf.dbf keeps ISO dates
    // and the list shows dd.MM.yyyy either way.
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "MM/dd/CCYY");
    const QString key = openAnimal();
    whenShown<TrophyDlg>([](TrophyDlg &dialog) {
        dialog.findChild<DateEdit *>("date")->setDateText("05/04/2024");
        dialog.ok_pressed();
    }, [this] { m_trophies->doInput(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(dbfRows("shf.dbf", {"DATE"}), QStringList{"2024-05-04"});
    EXPECT_EQ(cell(0, TrophyWidget::Datum), "04.05.2024");
    selectRow(0);
    whenShown<TrophyDlg>([](TrophyDlg &dialog) {
        EXPECT_EQ(dialog.findChild<DateEdit *>("date")->dateText(), "05/04/2024");
        dialog.findChild<DateEdit *>("date")->clearDate();
        dialog.ok_pressed();
    }, [this] { m_trophies->modInput(); });
    QCoreApplication::processEvents();
    // Clearing the date stores an empty DATE, and the list cell goes blank. The first row's ID is
    // 1.
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "DATE"}), QStringList{"1|"});
    EXPECT_EQ(cell(0, TrophyWidget::Datum), "");
}

} // namespace

TEST_F(TrophyPage, TextTheTableCannotHoldIsRefusedInTheDialogBeforeTheStoreSeesIt)
{
    openAnimal();
    // Answer 0 closes the warning box that ok_pressed raises for the remark text.
    answerBoxes(0);
    bool stayed = false;
    whenShown<TrophyDlg>([&stayed](TrophyDlg &dialog) {
        dialog.findChild<QLineEdit *>("preis")->setText("Pokal");
        // The remark holds escaped characters that the test expects to be refused.
        dialog.findChild<QTextEdit *>("bemerkung")->setPlainText("Sehr schön \u0141\u00f3d\u017a");
        dialog.ok_pressed();
        // A refused ok leaves the dialog open and not accepted. The steps then reject it
        // themselves so that the click returns.
        stayed = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        EXPECT_EQ(dialog.findChild<QTextEdit *>("bemerkung")->toPlainText(), "Sehr schön \u0141\u00f3d\u017a");
        dialog.reject();
    }, [this] { button("&Neu")->click(); });
    EXPECT_TRUE(stayed) << "the input stays in the open dialog";
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].startsWith("Nicht speicherbare Zeichen")) << m_boxes[0].toStdString();
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join("\n").toStdString();
    EXPECT_TRUE(dbfRows("shf.dbf", ResultFields).isEmpty());
    EXPECT_EQ(m_trophies->model()->rowCount(), 0);
}
