#include "Clock.h"
#include "DateDlg.h"
#include "DateEdit.h"
#include "MessageBoxes.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
const QDate Today(2008, 3, 20);

class DateEditTest : public ::testing::Test
{
protected:
    void SetUp() override { Clock::setToday(Today); }

    // What the user sees: the editor's text in date mode, the placeholder's otherwise.
    static QString shown(const DateEdit &field)
    {
        const auto *editor = field.findChild<QDateEdit *>();
        const auto *placeholder = field.findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        return editor->isVisibleTo(&field) ? editor->text() : placeholder->text();
    }

    static QPushButton *modeButton(const DateEdit &field)
    {
        return field.findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    }
};
} // namespace

TEST_F(DateEditTest, FreshFieldShowsNoDateButKeepsToday)
{
    DateEdit field;
    EXPECT_EQ(shown(field), QStringLiteral("--.--.----"));
    EXPECT_TRUE(field.dateText().isEmpty());
    EXPECT_EQ(field.date(), Today);
    EXPECT_TRUE(modeButton(field)->isVisibleTo(&field));
}

TEST_F(DateEditTest, ModeButtonTellsWhatAClickWillDo)
{
    DateEdit field;
    QPushButton *button = modeButton(field);
    EXPECT_EQ(button->size(), QSize(16, 16));
    EXPECT_EQ(button->icon().availableSizes(), QList<QSize>{QSize(12, 15)}); // the calendar sheet
    EXPECT_EQ(button->toolTip(), QStringLiteral("Anklicken, um das Datum zu bearbeiten"));
    button->click();
    EXPECT_EQ(button->icon().availableSizes(), QList<QSize>{QSize(16, 14)}); // the blue cross
    EXPECT_EQ(button->toolTip(), QStringLiteral("<qt>Anklicken, um <b>kein</b> Datum zu setzen</qt>"));
}

TEST_F(DateEditTest, RequiredDateStartsInDateModeWithoutButton)
{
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

    field.clearDate();
    EXPECT_TRUE(field.dateText().isEmpty());
    EXPECT_EQ(field.date(), QDate(2007, 3, 5));

    modeButton(field)->click();
    EXPECT_EQ(field.dateText(), QStringLiteral("05.03.2007"));
    EXPECT_EQ(shown(field), QStringLiteral("05.03.2007"));
    EXPECT_EQ(reported, (QStringList{QString(), QStringLiteral("05.03.2007")}));

    modeButton(field)->click();
    EXPECT_TRUE(field.dateText().isEmpty());
    EXPECT_EQ(shown(field), QStringLiteral("--.--.----"));
}

TEST_F(DateEditTest, SetDateTakesOnlyValidDates)
{
    DateEdit field;
    field.setDate(QDate());
    EXPECT_TRUE(field.dateText().isEmpty());

    QStringList reported;
    QObject::connect(&field, &DateEdit::textChanged, [&](const QString &text) { reported << text; });
    field.setDate(QDate(2007, 12, 24));
    EXPECT_EQ(field.dateText(), QStringLiteral("24.12.2007"));
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last(), QStringLiteral("24.12.2007"));
}

TEST_F(DateEditTest, EditingTheDateReportsTheDayString)
{
    DateEdit field(nullptr, 0, true);
    QStringList reported;
    QObject::connect(&field, &DateEdit::textChanged, [&](const QString &text) { reported << text; });
    field.findChild<QDateEdit *>()->setDate(QDate(2008, 2, 29));
    EXPECT_EQ(reported, QStringList{QStringLiteral("29.02.2008")});
}

namespace {
class DateDlgTest : public DateEditTest
{
protected:
    void SetUp() override
    {
        DateEditTest::SetUp();
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes.append(request);
            return 0;
        });
    }

    // Enters the date as the user would and presses "&Ok".
    static void enterAndConfirm(DateDlg &dialog, const QString &day)
    {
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
    DateDlg dialog(nullptr, "Reinigungsdatum", "Reinigung", "", {"12.03.2008", "13.03.2008"});

    enterAndConfirm(dialog, QStringLiteral("12.03.2008"));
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
    enterAndConfirm(dialog, QStringLiteral("12.03.2008"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(DateDlgTest, StartsWithTheGivenDateOrToday)
{
    const DateDlg given(nullptr, "Datum", "Titel", "05.03.2007", {});
    EXPECT_EQ(given.dateText(), QStringLiteral("05.03.2007"));
    const DateDlg empty(nullptr, "Datum", "Titel", "", {});
    EXPECT_EQ(empty.dateText(), QStringLiteral("20.03.2008"));
    const DateDlg letters(nullptr, "Datum", "Titel", "kein Datum", {});
    EXPECT_EQ(letters.dateText(), QStringLiteral("20.03.2008"));
}
