/*
 * Checks the date helpers checkDateSpan, isDateNotBefore and isDateNotInFuture against fixed
 * dates, with Clock::setToday setting what counts as today. It also checks DateConfirmation, which
 * gathers date findings for a save and asks about them in a single modal dialog. The fixture
 * builds a shown window with two line edits, and save() adds findings to a confirmation the same
 * way the callers do. answer() must be queued before save(), because ask() blocks in the dialog's
 * event loop. The queued timer fires inside that loop, records what the dialog showed, and then
 * presses the chosen button.
 */
#include "Clock.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateControlDlg.h"
#include "DateMultiControlDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {
// One row of the parameterised span test: the date text to place and the code expected back. name
// serves as both the printed value and the generated test name.
struct SpanCase
{
    const char *name;
    const char *a;
    int expected;
};

// Lets gtest print a failing case by its name, not as raw struct bytes.
void PrintTo(const SpanCase &c, std::ostream *os)
{
    *os << c.name;
}

class CheckDateSpan : public ::testing::TestWithParam<SpanCase>
{
};
} // namespace

TEST_P(CheckDateSpan, PlacesTheDateAgainstThirtyFiveDaysFromTheFirstOfMarch)
{
    // The span starts on 01.03.2008 and is 35 days long, so 04.04.2008 is its last day and
    // 05.04.2008 the first day after it. Traced through the cases: a date before the start gives
    // 0, a date inside gives 1, and a date after gives -1. An empty date text and the impossible
    // 31.02.2008 also give 0.
    EXPECT_EQ(checkDateSpan(QString::fromLatin1(GetParam().a), QStringLiteral("01.03.2008"), 35),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Days, CheckDateSpan,
                         ::testing::Values(SpanCase{"DayBefore", "29.02.2008", 0},
                                           SpanCase{"FirstDay", "01.03.2008", 1},
                                           SpanCase{"LastDayInside", "04.04.2008", 1},
                                           SpanCase{"FirstDayAfter", "05.04.2008", -1},
                                           SpanCase{"NoDate", "", 0},
                                           SpanCase{"NotADate", "31.02.2008", 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DateComparison, EmptyOrInvalidTextsComeBeforeEveryDate)
{
    // Here the start text, not the date, is empty or invalid. The call then gives -1, even when
    // the date itself is empty too.
    EXPECT_EQ(checkDateSpan("01.03.2008", "", 35), -1);
    EXPECT_EQ(checkDateSpan("", "", 35), -1);

    // Equal dates count as not before, and the year is compared before day and month: 01.01.2009
    // is not before 31.12.2008. An empty first text is before any date, while an empty second text
    // lets everything pass.
    EXPECT_TRUE(isDateNotBefore("12.03.2008", "12.03.2008"));
    EXPECT_FALSE(isDateNotBefore("11.03.2008", "12.03.2008"));
    EXPECT_TRUE(isDateNotBefore("01.01.2009", "31.12.2008"));
    EXPECT_FALSE(isDateNotBefore("", "12.03.2008"));
    EXPECT_TRUE(isDateNotBefore("12.03.2008", ""));
    EXPECT_TRUE(isDateNotBefore("", ""));
}

TEST(DateComparison, FutureIsCountedFromTheClock)
{
    // With today pinned to 31.12.2008, today itself is not in the future, the next day is, and
    // empty or unparseable texts are never reported as future.
    Clock::setToday(QDate(2008, 12, 31));
    EXPECT_TRUE(isDateNotInFuture("31.12.2008"));
    EXPECT_FALSE(isDateNotInFuture("01.01.2009"));
    EXPECT_TRUE(isDateNotInFuture("30.12.2008"));
    EXPECT_TRUE(isDateNotInFuture(""));
    EXPECT_TRUE(isDateNotInFuture("kein Datum"));
}

namespace {
QPushButton *buttonWithText(QWidget *dialog, const QString &text)
{
    // Matches the full caption, mnemonic ampersand included, and returns the first push button
    // that fits, or nullptr if none does.
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A window that saves a record with two date fields, as the callers do.
class DateConfirmationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With today pinned to 20.03.2008, a birth date of 01.04.2008 is in the future and
        // 01.03.2008 is not. The later tests choose their dates on that basis.
        Clock::setToday(QDate(2008, 3, 20));
        m_window.resize(400, 300);
        m_window.move(200, 100);
        m_birth = new QLineEdit(&m_window);
        m_sale = new QLineEdit(&m_window);
        m_window.show();
    }

    // Answers the next modal dialog with the button of that caption, or by
    // closing its window when the caption is empty.
    void answer(const QString &caption)
    {
        QTimer::singleShot(0, [this, caption] {
            // At the moment the timer fires, the active modal widget is the dialog that ask()
            // opened. If there is none, nothing is recorded and nothing is pressed.
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_seen.append({dialog->metaObject()->className(), dialog->findChild<QLabel *>()->text(),
                           dialog->height(), dialog->pos()});
            if (caption.isEmpty())
                dialog->close();
            else
                buttonWithText(dialog, caption)->click();
        });
    }

    DateConfirmation::Outcome save(const QString &birth, const QString &sale)
    {
        // The confirmation is parented to the window, and the dialog's position is checked against
        // that window. The birth field is handed in with the future-date finding and the sale
        // field with the order finding.
        DateConfirmation confirmation(&m_window);
        if (!isDateNotInFuture(birth))
            confirmation.addFutureDate(QStringLiteral("Das Geburtsdatum"), m_birth);
        if (!isDateNotBefore(sale, birth))
            confirmation.addFinding(QStringLiteral("Das Abgabedatum liegt vor dem Geburtsdatum."),
                                    QStringLiteral("<li>Das Abgabedatum liegt vor dem Geburtsdatum.</li>"),
                                    m_sale);
        // With no finding added, ask() returns Proceed without opening a dialog.
        // NothingFoundAsksNothing relies on this and queues no answer.
        return confirmation.ask();
    }

    struct Seen
    {
        QString className;
        QString text;
        int height;
        QPoint pos;
    };

    QWidget m_window;
    QLineEdit *m_birth = nullptr;
    QLineEdit *m_sale = nullptr;
    QList<Seen> m_seen;
};
} // namespace

TEST_F(DateConfirmationTest, NothingFoundAsksNothing)
{
    EXPECT_EQ(save("01.03.2008", "15.03.2008"), DateConfirmation::Proceed);
    QApplication::processEvents();
    EXPECT_TRUE(m_seen.isEmpty());
}

TEST_F(DateConfirmationTest, OneFutureDateAsksInOneSmallDialogNearTheWindow)
{
    answer(QStringLiteral("&Weiter"));
    EXPECT_EQ(save("01.04.2008", "01.05.2008"), DateConfirmation::Proceed);

    ASSERT_EQ(m_seen.size(), 1);
    EXPECT_EQ(m_seen[0].className, QStringLiteral("DateControlDlg"));
    EXPECT_EQ(m_seen[0].text, QStringLiteral("<qt>Das Geburtsdatum liegt in der Zukunft. Ist das korrekt oder "
                                             "wollen Sie den Eintrag ändern?</qt>"));
    EXPECT_EQ(m_seen[0].height, 100);
    // The expected place is the window's centre (200,150) shifted up and left by (120,50) in
    // window coordinates, then mapped to the screen.
    EXPECT_EQ(m_seen[0].pos, m_window.mapToGlobal(QPoint(200 - 120, 150 - 50)));
}

TEST_F(DateConfirmationTest, TwoFindingsAskOnceWithBothInOneList)
{
    answer(QStringLiteral("&Weiter"));
    EXPECT_EQ(save("01.04.2008", "15.03.2008"), DateConfirmation::Proceed);

    ASSERT_EQ(m_seen.size(), 1);
    EXPECT_EQ(m_seen[0].className, QStringLiteral("DateMultiControlDlg"));
    EXPECT_EQ(m_seen[0].text,
              QStringLiteral("<qt><center><h3>Achtung Datumskonflikte!!!</h3></center><br><p><ul>"
                             "<li>Das Geburtsdatum liegt in der Zukunft. Ist das korrekt oder wollen Sie den "
                             "Eintrag ändern?</li><li>Das Abgabedatum liegt vor dem Geburtsdatum.</li>"
                             "</ul></p><br><p>Wollen Sie den Eintrag ändern?</p></qt>"));
}

TEST_F(DateConfirmationTest, OneOtherFindingAsksInTheCallersWords)
{
    answer(QStringLiteral("&Weiter"));
    save("01.03.2008", "15.02.2008");
    ASSERT_EQ(m_seen.size(), 1);
    EXPECT_EQ(m_seen[0].className, QStringLiteral("DateControlDlg"));
    // With a single finding, the dialog shows the plain first text given to addFinding. The
    // list-item form appears only when several findings share the multi dialog.
    EXPECT_EQ(m_seen[0].text, QStringLiteral("Das Abgabedatum liegt vor dem Geburtsdatum."));
}

TEST_F(DateConfirmationTest, ChangeFocusesTheFieldConcerned)
{
    answer(QStringLiteral("Ä&ndern"));
    EXPECT_EQ(save("01.03.2008", "15.02.2008"), DateConfirmation::ChangeEntry);
    EXPECT_EQ(m_window.focusWidget(), m_sale); // the window need not be active offscreen
}

TEST_F(DateConfirmationTest, CancelAndClosingAbandonTheSave)
{
    // The empty caption makes answer() close the dialog window rather than click a button. Closing
    // must end in Cancel, just as the cancel button does, for both the single and the multi
    // dialog.
    for (const QString &caption : {QStringLiteral("&Abbrechen"), QString()}) {
        SCOPED_TRACE(caption.toStdString());
        answer(caption);
        EXPECT_EQ(save("01.04.2008", "01.05.2008"), DateConfirmation::Cancel);
        answer(caption);
        EXPECT_EQ(save("01.04.2008", "15.03.2008"), DateConfirmation::Cancel);
    }
    // Two dialogs for each of the two captions: every save asked exactly once.
    EXPECT_EQ(m_seen.size(), 4);
}

TEST(DateControlDialogs, ChangeFlagTellsContinueFromChange)
{
    struct Case { const char *caption; int flag; };
    // Both buttons accept the dialog, so only changeFlag tells them apart: 0 for continue, 1 for
    // change. The dialogs are never shown; the click alone sets the result.
    for (const Case &c : {Case{"&Weiter", 0}, Case{"Ä&ndern", 1}}) {
        SCOPED_TRACE(c.caption);
        DateControlDlg single;
        single.setDate(QStringLiteral("Das Wurfdatum"));
        buttonWithText(&single, QString::fromUtf8(c.caption))->click();
        EXPECT_EQ(single.result(), QDialog::Accepted);
        EXPECT_EQ(single.changeFlag(), c.flag);

        DateMultiControlDlg multi;
        multi.addDate(QStringLiteral("Das Wurfdatum"));
        // finish() is called after the dates are added and before any button is clicked, the same
        // order the confirmation uses when it builds the multi dialog.
        multi.finish();
        buttonWithText(&multi, QString::fromUtf8(c.caption))->click();
        EXPECT_EQ(multi.result(), QDialog::Accepted);
        EXPECT_EQ(multi.changeFlag(), c.flag);
    }
}
