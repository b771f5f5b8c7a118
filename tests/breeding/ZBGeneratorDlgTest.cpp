/*
 * Tests the numbering-rule dialog. Its syntax line mixes fixed text with angle-bracket tokens, and
 * seven rows of insert, format, start and mode controls append tokens to it. Two previews show the
 * first and the following generated value. SetUp pins the clock, so date tokens render fixed text,
 * and the default rule comes from program settings. Children are found by object name, and the
 * modal date-format dialog is answered from a zero-delay timer.
 */
#include "Clock.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "ZBGeneratorDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ZBGeneratorDlgTest : public ::testing::Test
{
protected:
    // A fixed today makes the year, month and day tokens in the previews reproducible.
    void SetUp() override { Clock::setToday(QDate(2008, 3, 5)); }

    // Uses EXPECT rather than ASSERT because ASSERT needs a void return. A missing child is
    // recorded and null is returned.
    template<typename T>
    T *child(const QString &name)
    {
        T *widget = m_dialog.findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLineEdit *syntax() { return child<QLineEdit>(QStringLiteral("syntax")); }
    QString first() { return child<QLineEdit>(QStringLiteral("firstPreview"))->text(); }
    QString next() { return child<QLineEdit>(QStringLiteral("nextPreview"))->text(); }
    QLabel *format(int row) { return child<QLabel>(QStringLiteral("format%1").arg(row)); }
    QPushButton *insert(int row) { return child<QPushButton>(QStringLiteral("insert%1").arg(row)); }
    void pressFormat(int row) { child<QPushButton>(QStringLiteral("formatButton%1").arg(row))->click(); }
    // Finds a button by its visible text and records a failure when none matches.
    QPushButton *button(const QString &text)
    {
        for (QPushButton *b : m_dialog.findChildren<QPushButton *>()) {
            if (b->text() == text)
                return b;
        }
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    // As a member, the dialog is constructed with the fixture, before SetUp runs.
    ZBGeneratorDlg m_dialog{nullptr};
};

TEST_F(ZBGeneratorDlgTest, OpensWithTheStoredRuleAndBothPreviews)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Zuchtbuchnummerngenerator...."));
    // With the stored rule the counter starts at 2 and the next value is 3, so the number token
    // counts up from its start value.
    EXPECT_EQ(syntax()->text(), QStringLiteral("<123:2#0> XYZ"));
    EXPECT_EQ(first(), QStringLiteral("2 XYZ"));
    EXPECT_EQ(next(), QStringLiteral("3 XYZ"));
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(insert(row)->text(), QString::fromUtf8(zbTokenButtons[row]));
        EXPECT_EQ(format(row)->text(), QString::fromUtf8(zbTokenFormats[row]));
    }
    // Row 0, the running number, has no format button.
    EXPECT_EQ(m_dialog.findChild<QPushButton *>(QStringLiteral("formatButton0")), nullptr);
}

TEST_F(ZBGeneratorDlgTest, OpensWithAnotherStoredRule)
{
    ProgramSettings::instance().writeString(SettingId::GeneaOver, QStringLiteral("ZB-<123:9#1>/<y:yy>"));
    ZBGeneratorDlg dialog(nullptr);
    EXPECT_EQ(dialog.syntax(), QStringLiteral("ZB-<123:9#1>/<y:yy>"));
    // The yy token renders two digits of the pinned year.
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("firstPreview"))->text(), QStringLiteral("ZB-9/08"));
    // The following number steps every counter, an every-litter one too.
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("nextPreview"))->text(), QStringLiteral("ZB-10/08"));
}

TEST_F(ZBGeneratorDlgTest, InsertsTheRunningNumberWithStartValueAndMode)
{
    syntax()->setText(QStringLiteral("QHT-"));
    syntax()->setCursorPosition(0); // tokens go to the end, not to the cursor
    child<QLineEdit>(QStringLiteral("start0"))->setText(QStringLiteral("7"));
    QComboBox *mode = child<QComboBox>(QStringLiteral("mode0"));
    ASSERT_EQ(mode->count(), 2);
    EXPECT_EQ(mode->itemText(0), QStringLiteral("bei jedem Tier"));
    // The per-litter mode is written as #1 and start 7 goes after the colon, giving <123:7#1>,
    // which previews as 7 and then 8.
    mode->setCurrentText(QStringLiteral("bei jedem Wurf"));
    insert(0)->click();
    EXPECT_EQ(syntax()->text(), QStringLiteral("QHT-<123:7#1>"));
    EXPECT_EQ(first(), QStringLiteral("QHT-7"));
    EXPECT_EQ(next(), QStringLiteral("QHT-8"));
}

TEST_F(ZBGeneratorDlgTest, LetterButtonSwitchesCaseAndReplacesTheStartValue)
{
    m_dialog.clearSynLine();
    child<QLineEdit>(QStringLiteral("start1"))->setText(QStringLiteral("K"));
    // The format button on the letter row switches case and rewrites the start value: K becomes a,
    // and the second press gives A.
    pressFormat(1);
    EXPECT_EQ(insert(1)->text(), QStringLiteral("<abc>"));
    EXPECT_EQ(format(1)->text(), QStringLiteral("a"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("start1"))->text(), QStringLiteral("a"));
    insert(1)->click();
    EXPECT_EQ(syntax()->text(), QStringLiteral("<abc:a#0>"));

    pressFormat(1);
    EXPECT_EQ(insert(1)->text(), QStringLiteral("<ABC>"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("start1"))->text(), QStringLiteral("A"));
    child<QComboBox>(QStringLiteral("mode1"))->setCurrentIndex(1);
    insert(1)->click();
    EXPECT_EQ(syntax()->text(), QStringLiteral("<abc:a#0><ABC:A#1>"));
    // Each letter token steps once, so aA is followed by bB.
    EXPECT_EQ(first(), QStringLiteral("aA"));
    EXPECT_EQ(next(), QStringLiteral("bB"));
}

struct CycleCase
{
    const char *name;
    int row;
    const char *start;               // the label before the first press
    std::vector<const char *> after; // the label after each press
};

class ZBGeneratorFormatCycle : public ZBGeneratorDlgTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(ZBGeneratorFormatCycle, CyclesTheRowsFormat)
{
    const CycleCase &c = GetParam();
    // Only the label's text drives the cycle, so setting it simulates any starting format.
    format(c.row)->setText(QString::fromUtf8(c.start));
    QStringList seen;
    for (size_t i = 0; i < c.after.size(); ++i) {
        pressFormat(c.row);
        seen << format(c.row)->text();
    }
    QStringList expected;
    for (const char *text : c.after)
        expected << QString::fromUtf8(text);
    EXPECT_EQ(seen, expected);
}

// Year cycles yy and yyyy, month MM to MMMM, day dd, ddd, dddd and d, and sex 0,1 and w. A label
// outside its cycle jumps to yyyy, MM, d or 0,1 respectively.
INSTANTIATE_TEST_SUITE_P(ZBGeneratorDlg, ZBGeneratorFormatCycle, ::testing::Values(
    CycleCase{"Year", 2, "yyyy", {"yy", "yyyy", "yy"}},
    CycleCase{"YearFromOther", 2, "y", {"yyyy"}},
    CycleCase{"Month", 3, "MM", {"MMM", "MMMM", "MM", "MMM"}},
    CycleCase{"MonthFromOther", 3, "M", {"MM"}},
    CycleCase{"Day", 4, "dd", {"ddd", "dddd", "d", "dd"}},
    CycleCase{"DayFromOther", 4, "x", {"d"}},
    CycleCase{"Sex", 6, "0,1", {"w", "0,1", "w"}},
    CycleCase{"SexFromOther", 6, "m", {"0,1"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ZBGeneratorDlgTest, DateAndSexRowsInsertTheirFormats)
{
    m_dialog.clearSynLine();
    pressFormat(2); // yy
    pressFormat(3); // MMM
    pressFormat(6); // w
    for (int row = 2; row <= 6; ++row)
        insert(row)->click();
    // Row 4 and the birth row keep their default formats. With no counter in the line, the next
    // preview equals the first.
    EXPECT_EQ(syntax()->text(), QStringLiteral("<y:yy><m:MMM><d:dd><geb:dd.MM.yyyy><sex:w>"));
    EXPECT_EQ(first(), QStringLiteral("08März0519.04.2006w"));
    EXPECT_EQ(next(), first());
}

// The date-format dialog answered by the given action once it is up.
void answerDateFormat(const std::function<void(QWidget *)> &act)
{
    // The zero-delay timer fires once the dialog's modal loop processes events, and then acts on
    // the active modal widget.
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

// Unlike the fixture's button(), a missing match returns null without recording a failure.
QPushButton *buttonOf(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

TEST_F(ZBGeneratorDlgTest, BirthFormatComesFromTheDateFormatDialog)
{
    QString shown;
    answerDateFormat([&shown](QWidget *dialog) {
        auto *combo = dialog->findChild<QComboBox *>();
        shown = combo->currentText();
        // The dialog offers the current format, and the entered CCYY-MM-dd comes back to the row
        // as yyyy-MM-dd.
        combo->setEditText(QStringLiteral("CCYY-MM-dd"));
        buttonOf(dialog, QStringLiteral("&Übernehmen"))->click();
    });
    pressFormat(5);
    EXPECT_EQ(shown, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(format(5)->text(), QStringLiteral("yyyy-MM-dd"));
    m_dialog.clearSynLine();
    insert(5)->click();
    EXPECT_EQ(syntax()->text(), QStringLiteral("<geb:yyyy-MM-dd>"));
    EXPECT_EQ(first(), QStringLiteral("2006-04-19"));

    // Cancelling discards the typed text and keeps the previous birth format.
    answerDateFormat([](QWidget *dialog) {
        dialog->findChild<QComboBox *>()->setEditText(QStringLiteral("YY"));
        buttonOf(dialog, QStringLiteral("&Abbrechen"))->click();
    });
    pressFormat(5);
    EXPECT_EQ(format(5)->text(), QStringLiteral("yyyy-MM-dd"));
}

TEST_F(ZBGeneratorDlgTest, PreviewsFollowTheLine)
{
    // A letter counter at Z wraps to A.
    syntax()->setText(QStringLiteral("<ABC:Z#0>"));
    EXPECT_EQ(first(), QStringLiteral("Z"));
    EXPECT_EQ(next(), QStringLiteral("A"));
    // An 11-digit start steps to 12 digits, and the xy letter token shows nothing in the next
    // preview.
    syntax()->setText(QStringLiteral("<abc:xy#0>|<123:99999999999#1>"));
    EXPECT_EQ(first(), QStringLiteral("xy|99999999999"));
    EXPECT_EQ(next(), QStringLiteral("|100000000000"));
    // The unknown <foo> token disappears, while the unclosed <123 stays as literal text.
    syntax()->setText(QStringLiteral("A<foo>B<123"));
    EXPECT_EQ(first(), QStringLiteral("AB<123"));
    EXPECT_EQ(next(), QStringLiteral("AB<123"));
    child<QPushButton>(QStringLiteral("clear"))->click();
    EXPECT_EQ(syntax()->text(), QString());
    EXPECT_EQ(first(), QString());
    EXPECT_EQ(next(), QString());
}

TEST_F(ZBGeneratorDlgTest, HelpExplainsTheRules)
{
    QList<MessageRequest> boxes;
    MessageBoxes::setHook([&boxes](const MessageRequest &request) {
        boxes << request;
        return 0;
    });
    // The hook records the single information box that help raises instead of showing it.
    child<QPushButton>(QStringLiteral("help"))->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Wie erstelle ich meine Zuchtbuchnummern automatisch?"));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("<b>Fixe Textbausteine</b>")));
}

TEST_F(ZBGeneratorDlgTest, NeitherButtonStoresTheRule)
{
    // Übernehmen accepts and exposes the line through syntax(), and Schließen rejects. Afterwards
    // the settings still hold the default rule.
    EXPECT_TRUE(button(QStringLiteral("&Schließen"))->isDefault());
    syntax()->setText(QStringLiteral("<123:5#0>"));
    button(QStringLiteral("&Übernehmen"))->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.syntax(), QStringLiteral("<123:5#0>"));
    ZBGeneratorDlg other(nullptr);
    QPushButton *close = nullptr;
    // The loop keeps the last button whose text matches.
    for (QPushButton *b : other.findChildren<QPushButton *>())
        close = b->text() == QStringLiteral("&Schließen") ? b : close;
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_EQ(other.result(), QDialog::Rejected);
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GeneaOver), QStringLiteral("<123:2#0> XYZ"));
}

} // namespace
