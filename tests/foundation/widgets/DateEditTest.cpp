/*
 * Checks DateEdit, a date field with two modes. In date mode the "dateText" editor is visible. In
 * no-date mode the "noDate" placeholder shows "--.--.----" while date() still holds a date. A
 * direct-child push button switches between the modes. The constructor's second argument sets an
 * upper limit and the third makes a date required. The tests cover text parsing, clamping, what
 * textChanged reports, typed input that is not a date, and the calendar pop-up.
 * MessageBoxes::setHook captures the message requests made by the field and by DateDlg, so each
 * test can count and inspect them. Today is pinned to 20.03.2008 before every test.
 */
#include "Clock.h"
#include "DateDlg.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
// The pinned today. A field with no date still reports it from date(), and required or unparseable
// starts fall back to it.
const QDate Today(2008, 3, 20);

class DateEditTest : public ::testing::Test
{
protected:
    void SetUp() override { Clock::setToday(Today); }

    // What the user sees: the editor's text in date mode, the placeholder's otherwise.
    static QString shown(const DateEdit &field)
    {
        const auto *editor = field.findChild<QLineEdit *>(QStringLiteral("dateText"));
        const auto *placeholder = field.findChild<QLineEdit *>(QStringLiteral("noDate"));
        return editor->isVisibleTo(&field) ? editor->text() : placeholder->text();
    }

    static QPushButton *modeButton(const DateEdit &field)
    {
        // Takes the first push button that is a direct child of the field, whatever its name. The
        // tests treat it as the mode button.
        return field.findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Types over what the date field shows, as a user who marked it all.
    static void typeOver(DateEdit &field, const QString &text)
    {
        auto *editor = field.findChild<QLineEdit *>(QStringLiteral("dateText"));
        // Selecting everything first makes the keys replace the whole text instead of inserting at
        // the cursor. With an empty text nothing is typed, and the Backspace the caller sends
        // afterwards clears the selection.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
};
} // namespace

TEST_F(DateEditTest, FreshFieldShowsNoDateButKeepsToday)
{
    DateEdit field;
    // A new optional field starts in no-date mode, yet date() already holds today, so a later
    // switch to date mode has a date to show.
    EXPECT_EQ(shown(field), QStringLiteral("--.--.----"));
    EXPECT_TRUE(field.dateText().isEmpty());
    EXPECT_EQ(field.date(), Today);
    EXPECT_TRUE(modeButton(field)->isVisibleTo(&field));
}

TEST_F(DateEditTest, ModeButtonTellsWhatAClickWillDo)
{
    DateEdit field;
    QPushButton *button = modeButton(field);
    // The icon's single available size tells the two icons apart: 12x15 before the click, 16x14
    // after it. The tooltip switches along with the icon.
    EXPECT_EQ(button->size(), QSize(16, 16));
    EXPECT_EQ(button->icon().availableSizes(), QList<QSize>{QSize(12, 15)}); // the calendar sheet
    EXPECT_EQ(button->toolTip(), QStringLiteral("Anklicken, um das Datum zu bearbeiten"));
    button->click();
    EXPECT_EQ(button->icon().availableSizes(), QList<QSize>{QSize(16, 14)}); // the blue cross
    EXPECT_EQ(button->toolTip(), QStringLiteral("<qt>Anklicken, um <b>kein</b> Datum zu setzen</qt>"));
}

TEST_F(DateEditTest, RequiredDateStartsInDateModeWithoutButton)
{
    // Required (third argument true): the field starts in date mode with today, and the mode
    // button is hidden because no-date mode cannot be reached.
    DateEdit field(nullptr, 0, true);
    EXPECT_EQ(field.dateText(), QStringLiteral("20.03.2008"));
    EXPECT_EQ(shown(field), QStringLiteral("20.03.2008"));
    EXPECT_FALSE(modeButton(field)->isVisibleTo(&field));
}

TEST_F(DateEditTest, SetDateTextChoosesTheMode)
{
    struct Case { const char *text; const char *dateText; QDate date; };
    const Case cases[] = {
        {"24.12.2007", "24.12.2007", QDate(2007, 12, 24)},
        {"01.01.1940", "01.01.1950", QDate(1950, 1, 1)},   // brought up to the earliest date
        {"", "", Today},
        {"x1.01.2007", "", Today},
        {" 1.01.2007", "", Today},
        {"31.02.2007", "20.03.2008", Today},               // no valid date: the editor keeps its date
    };
    // Traced: "x1.01.2007" and " 1.01.2007" leave the field in no-date mode with date() at today.
    // "31.02.2007" instead ends in date mode, showing the date the editor already held. 1940 is
    // raised to 01.01.1950.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        DateEdit field;
        field.setDateText(QString::fromLatin1(c.text));
        EXPECT_EQ(field.dateText(), QString::fromLatin1(c.dateText));
        EXPECT_EQ(field.date(), c.date);
    }
}

TEST_F(DateEditTest, UpperLimitKeepsFutureDatesAtToday)
{
    // Limit 1 turns 01.05.2008 into today, 20.03.2008; limit 0 keeps the same future date as
    // given.
    DateEdit limited(nullptr, 1);
    limited.setDateText(QStringLiteral("01.05.2008"));
    EXPECT_EQ(limited.dateText(), QStringLiteral("20.03.2008"));

    DateEdit open(nullptr, 0);
    open.setDateText(QStringLiteral("01.05.2008"));
    EXPECT_EQ(open.dateText(), QStringLiteral("01.05.2008"));
}

TEST_F(DateEditTest, ToggleBackRestoresThePreviousDateAndReportsIt)
{
    DateEdit field;
    field.setDateText(QStringLiteral("05.03.2007"));
    QStringList reported;
    QObject::connect(&field, &DateEdit::textChanged, [&](const QString &text) { reported << text; });

    // clearDate empties dateText but keeps date() at 05.03.2007, and that kept value is what the
    // next click of the mode button brings back.
    field.clearDate();
    EXPECT_TRUE(field.dateText().isEmpty());
    EXPECT_EQ(field.date(), QDate(2007, 3, 5));

    modeButton(field)->click();
    EXPECT_EQ(field.dateText(), QStringLiteral("05.03.2007"));
    EXPECT_EQ(shown(field), QStringLiteral("05.03.2007"));
    // Each mode change reports once: the empty text on clearing, then the restored date.
    EXPECT_EQ(reported, (QStringList{QString(), QStringLiteral("05.03.2007")}));

    modeButton(field)->click();
    EXPECT_TRUE(field.dateText().isEmpty());
    EXPECT_EQ(shown(field), QStringLiteral("--.--.----"));
}

TEST_F(DateEditTest, SetDateTakesOnlyValidDates)
{
    DateEdit field;
    // An invalid QDate is ignored, so the fresh field stays in no-date mode rather than showing an
    // empty date.
    field.setDate(QDate());
    EXPECT_TRUE(field.dateText().isEmpty());

    QStringList reported;
    QObject::connect(&field, &DateEdit::textChanged, [&](const QString &text) { reported << text; });
    field.setDate(QDate(2007, 12, 24));
    EXPECT_EQ(field.dateText(), QStringLiteral("24.12.2007"));
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last(), QStringLiteral("24.12.2007"));
}

TEST_F(DateEditTest, ATypedDateIsTakenAndReportedOnceWhole)
{
    DateEdit field(nullptr, 0, true);
    QStringList reported;
    QObject::connect(&field, &DateEdit::textChanged, [&](const QString &text) { reported << text; });
    typeOver(field, QStringLiteral("29.02.2008"));
    // Ten keys are typed, yet textChanged fires only once, for the complete date; the partial
    // texts on the way are not reported.
    EXPECT_EQ(reported, QStringList{QStringLiteral("29.02.2008")});
    EXPECT_EQ(field.dateText(), QStringLiteral("29.02.2008"));
    EXPECT_EQ(field.date(), QDate(2008, 2, 29));
}

TEST_F(DateEditTest, TypingADigitWhereNoDateIsSetStartsTheDate)
{
    DateEdit field;
    // A digit pressed in the placeholder switches the field to date mode and becomes the first
    // character of the editor. The remaining keys are typed straight into the editor, giving
    // 14.03.2008.
    QTest::keyClick(field.findChild<QLineEdit *>(QStringLiteral("noDate")), Qt::Key_1);
    EXPECT_EQ(shown(field), QStringLiteral("1"));
    QTest::keyClicks(field.findChild<QLineEdit *>(QStringLiteral("dateText")), QStringLiteral("4.03.2008"));
    EXPECT_EQ(field.dateText(), QStringLiteral("14.03.2008"));
    DateEdit typed;
    // typeDate from DateTyping.h must reach the same result on a field in no-date mode.
    typeDate(typed, QStringLiteral("15.03.2008"));
    EXPECT_EQ(typed.dateText(), QStringLiteral("15.03.2008"));
    EXPECT_EQ(modeButton(field)->toolTip(), QStringLiteral("<qt>Anklicken, um <b>kein</b> Datum zu setzen</qt>"));

    DateEdit untouched;
    // A letter in the placeholder leaves the field in no-date mode.
    QTest::keyClick(untouched.findChild<QLineEdit *>(QStringLiteral("noDate")), Qt::Key_A);
    EXPECT_TRUE(untouched.dateText().isEmpty()) << "a letter starts nothing";
}

TEST_F(DateEditTest, WhatIsNoDateIsHandedOnAsTypedAndRefusedWhenTakenWithoutReplacingIt)
{
    QList<MessageRequest> boxes;
    // Returns 0 for every request and records each one, so the test can count the boxes and read
    // their title and text.
    MessageBoxes::setHook([&](const MessageRequest &request) {
        boxes.append(request);
        return 0;
    });
    struct Case { const char *typed; bool date; };
    // Each entry is a wrong day, lacks separators, has unpadded parts, is cut short, or has a
    // two-digit year. Only 28.02.2026 is a real date; it lies after today but is allowed, since
    // the limit is 0.
    const Case cases[] = {{"31.02.2026", false}, {"31022026", false}, {"3.2.2026", false}, {"14.0", false},
                          {"14.03.08", false}, {"28.02.2026", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.clear();
        DateEdit field(nullptr, 0, true);
        field.setDateText(QStringLiteral("05.03.2007"));
        typeOver(field, QString::fromLatin1(c.typed));
        // The caller's own date check sees the text and refuses it.
        EXPECT_EQ(field.dateText(), QString::fromLatin1(c.typed));
        // acceptTyped is the one call that judges the typed text. It returns false and asks for
        // exactly one box for a text that is not a date, and it never overwrites the text.
        EXPECT_EQ(field.acceptTyped(), c.date);
        EXPECT_EQ(shown(field), QString::fromLatin1(c.typed)) << "what was typed stays";
        EXPECT_EQ(field.dateText(), QString::fromLatin1(c.typed));
        if (c.date) {
            EXPECT_TRUE(boxes.isEmpty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Ouupss..."));
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Das Datum ist inkorrekt?!"))) << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("dd.MM.CCYY"))) << boxes[0].text.toStdString();
    }
}

TEST_F(DateEditTest, AnEmptiedFieldIsNoDateAndRequiredRefused)
{
    QList<MessageRequest> boxes;
    MessageBoxes::setHook([&](const MessageRequest &request) {
        boxes.append(request);
        return 0;
    });
    DateEdit optional;
    optional.setDateText(QStringLiteral("05.03.2007"));
    typeOver(optional, QString());
    // Backspace removes the text that typeOver selected, leaving the editor empty.
    QTest::keyClick(optional.findChild<QLineEdit *>(QStringLiteral("dateText")), Qt::Key_Backspace);
    EXPECT_TRUE(optional.dateText().isEmpty()) << "not the date it held before";
    // An emptied optional field is accepted as no date and switches back to the placeholder.
    EXPECT_TRUE(optional.acceptTyped());
    EXPECT_EQ(shown(optional), QStringLiteral("--.--.----"));

    DateEdit required(nullptr, 0, true);
    typeOver(required, QString());
    QTest::keyClick(required.findChild<QLineEdit *>(QStringLiteral("dateText")), Qt::Key_Backspace);
    EXPECT_TRUE(required.dateText().isEmpty()) << "not today";
    // A required field cannot go without a date: the empty text is refused with one box, and the
    // field stays in date mode with an empty editor.
    EXPECT_FALSE(required.acceptTyped());
    EXPECT_EQ(shown(required), QString());
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(DateEditTest, LeavingTheFieldOrReturnKeepWhatIsNoDateAndSayNothing)
{
    // Fails the test if the field asks for any box, since leaving the field or pressing Return
    // must not trigger the check.
    MessageBoxes::setHook([](const MessageRequest &) {
        ADD_FAILURE() << "the field spoke on its own";
        return 0;
    });
    QWidget window;
    auto *field = new DateEdit(&window, 0, true);
    auto *next = new QLineEdit(&window);
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(next);
    window.show();
    // The window must be active for setFocus and the key clicks to move focus as they would for a
    // user.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *editor = field->findChild<QLineEdit *>(QStringLiteral("dateText"));
    int returns = 0;
    QObject::connect(editor, &QLineEdit::returnPressed, [&] { ++returns; });
    editor->setFocus();
    typeOver(*field, QStringLiteral("31022026"));
    // Return is passed on as returnPressed exactly once, so the window's default button and its
    // own check can run.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(returns, 1) << "the window's default button and its check take it";
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(shown(*field), QStringLiteral("31022026"));
    EXPECT_EQ(field->dateText(), QStringLiteral("31022026"));
}

TEST_F(DateEditTest, ATypedDateBeyondTheLimitIsHeldAndShownAtTheLimitOnLeaving)
{
    QWidget window;
    // The third argument makes the date required, so the field opens in date mode with an editor
    // to type into.
    auto *field = new DateEdit(&window, 1, true); // no date after today, 20.03.2008
    auto *next = new QLineEdit(&window);
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(next);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setDateText(QStringLiteral("01.03.2008"));
    auto *editor = field->findChild<QLineEdit *>(QStringLiteral("dateText"));
    editor->setFocus();
    typeOver(*field, QStringLiteral("01.05.2008"));
    // The future date is lowered to today as soon as it is typed, and date() and dateText agree
    // before focus leaves.
    EXPECT_EQ(field->date(), Today) << "date and dateText agree";
    EXPECT_EQ(field->dateText(), QStringLiteral("20.03.2008"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(shown(*field), QStringLiteral("20.03.2008"));
}

TEST_F(DateEditTest, ARefusedFieldOnAHiddenTabIsBroughtToTheFront)
{
    // Answers every box, so acceptTyped can refuse without a dialog blocking the test.
    MessageBoxes::setHook([](const MessageRequest &) { return 0; });
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Basis"));
    auto *page = new QWidget;
    auto *field = new DateEdit(page, 0, true);
    tabs.addTab(page, QStringLiteral("Termine"));
    field->setDateText(QStringLiteral("05.03.2007"));
    typeOver(*field, QStringLiteral("31.02.2026"));
    // The field's tab is hidden before the check; refusing the date must make tab 1 current again
    // so the user sees the field.
    tabs.setCurrentIndex(0);
    EXPECT_FALSE(field->acceptTyped());
    EXPECT_EQ(tabs.currentIndex(), 1);
}

TEST_F(DateEditTest, AnUpperCaseDayInTheUserFormatIsWrittenAndReadAsADay)
{
    // Switches the user date format to an upper-case day; the field must still write and read the
    // day. The last line writes the lower-case format back, because the settings instance outlives
    // this test.
    ProgramSettings::instance().writeString(91, QStringLiteral("DD.MM.CCYY"));
    DateEdit field(nullptr, 0, true);
    EXPECT_EQ(shown(field), QStringLiteral("20.03.2008"));
    field.setDateText(QStringLiteral("04.03.2007"));
    EXPECT_EQ(field.dateText(), QStringLiteral("04.03.2007"));
    typeOver(field, QStringLiteral("05.06.2007"));
    EXPECT_EQ(field.date(), QDate(2007, 6, 5));
    ProgramSettings::instance().writeString(91, QStringLiteral("dd.MM.CCYY"));
}

TEST_F(DateEditTest, ArrowKeysStepADayWithinTheLimits)
{
    DateEdit field(nullptr, 1, true); // no date after today, 20.03.2008
    field.setDateText(QStringLiteral("19.03.2008"));
    auto *editor = field.findChild<QLineEdit *>(QStringLiteral("dateText"));
    // Up steps one day forward to 20.03.2008; a second Up stays there because of the limit; Down
    // steps back one day.
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(field.dateText(), QStringLiteral("20.03.2008"));
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(field.dateText(), QStringLiteral("20.03.2008"));
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(field.dateText(), QStringLiteral("19.03.2008"));
    typeOver(field, QStringLiteral("01.05.2008"));
    EXPECT_EQ(field.dateText(), QStringLiteral("20.03.2008")) << "a typed future date is brought to today";
}

TEST_F(DateEditTest, TheCalendarPopUpSpeaksGermanAndSetsTheDate)
{
    DateEdit field;
    field.setDateText(QStringLiteral("03.12.2007"));
    QCalendarWidget *calendar = field.calendarWidget();
    // Opening the calendar selects the field's current date, so the pop-up starts on December
    // 2007.
    field.showCalendar();
    EXPECT_EQ(calendar->selectedDate(), QDate(2007, 12, 3));
    EXPECT_EQ(calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"))->text(), "Dezember");
    const QAbstractItemModel *days = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"))->model();
    // Columns 1 and 7 of the header row hold the German short names of Monday and Sunday, so the
    // week starts on Monday.
    EXPECT_EQ(days->data(days->index(0, 1)).toString(), "Mo.");
    EXPECT_EQ(days->data(days->index(0, 7)).toString(), "So.");
    // A click on a day writes it into the field and hides the pop-up.
    emit calendar->clicked(QDate(2007, 12, 24));
    EXPECT_EQ(field.dateText(), QStringLiteral("24.12.2007"));
    EXPECT_FALSE(calendar->isVisible());
}

namespace {
class DateDlgTest : public DateEditTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so today is pinned before the hook is installed.
        DateEditTest::SetUp();
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes.append(request);
            return 0;
        });
    }

    // Enters the date as the user would and presses "&Ok".
    static void enterAndConfirm(DateDlg &dialog, const QString &day)
    {
        // The text is set directly, bypassing typing, and then every push button captioned "&Ok"
        // is clicked.
        dialog.findChild<DateEdit *>()->setDateText(day);
        const auto buttons = dialog.findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->text() == QStringLiteral("&Ok"))
                button->click();
        }
    }

    QList<MessageRequest> m_boxes;
};
} // namespace

TEST_F(DateDlgTest, RefusesAnExistingDateAndAcceptsANewOne)
{
    // The fourth argument is the starting date text and the fifth lists the dates already taken;
    // 12.03.2008 is one of them.
    DateDlg dialog(nullptr, "Reinigungsdatum", "Reinigung", "", {"12.03.2008", "13.03.2008"});

    enterAndConfirm(dialog, QStringLiteral("12.03.2008"));
    // The dialog was never shown or accepted, so the default Rejected result means the duplicate
    // kept it from accepting.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.first().icon, QMessageBox::Warning);
    EXPECT_EQ(m_boxes.first().title, QStringLiteral("Ouuhh"));
    EXPECT_TRUE(m_boxes.first().text.startsWith(QStringLiteral("Dieses Datum existiert bereits!\n")));

    enterAndConfirm(dialog, QStringLiteral("14.03.2008"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.dateText(), QStringLiteral("14.03.2008"));
    EXPECT_EQ(m_boxes.size(), 1);
}

TEST_F(DateDlgTest, EmptyListAcceptsAnyDate)
{
    DateDlg dialog(nullptr, "Wiegedatum", "Wiegen", "12.03.2008", {});
    // With no taken dates, even the unchanged starting date is accepted.
    enterAndConfirm(dialog, QStringLiteral("12.03.2008"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(DateDlgTest, StartsWithTheGivenDateOrToday)
{
    const DateDlg given(nullptr, "Datum", "Titel", "05.03.2007", {});
    EXPECT_EQ(given.dateText(), QStringLiteral("05.03.2007"));
    const DateDlg empty(nullptr, "Datum", "Titel", "", {});
    // An empty or unparseable starting text falls back to the pinned today.
    EXPECT_EQ(empty.dateText(), QStringLiteral("20.03.2008"));
    const DateDlg letters(nullptr, "Datum", "Titel", "kein Datum", {});
    EXPECT_EQ(letters.dateText(), QStringLiteral("20.03.2008"));
}

// What a user does: types into the shown dialog's field and clicks "&Ok" with the mouse.
TEST_F(DateDlgTest, AnImpossibleTypedDateIsRefusedOnceByTheFieldAndStaysAsTyped)
{
    DateDlg dialog(nullptr, "Wiegedatum", "Wiegen", "12.03.2008", {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *editor = dialog.findChild<QLineEdit *>(QStringLiteral("dateText"));
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("31022026"));
    QPushButton *ok = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        ok = button->text() == QStringLiteral("&Ok") ? button : ok;
    ASSERT_TRUE(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    // Lets any events queued by the click run before the boxes are counted.
    QCoreApplication::processEvents();

    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, QStringLiteral("Ouupss..."));
    EXPECT_TRUE(m_boxes[0].text.startsWith(QStringLiteral("Das Datum ist inkorrekt?!")));
    EXPECT_TRUE(dialog.isVisible());
    // The refusal leaves the dialog open and not accepted, and focus is back in the field so the
    // user can correct it.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(editor->text(), QStringLiteral("31022026")) << "neither today nor the date it had";
    EXPECT_TRUE(editor->hasFocus());

    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("28.02.2026"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.dateText(), QStringLiteral("28.02.2026"));
    // Still one box: the valid date passed the field's check, and the dialog raised no box of its
    // own.
    EXPECT_EQ(m_boxes.size(), 1);
}
