/*
 * Tests the appointment editor and the day's deletion dialog against the rows they leave in
 * dtw.dbf. DateWidgetDlg opens with an empty key for a new entry or with a stored key to edit one,
 * and it checks the title and the typed time before writing. DateDeleteDlg lists one day's
 * appointments and asks before each deletion; only a deletion that succeeded makes its "Ok"
 * accept. The fixture collects shown messages in m_shown and takes queued answers from m_answers,
 * which the tests read and fill.
 */
#include "CalendarFixture.h"
#include "StoreCalendar.h"

#include "CalendarBrowser.h"
#include "DataSelectDlg.h"
#include "DateDeleteDlg.h"
#include "DateWidgetDlg.h"
#include "FailingWrite.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TERMIN_.h"
#include "ToldUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {
using AppointmentTest = CalendarTest;

// Columns read by dbfRows in this order; each expected row joins their values with "|", for
// example id|Impfung|0|Disease|2021-03-18|09:30.
const QStringList DtwFields{"DID", "KURZ", "PRIO", "KAT", "DATE", "TIME"};
} // namespace

TEST_F(AppointmentTest, SavingATimedAppointmentWritesItsRowAndOpensAgainAsSaved)
{
    // An empty key opens the editor for a new entry, so its title names the date to fill in rather
    // than an entry to edit.
    DateWidgetDlg editor(nullptr, QString(), QDate(2021, 3, 18));
    EXPECT_EQ(editor.windowTitle(), "Eingabe für den 18.03.2021");
    editor.findChild<QLineEdit *>()->setText("Impfung");
    editor.findChild<QComboBox *>()->setCurrentIndex(2);
    // Ticking the box enables the time field, which starts at 12:00 until something is typed.
    editor.findChild<QCheckBox *>()->click();
    auto *time = editor.findChild<QLineEdit *>("time");
    EXPECT_EQ(time->text(), "12:00");
    // Selecting first makes the typed keys replace the 12:00 default instead of adding to it.
    time->selectAll();
    QTest::keyClicks(time, "09:30");
    editor.ok_pressed();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    ASSERT_FALSE(editor.terminId().isEmpty());
    EXPECT_EQ(dbfRows("dtw.dbf", DtwFields),
              QStringList{editor.terminId() + "|Impfung|0|Disease|2021-03-18|09:30"});

    // Passing the key that was just assigned opens the stored row, which gives the edit title and
    // a ticked, enabled time.
    DateWidgetDlg again(nullptr, editor.terminId(), QDate(2021, 3, 18));
    EXPECT_EQ(again.windowTitle(), "Eintrag vom 18.03.2021 bearbeiten");
    EXPECT_TRUE(again.findChild<QCheckBox *>()->isChecked());
    EXPECT_TRUE(again.findChild<QLineEdit *>("time")->isEnabled());
    EXPECT_EQ(again.findChild<QLineEdit *>("time")->text(), "09:30");
}

namespace {
// A new appointment with a title and a time typed as the user types them; "&Ok" clicked.
void typeTimedAppointment(DateWidgetDlg &editor, const QString &time)
{
    // The unnamed lookup reaches the title field, as the KURZ value "Impfung" stored in the first
    // test shows.
    QTest::keyClicks(editor.findChild<QLineEdit *>(), QStringLiteral("Impfung"));
    editor.findChild<QCheckBox *>()->click();
    auto *field = editor.findChild<QLineEdit *>("time");
    field->selectAll();
    QTest::keyClicks(field, time);
    // The button is found by its label and clicked, so the save runs through the button's
    // connection and not through a direct ok_pressed call.
    for (QPushButton *button : editor.findChildren<QPushButton *>()) {
        if (button->text() == "&Ok")
            button->click();
    }
}
} // namespace

TEST_F(AppointmentTest, ATimeTypedWithAColonAPointOrNoneIsStoredAsHoursAndMinutes)
{
    // Four digits split into hours and minutes, three digits gain a leading zero ("945" becomes
    // "09:45"), and a point works as the separator ("9.45" becomes "09:45").
    const std::pair<const char *, const char *> cases[] = {
        {"1045", "10:45"}, {"945", "09:45"}, {"10:45", "10:45"}, {"9.45", "09:45"}, {"0730", "07:30"}, {"23:59", "23:59"}};
    for (const auto &[typed, stored] : cases) {
        SCOPED_TRACE(typed);
        DateWidgetDlg editor(nullptr, QString(), QDate(2021, 3, 18));
        typeTimedAppointment(editor, typed);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        EXPECT_EQ(store().calendar().getTermin(editor.terminId()).time, stored);
    }
    // No case raised a message, so every form above was accepted without asking.
    EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(AppointmentTest, ATimeThatIsNoneIsRefusedWithAMessageAndNothingIsStored)
{
    // Each entry is refused: "10" has no minutes, "1060" has minute 60, "24:00" has hour 24,
    // "10:4" and "1:2" are too short, and "1.2.3" has two separators.
    for (const char *typed : {"10", "1060", "24:00", "10:4", "1:2", "1.2.3"}) {
        SCOPED_TRACE(typed);
        // Cleared for each case, so the size check counts only this case's message.
        m_shown.clear();
        DateWidgetDlg editor(nullptr, QString(), QDate(2021, 3, 18));
        typeTimedAppointment(editor, typed);
        EXPECT_NE(editor.result(), QDialog::Accepted);
        ASSERT_EQ(m_shown.size(), 1);
        EXPECT_EQ(m_shown[0].title, "Uhrzeit...");
        EXPECT_TRUE(m_shown[0].text.startsWith("Die Uhrzeit ist inkorrekt!")) << m_shown[0].text.toStdString();
        EXPECT_EQ(editor.findChild<QLineEdit *>("time")->text(), typed) << "what was typed stays";
    }
    EXPECT_TRUE(dbfRows("dtw.dbf", DtwFields).isEmpty());
}

TEST_F(AppointmentTest, WithoutATitleNothingIsStoredAndTheCloseBoxClosesUnsaved)
{
    DateWidgetDlg editor(nullptr, QString(), QDate(2021, 3, 18));
    // Shown so that the visibility checks below reflect a real window.
    editor.show();
    editor.ok_pressed();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Unvollständig");
    EXPECT_TRUE(editor.isVisible()) << "the button leaves it open";
    // The close box on an untitled entry raises a second message and then closes the dialog
    // rejected.
    editor.close();
    EXPECT_EQ(m_shown.size(), 2);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_TRUE(dbfRows("dtw.dbf", DtwFields).isEmpty());
}

TEST_F(AppointmentTest, TheCloseBoxSavesAnAppointmentWithATitle)
{
    const QString id = addAppointment("Wiegen", "05.03.2021");
    DateWidgetDlg editor(nullptr, id, QDate(2021, 3, 5));
    editor.show();
    editor.findChild<QLineEdit *>()->setText("Wiegen und Krallen");
    editor.close();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(store().calendar().getTermin(id).kurz, "Wiegen und Krallen");
}

// A category that is not among the built-in choices is added to the list, which makes seven
// entries, and stays selected.
TEST_F(AppointmentTest, AnUnknownStoredCategoryIsOfferedSelectedAndSurvivesAnUnchangedSave)
{
    const QString id = addAppointment("Schau", "06.03.2021", "Ausstellung");
    DateWidgetDlg editor(nullptr, id, QDate(2021, 3, 6));
    const auto *category = editor.findChild<QComboBox *>();
    EXPECT_EQ(category->count(), 7);
    EXPECT_EQ(category->currentText(), "Ausstellung");
    EXPECT_FALSE(editor.findChild<QCheckBox *>()->isChecked());
    EXPECT_FALSE(editor.findChild<QLineEdit *>("time")->isEnabled());
    editor.ok_pressed();
    // Without a time the stored value is "--:--", and the unknown category is written back
    // unchanged.
    EXPECT_EQ(dbfRows("dtw.dbf", DtwFields), QStringList{id + "|Schau|1|Ausstellung|2021-03-06|--:--"});
}

TEST_F(AppointmentTest, DeletingTwoAppointmentsAsksEachTimeAndAcceptsTheDialog)
{
    const QString first = addAppointment("Eins", "07.03.2021");
    const QString second = addAppointment("Zwei", "07.03.2021");
    addAppointment("Anderer Tag", "08.03.2021");
    DateDeleteDlg remover(nullptr, QDate(2021, 3, 7));
    // Only the two appointments of 7 March are listed; the one on the 8th is not.
    EXPECT_EQ(remover.list()->toPlainText().split('\n', Qt::SkipEmptyParts).size(), 2);
    m_answers = {1}; // "&Nein"
    // The queued answer picks the second button, so this deletion is declined and the appointment
    // stays.
    remover.openLink(QUrl("dd://" + first + ":7@termin.quiek:1"));
    EXPECT_EQ(store().calendar().getTermin(first).kurz, "Eins");
    // An upper-case scheme is handled like the lower-case one; these two questions are answered so
    // that both appointments go.
    remover.openLink(QUrl("DD://" + first + ":7@termin.quiek:1"));
    remover.openLink(QUrl("DD://" + second + ":7@termin.quiek:1"));
    EXPECT_EQ(m_shown.size(), 3);
    EXPECT_EQ(m_shown[0].buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_TRUE(remover.list()->toPlainText().trimmed().isEmpty());
    remover.ok_pressed();
    EXPECT_EQ(remover.result(), QDialog::Accepted);
    EXPECT_EQ(dbfRows("dtw.dbf", {"KURZ"}), QStringList{"Anderer Tag"});

    // A dialog in which nothing was deleted rejects on "Ok".
    DateDeleteDlg nothing(nullptr, QDate(2021, 3, 7));
    nothing.ok_pressed();
    EXPECT_EQ(nothing.result(), QDialog::Rejected);
}

TEST_F(AppointmentTest, AFailedDeletionKeepsTheAppointmentListedAndIsNoChange)
{
    const QString id = addAppointment("Eins", "07.03.2021");
    DateDeleteDlg remover(nullptr, QDate(2021, 3, 7));
    ToldUser told; // answers the question with "&Ja"
    {
        // Writes fail only while this object lives, so the deletion attempt fails.
        const FailingWrite failing;
        remover.openLink(QUrl("dd://" + id + ":7@termin.quiek:1"));
    }
    ASSERT_EQ(told.messages.size(), 2) << told.messages.join('\n').toStdString();
    EXPECT_TRUE(told.messages[1].contains("dtw.dbf")) << "the store's one message";
    // The failed appointment stays listed, and the dialog still counts no change, so "Ok" rejects.
    EXPECT_EQ(remover.list()->toPlainText().split('\n', Qt::SkipEmptyParts).size(), 1);
    EXPECT_EQ(dbfRows("dtw.dbf", {"KURZ"}), QStringList{"Eins"});
    remover.ok_pressed();
    EXPECT_EQ(remover.result(), QDialog::Rejected);
}

TEST_F(AppointmentTest, TheCategoryChoiceReportsEightFlagsFromAShortStoredList)
{
    ProgramSettings::instance().writeString(SettingId::PreCheckW, QStringLiteral("1$1"));
    DataSelectDlg choice(nullptr);
    // The stored list has only two flags; the missing six read as zero, giving eight in all.
    EXPECT_EQ(choice.selection(), (QList<int>{1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(choice.box(0)->text(), "Housings");
    EXPECT_EQ(choice.box(7)->text(), "Your Entries");
}
