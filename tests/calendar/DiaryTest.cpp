/*
 * Tests the animal diary. DiaryEvents::load gathers an animal's dated events by category and
 * period. DiaryWidget lists them, with a period choice, a range strip and category boxes. DiaryDlg
 * edits one entry, checking the date and the characters. The list can also be output as a PDF.
 * Each test builds records through the store on top of the CalendarTest folder, then checks the
 * shown rows, the stored records or the recorded message boxes.
 */
#include "CalendarFixture.h"
#include "StoreAddresses.h"
#include "StoreCalendar.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "CalendarWindows.h"
#include "Clock.h"
#include "COLOR_.h"
#include "DIARY_.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "DiaryDlg.h"
#include "DiaryEvents.h"
#include "DiaryWidget.h"
#include "FileDialogs.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "PdfTools.h"
#include "PreviewDialog.h"
#include "STAMMTIER_.h"
#include "TOD_.h"
#include "TestEnvironment.h"
#include "WhenShown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStandardItemModel>
#include <QCoreApplication>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeView>

namespace {

// Adds helpers that store Bella's events and turn event lists and widget rows into comparable
// "date text" strings.
class DiaryTest : public CalendarTest
{
protected:
    // Bella as sold to "Familie Huber" on 02.05.2019 and deceased there on 03.06.2020.
    void sellAndBury()
    {
        ADRESSE_ buyer;
        buyer.bez = QStringLiteral("Familie Huber");
        // The buyer's key links the hand-over below to this address.
        const QString buyerId = store().addresses().addAbnehmer(buyer, true).trimmed();
        STAMMTIER_ bella = store().stock().getStammtier(m_bella);
        // Bella's status is changed and saved with her unchanged colour before her hand-over and
        // death are stored.
        bella.status = QStringLiteral("4");
        store().stock().modStammtier(bella, store().stock().getStammColorPlain(m_bella));
        ABGABE_ handOver;
        handOver.id = m_bella;
        handOver.buyer = buyerId;
        handOver.dateText = QStringLiteral("02.05.2019");
        store().sales().addAbgabe(handOver);
        TOD_ death;
        death.id = m_bella;
        death.dateText = QStringLiteral("03.06.2020");
        store().sales().addTod(death);
    }

    QString addEntry(const QString &day, const QString &text)
    {
        DIARY_ entry;
        entry.dateText = day;
        entry.tg = m_bella;
        entry.desc = text;
        // Every entry belongs to Bella; the returned key is trimmed.
        return store().calendar().addDiary(QString(), entry).trimmed();
    }

    // Joins the date text and the text with one space, so a whole event compares as one string.
    static QStringList texts(const QList<DiaryEvent> &events)
    {
        QStringList shown;
        for (const DiaryEvent &event : events)
            shown.append(event.dateText + " " + event.text);
        return shown;
    }

    static QStringList visibleRows(const DiaryWidget &diary)
    {
        QStringList rows;
        // Category boxes hide rows instead of removing them, so rowCount() alone cannot tell what
        // is shown. Only rows the view does not hide are kept, with columns 0 and 1 joined.
        for (int row = 0; row < diary.model()->rowCount(); ++row) {
            if (!diary.view()->isRowHidden(row, QModelIndex()))
                rows.append(diary.model()->item(row, 0)->text() + " " + diary.model()->item(row, 1)->text());
        }
        return rows;
    }

    // Only the year is set; the other fields of the period keep their defaults.
    static DiaryPeriod yearOf(int year)
    {
        DiaryPeriod period;
        period.year = year;
        return period;
    }
};

} // namespace

TEST_F(DiaryTest, ASoldAndDeceasedAnimalListsHandOverAndDeathWhateverThePeriod)
{
    sellAndBury();
    const STAMMTIER_ bella = store().stock().getStammtier(m_bella);
    // The hand-over text names the buyer's designation, and both events appear although 2021 is
    // the chosen year.
    EXPECT_EQ(texts(DiaryEvents::load(DiaryEvent::Common, bella, yearOf(2021))),
              (QStringList{"02.05.2019 Abgabe an Familie Huber", "03.06.2020 Todesdatum"}));
}

TEST_F(DiaryTest, YoungWeighingsUnderTenGramsAreLeftOutAndTheBirthWeightIsNamed)
{
    const QString litter = m_builder->addWurf(m_bella, m_bruno, QStringLiteral("01.02.2021"));
    JUNGTIER_ young;
    young.wid = litter;
    young.tid = m_builder->addJungtier(litter, "1", "Flocke", "weiblich", "01.02.2021");
    young.name = QStringLiteral("Flocke");
    young.sex = QStringLiteral("weiblich");
    young.birthText = QStringLiteral("01.02.2021");
    young.ex1 = QStringLiteral("01.02.2021");
    store().litters().modJungtier(young.tid, young);
    // Flocke is taken into stock with wid set to the young's key. Through this link the stock
    // animal's diary finds the young's weighings, as the second ASSERT below confirms.
    STAMMTIER_ taken;
    taken.name = QStringLiteral("Flocke");
    taken.sex = QStringLiteral("weiblich");
    taken.wid = young.tid;
    const QString flocke = store().stock().addStammtier(taken, COLOR_(), false).trimmed();
    const auto weigh = [&](const QString &id, const QString &day, const QString &grams) {
        JUNGWAAGE_ weight;
        weight.id = id;
        weight.wid = litter;
        weight.tid = young.tid;
        weight.dateText = day;
        weight.gramm = grams;
        store().husbandry().addJungWaage(weight);
    };
    // The first weighing falls on the birth day, so its 120 g is named as the birth weight.
    weigh(QStringLiteral("1"), QStringLiteral("01.02.2021"), QStringLiteral("120"));
    // 8 g is under ten grams, so this weighing must not be listed.
    weigh(QStringLiteral("2"), QStringLiteral("08.02.2021"), QStringLiteral("8"));
    weigh(QStringLiteral("3"), QStringLiteral("15.02.2021"), QStringLiteral("180"));
    // All three weighings are stored, so the missing 8 g row in the result comes from the diary's
    // filter, not from the store.
    ASSERT_EQ(store().husbandry().getJungWaagenOfTier(young.tid).size(), 3);
    ASSERT_EQ(store().stock().getStammtier(flocke).wid, young.tid);
    EXPECT_EQ(texts(DiaryEvents::load(DiaryEvent::Weight, store().stock().getStammtier(flocke), yearOf(2021))),
              (QStringList{"01.02.2021 Geburtsgewicht, 120 g", "15.02.2021 180 g"}));
}

TEST_F(DiaryTest, ThePeriodsFilterByYearMonthAndRange)
{
    // Today is 15 Jan 2025, and the entries fall in December 2024, January 2025 and June 2023.
    Clock::setToday(QDate(2025, 1, 15));
    addEntry(QStringLiteral("20.12.2024"), QStringLiteral("Dezember"));
    addEntry(QStringLiteral("10.01.2025"), QStringLiteral("Januar"));
    addEntry(QStringLiteral("05.06.2023"), QStringLiteral("Juni"));
    DiaryWidget diary(nullptr, m_bella);
    // The default period shows only the current month.
    EXPECT_EQ(visibleRows(diary), QStringList{"10.01.2025 Januar"});
    diary.newZeitraum(DiaryWidget::LastMonth);
    EXPECT_EQ(visibleRows(diary), QStringList{"20.12.2024 Dezember"});

    diary.newZeitraum(DiaryWidget::UserDefined);
    EXPECT_TRUE(diary.rangeStrip()->isVisibleTo(&diary));
    EXPECT_EQ(visibleRows(diary), QStringList{"20.12.2024 Dezember"}) << "no reload before the load button";
    // Another period is chosen before loading; loading the range must still switch to the user
    // range.
    diary.newZeitraum(DiaryWidget::ThisYear);
    diary.rangeStart()->setDate(QDate(2023, 6, 5));
    diary.rangeEnd()->setDate(QDate(2024, 12, 20));
    diary.setUserTimeLoad();
    // Rows are listed newest first, and the entries on both bounds are included.
    EXPECT_EQ(visibleRows(diary), (QStringList{"20.12.2024 Dezember", "05.06.2023 Juni"}))
        << "both bounds belong to the range, whatever period was chosen before";
    // Loading a range sets the choice box back to UserDefined.
    EXPECT_EQ(diary.periodBox()->currentIndex(), int(DiaryWidget::UserDefined));
}

TEST_F(DiaryTest, HiddenCategoriesComeBackWithoutReadingAndOnlyOwnEntriesAreEdited)
{
    addEntry(QStringLiteral("01.03.2021"), QStringLiteral("Eigener Eintrag"));
    DiaryWidget diary(nullptr, m_bella);
    // Clicking checks the Common box, which adds no row for Bella.
    diary.categoryBox(DiaryEvent::Common)->click();
    ASSERT_TRUE(diary.categoryBox(DiaryEvent::Common)->isChecked());
    EXPECT_EQ(diary.model()->rowCount(), 1) << "Bella has no birth date";

    // Clicking the Diary box hides the diary rows that are already loaded.
    diary.categoryBox(DiaryEvent::Diary)->click();
    EXPECT_TRUE(visibleRows(diary).isEmpty());
    // Added directly through the store, so the widget does not yet know of this entry.
    addEntry(QStringLiteral("02.03.2021"), QStringLiteral("Nicht gelesen"));
    diary.categoryBox(DiaryEvent::Diary)->click();
    EXPECT_EQ(visibleRows(diary), QStringList{"01.03.2021 Eigener Eintrag"}) << "rows shown again, not read anew";

    // With nothing selected, deleting shows one message titled "Ohhh..." and deletes nothing.
    diary.delInput();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Ohhh...");
    // Row 0 holds Bella's own entry, so the delete removes it; the entry added through the store
    // is the one that stays.
    diary.view()->setCurrentIndex(diary.model()->index(0, 0));
    diary.delInput();
    EXPECT_EQ(store().calendar().getDiaryIdsOfAnimal(m_bella).size(), 1);
    diary.show(); // the shown list reads the store: the deleted entry goes, the one added meanwhile comes
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleRows(diary), QStringList{"02.03.2021 Nicht gelesen"});
}

TEST_F(DiaryTest, TheEntryEditorStoresANewEntryUnderTheNextKey)
{
    // Keeps the first entry's key to check the next key against.
    const QString first = addEntry(QStringLiteral("01.03.2021"), QStringLiteral("Erster"));
    DiaryDlg editor(nullptr, QString(), m_bella);
    QStringList buttons;
    // Buttons without text are skipped, which leaves only the dialog's own buttons.
    for (const QPushButton *button : editor.findChildren<QPushButton *>())
        if (!button->text().isEmpty()) // the date field's calendar button shows a picture
            buttons.append(button->text());
    EXPECT_EQ(buttons, (QStringList{"Ü&bernehmen", "&Abbrechen"}));
    editor.findChild<QTextEdit *>()->setPlainText(QStringLiteral("Zweiter <b>Eintrag</b>"));
    // Saves with the date field's default, which is today by the fixture's clock.
    editor.ok_pressed();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    // The new key is one above the first entry's key, e.g. "5" leads to 6.
    EXPECT_EQ(editor.entryId().toInt(), first.toInt() + 1);
    const DIARY_ stored = store().calendar().getDiary(editor.entryId());
    // The text is stored exactly as typed, tags included and not escaped.
    EXPECT_EQ(stored.desc, "Zweiter <b>Eintrag</b>");
    EXPECT_EQ(stored.tg, m_bella);
    EXPECT_EQ(stored.date, QDate(2021, 3, 10));
    // The diary table file itself now holds both rows.
    EXPECT_EQ(dbfRows("diai.dbf", {"ID", "TG", "BEZ"}).size(), 2);
}

TEST_F(DiaryTest, TheEntryEditorRefusesAnImpossibleDayAndStoresNothing)
{
    DiaryDlg editor(nullptr, QString(), m_bella);
    editor.findChild<QTextEdit *>()->setPlainText(QStringLiteral("Kein Tag"));
    // Calls saveEntry with the date text directly, without typing into the date field.
    editor.saveEntry(QStringLiteral("31.02.2024"));
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Ouupss...");
    EXPECT_TRUE(m_shown[0].text.contains("Das Datum ist inkorrekt?!"));
    // Refusal leaves the dialog not accepted, gives no key and stores nothing.
    EXPECT_NE(editor.result(), QDialog::Accepted);
    EXPECT_TRUE(editor.entryId().isEmpty());
    EXPECT_TRUE(store().calendar().getDiaryIdsOfAnimal(m_bella).isEmpty());
}

TEST_F(DiaryTest, TheEntryEditorStoresATypedDayRefusesAnImpossibleOneAndUnstorableCharacters)
{
    DiaryDlg editor(nullptr, QString(), m_bella);
    auto *date = editor.findChild<DateEdit *>();
    auto *text = editor.findChild<QTextEdit *>();
    // Ł cannot be stored, while ü can, as the accepted text below shows.
    text->setPlainText(QStringLiteral("Ein Tag für Łucja"));
    // An impossible date is typed while the text is also unstorable.
    typeDate(*date, QStringLiteral("31.02.2024"));
    editor.ok_pressed();
    typeDate(*date, QStringLiteral("29.02.2024"));
    editor.ok_pressed();
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_EQ(m_shown[0].title, "Nicht speicherbare Zeichen") << "the characters are checked first";
    EXPECT_EQ(m_shown[1].title, "Nicht speicherbare Zeichen");
    EXPECT_TRUE(store().calendar().getDiaryIdsOfAnimal(m_bella).isEmpty());

    // Only Ł is replaced, so the date check is now reached.
    text->setPlainText(QStringLiteral("Ein Tag für Lucja"));
    typeDate(*date, QStringLiteral("31.02.2024"));
    editor.ok_pressed();
    ASSERT_EQ(m_shown.size(), 3);
    EXPECT_EQ(m_shown[2].title, "Ouupss...");
    EXPECT_TRUE(store().calendar().getDiaryIdsOfAnimal(m_bella).isEmpty());
    typeDate(*date, QStringLiteral("29.02.2024"));
    editor.ok_pressed();
    // 29 Feb 2024 is a leap day and is accepted.
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(store().calendar().getDiary(editor.entryId()).date, QDate(2024, 2, 29));
    // A successful save shows no message.
    EXPECT_EQ(m_shown.size(), 3);
}

TEST_F(DiaryTest, TheListOutputPrintsEveryEntryEscapedAndInDateOrder)
{
    // Installs a minimal page template around the rows; it stays in place until close() at the end
    // of the test.
    CalendarWindows::diaryPage.install([](const QString &rows) {
        return QStringLiteral("<html><body><table>") + rows + QStringLiteral("</table></body></html>");
    });
    // Entries are added out of date order, and one of them contains angle brackets.
    addEntry(QStringLiteral("05.03.2021"), QStringLiteral("Später <Eintrag>"));
    addEntry(QStringLiteral("01.03.2019"), QStringLiteral("Früher"));
    addEntry(QStringLiteral("02.03.2021"), QStringLiteral("Mitte"));
    DiaryWidget diary(nullptr, m_bella);
    // The list rows escape < and > as entities.
    EXPECT_TRUE(diary.buildListRows().contains("Später &lt;Eintrag&gt;"));

    const QString pdf = testenv::home() + "/tagebuch.pdf";
    // The file dialog hook returns a fixed path, and the preview exports the PDF as soon as it is
    // shown.
    FileDialogs::setHook([pdf](const FileRequest &) { return pdf; });
    whenShown<PreviewDialog>([](PreviewDialog *preview) { preview->pdf(); });
    diary.outputter();
    const QString text = pdftools::pageText(pdf, 1);
    // In the PDF text the entries appear unescaped, in ascending date order: 2019, then
    // 02.03.2021, then 05.03.2021.
    const qsizetype early = text.indexOf("Früher");
    const qsizetype middle = text.indexOf("Mitte");
    const qsizetype late = text.indexOf("Später <Eintrag>");
    ASSERT_GE(early, 0) << text.toStdString();
    EXPECT_LT(early, middle);
    EXPECT_LT(middle, late);
    CalendarWindows::diaryPage.close();
}
