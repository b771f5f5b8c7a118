/*
 * Tests several small dialogs and one widget: the date-prefix dialog, the month-format dialog and
 * its static preview, the progress dialog, the calendar dialog, and the vertical button. The
 * dialogs are driven by setting their child edits and clicking buttons found by label. Results are
 * read back from the dialog's getters and from the ProgramSettings and BaumDesign singletons.
 * Message boxes are caught by the MessageBoxes hook, and Clock::setToday pins the date the
 * calendar falls back to.
 */
#include "ButtonNamed.h"
#include "BaumDesign.h"
#include "CalendarDlg.h"
#include "Clock.h"
#include "MessageBoxes.h"
#include "MonthDlg.h"
#include "PreDateDlg.h"
#include "ProgramSettings.h"
#include "ProgressDialog.h"
#include "VerticalButton.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Tests index the returned edits as 0 for the birth prefix, 1 for the death prefix (stored in
// VerAbk) and 2 for the sale prefix (stored in AbAbk), relying on the order findChildren yields.
QList<QLineEdit *> prefixEdits(PreDateDlg &dialog)
{
    return dialog.findChildren<QLineEdit *>();
}

// The mean height of the dark pixels of a picture.
double inkCentreY(const QImage &image)
{
    // A pixel counts as ink when its grey value is below 100 on the 0–255 scale. sum collects the
    // row index of each ink pixel.
    double sum = 0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                sum += y;
                ++count;
            }
        }
    }
    // Returns -1 when no pixel is dark, for example on a blank grab, so the division by zero is
    // never reached.
    return count ? sum / count : -1;
}

} // namespace

// With these arguments the dialog shows three prefix edits, and accepting writes them to GebAbk,
// VerAbk and AbAbk. An emptied birth edit is stored as an empty text rather than replaced by the
// default "geb.".
TEST(PreDateDlg, StoresThePrefixesInTheSettingsKeys)
{
    PreDateDlg dialog(nullptr, true, true, QString(), false);
    const QList<QLineEdit *> edits = prefixEdits(dialog);
    ASSERT_EQ(edits.size(), 3);
    EXPECT_EQ(edits[0]->text(), QStringLiteral("geb."));
    edits[0]->setText(QString());
    edits[1]->setText(QStringLiteral("gest."));
    edits[2]->setText(QStringLiteral("verk."));
    buttonNamed(dialog, QStringLiteral("&Übernehmen"))->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ProgramSettings &settings = ProgramSettings::instance();
    EXPECT_EQ(settings.readString(SettingId::GebAbk), QString());
    EXPECT_EQ(settings.readString(SettingId::VerAbk), QStringLiteral("gest."));
    EXPECT_EQ(settings.readString(SettingId::AbAbk), QStringLiteral("verk."));
}

// Preview labels are picked out as those containing "20" that are not rich text starting with
// "<html>". The birth preview joins the given "*" and the date with a space. The death preview may
// show either no prefix or "verst.". After the birth edit is cleared, the preview reads "
// 01.02.2001", so the space stays even when the prefix is empty.
TEST(PreDateDlg, PreviewPutsThePrefixBeforeTheDate)
{
    PreDateDlg dialog(nullptr, false, true, QStringLiteral("*"), false);
    QStringList previews;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("20")) && !label->text().startsWith(QLatin1String("<html>")))
            previews << label->text();
    }
    EXPECT_TRUE(previews.contains(QStringLiteral("* 01.02.2001")));
    EXPECT_TRUE(previews.contains(QStringLiteral(" 19.11.2003")) || previews.contains(QStringLiteral("verst. 19.11.2003")));
    prefixEdits(dialog)[0]->setText(QString());
    bool emptyPrefixShown = false;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        emptyPrefixShown = emptyPrefixShown || label->text() == QStringLiteral(" 01.02.2001");
    EXPECT_TRUE(emptyPrefixShown);
}

// VerAbk is set to "+" first, so the death prefix can be seen to come from the settings. With the
// third argument false, the death edit is hidden. The getters hand back the typed "born", the
// stored "+" and the sale default "abg.", while GebAbk keeps "geb." because nothing is written.
TEST(PreDateDlg, WithoutOwnStoreStoresNothingAndHandsTheTextsBack)
{
    ProgramSettings::instance().writeString(SettingId::VerAbk, QStringLiteral("+"));
    PreDateDlg dialog(nullptr, false, false, QStringLiteral("*"), false);
    EXPECT_TRUE(prefixEdits(dialog)[1]->isHidden());
    prefixEdits(dialog)[0]->setText(QStringLiteral("born"));
    buttonNamed(dialog, QStringLiteral("&Übernehmen"))->click();

    EXPECT_EQ(dialog.birthPrefix(), QStringLiteral("born"));
    EXPECT_EQ(dialog.deathPrefix(), QStringLiteral("+"));
    EXPECT_EQ(dialog.salePrefix(), QStringLiteral("abg."));
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GebAbk), QStringLiteral("geb."));
}

// With the last argument true, the birth prefix goes to the tree design's BirthPrefixKey, and
// GebAbk in the program settings keeps its default.
TEST(PreDateDlg, TreeDesignStoresOnlyTheBirthPrefixThere)
{
    PreDateDlg dialog(nullptr, true, false, QString(), true);
    EXPECT_EQ(dialog.birthPrefix(), QStringLiteral("geb."));
    prefixEdits(dialog)[0]->setText(QStringLiteral("*"));
    buttonNamed(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_EQ(BaumDesign::instance().stringValue(BaumDesign::BirthPrefixKey), QStringLiteral("*"));
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GebAbk), QStringLiteral("geb."));
}

struct PreviewCase { const char *name; const char *format; const char *preview; };

class MonthPreview : public ::testing::TestWithParam<PreviewCase> {};

// preview always renders 1 September 1967. CCYY becomes the four-digit year, YY the two-digit
// year, MMMM the month name, and d or M a number without a leading zero. In "CCYY CCYY" only the
// first CCYY becomes 1967. The second then matches only as YY, which leaves "CC67".
TEST_P(MonthPreview, ShowsTheFirstOfSeptember1967)
{
    EXPECT_EQ(MonthDlg::preview(QString::fromUtf8(GetParam().format)), QString::fromUtf8(GetParam().preview));
}

INSTANTIATE_TEST_SUITE_P(Formats, MonthPreview, ::testing::Values(
    PreviewCase{"Default", "dd. MMMM CCYY", "01. September 1967"},
    PreviewCase{"Numeric", "dd.MM.CCYY", "01.09.1967"},
    PreviewCase{"ShortYear", "YY-MM-dd", "67-09-01"},
    PreviewCase{"OnlyFirstOfEachConverted", "CCYY CCYY", "1967 CC67"},
    PreviewCase{"NoLeadingZeros", "d.M.YY", "1.9.67"},
    PreviewCase{"Empty", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The combo starts on the stored pedigree format and offers four formats, with "dd.MM.CCYY" first.
// "Neu" empties the preview. Typing "CCYY-MM-dd-xx-yy" leaves "CCYY-MM-dd-xx", so characters
// beyond the thirteenth are not taken. Accepting stores the text in PedDdmm.
TEST(MonthDlg, ShowsAndStoresThePedigreeDateFormat)
{
    MonthDlg dialog(nullptr, false, true, QString());
    auto *combo = dialog.findChild<QComboBox *>();
    EXPECT_EQ(combo->currentText(), QStringLiteral("dd. MMMM CCYY"));
    EXPECT_EQ(dialog.previewText(), QStringLiteral("01. September 1967"));
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("dd.MM.CCYY"));

    buttonNamed(dialog, QStringLiteral("Neu"))->click();
    EXPECT_EQ(dialog.previewText(), QString());
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("CCYY-MM-dd-xx-yy"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("CCYY-MM-dd-xx"));
    buttonNamed(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::PedDdmm), QStringLiteral("CCYY-MM-dd-xx"));
}

// The given "d.M.CCYY" is shown, but accepting leaves the tree design's DateFormatKey at
// "dd.MM.CCYY".
TEST(MonthDlg, WithoutOwnStoreShowsTheGivenFormatAndStoresNothing)
{
    MonthDlg dialog(nullptr, true, false, QStringLiteral("d.M.CCYY"));
    EXPECT_EQ(dialog.format(), QStringLiteral("d.M.CCYY"));
    buttonNamed(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_EQ(BaumDesign::instance().stringValue(BaumDesign::DateFormatKey), QStringLiteral("dd.MM.CCYY"));
}

// The maximum is 4 and the value is 3. The dialog is application modal, so the rest of the program
// takes no input while it is shown.
TEST(ProgressDialog, CountsUpAndBlocksTheProgram)
{
    ProgressDialog dialog(nullptr, 4);
    dialog.setValue(3);
    EXPECT_EQ(dialog.value(), 3);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Löschen..."));
}

struct StartCase { const char *name; QDate date; const char *text; QDate expected; };

class CalendarStart : public ::testing::TestWithParam<StartCase> {};

// Today is pinned to 12 December 2026 so the fallback cases are reproducible. A valid date wins
// over the text. Without one, the text is read as a day, so "05.03.2008" gives 5 March 2008. Empty
// text, or text such as "x5.03.2008", falls back to today.
TEST_P(CalendarStart, StartsOnTheRightDay)
{
    Clock::setToday(QDate(2026, 12, 12));
    CalendarDlg dialog(nullptr, GetParam().date, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(dialog.chosenDate(), GetParam().expected);
    EXPECT_EQ(dialog.calendar()->selectedDate(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, CalendarStart, ::testing::Values(
    StartCase{"ValidDate", QDate(2001, 2, 3), "05.03.2008", QDate(2001, 2, 3)},
    StartCase{"Text", QDate(), "05.03.2008", QDate(2008, 3, 5)},
    StartCase{"EmptyText", QDate(), "", QDate(2026, 12, 12)},
    StartCase{"TextWithoutDigit", QDate(), "x5.03.2008", QDate(2026, 12, 12)}),
    [](const auto &info) { return std::string(info.param.name); });

// A clicked valid day is taken as the chosen date and accepts the dialog at once.
TEST(CalendarDlg, ClickingADayAcceptsIt)
{
    CalendarDlg dialog(nullptr, QDate(2008, 3, 5), QString());
    dialog.dateClicked(QDate(2008, 3, 9));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenDate(), QDate(2008, 3, 9));
}

// An invalid day raises one "Datum?" message, keeps the start date of 5 March 2008, and leaves the
// dialog not accepted.
TEST(CalendarDlg, AnInvalidDayIsRefused)
{
    QString shown;
    MessageBoxes::setHook([&](const MessageRequest &request) {
        shown = request.title + QLatin1Char('|') + request.text;
        return 0;
    });
    CalendarDlg dialog(nullptr, QDate(2008, 3, 5), QString());
    dialog.dateClicked(QDate());
    EXPECT_EQ(shown, QStringLiteral("Datum?|Das Datum ist ungültig!"));
    EXPECT_EQ(dialog.chosenDate(), QDate(2008, 3, 5));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// Turning the button vertical swaps width and height in both size hints. The horizontal policy
// becomes Fixed, so in a layout the button's width stays equal to its turned height.
TEST(VerticalButton, VerticalHintsAreTheHorizontalOnesTurned)
{
    VerticalButton button(QIcon(), QStringLiteral("Bestellbuch"));
    const QSize horizontal = button.sizeHint();
    const QSize minimum = button.minimumSizeHint();
    button.setOrientation(VerticalButton::Vertical);
    EXPECT_EQ(button.sizeHint(), horizontal.transposed());
    EXPECT_EQ(button.minimumSizeHint(), minimum.transposed());
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(button.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
}

// A 180° turn maps row y to height-1-y. For a 20-pixel grab with upright ink centred at 15, the
// mirrored centre must lie near 4, and at least 2 pixels above the upright one.
TEST(VerticalButton, MirroredHorizontalButtonIsPaintedUpsideDown)
{
    // Underscores sit on the text's bottom line: turned, their ink lies higher.
    VerticalButton plain(QIcon(), QStringLiteral("______"));
    // Both buttons get the same text, so the only difference between them is the mirroring.
    VerticalButton mirrored(QIcon(), QStringLiteral("______"));
    mirrored.setMirrored(true);
    for (VerticalButton *button : {&plain, &mirrored}) {
        // The size hint is the same for both buttons, so the two grabs have equal heights and
        // their rows can be compared directly.
        button->setFlat(true); // only the text is painted, so the two must match turned
        button->resize(button->sizeHint());
    }
    const QImage upright = plain.grab().toImage();
    const QImage turned = mirrored.grab().toImage();
    EXPECT_LT(inkCentreY(turned) + 2, inkCentreY(upright));
    EXPECT_NEAR(inkCentreY(turned), upright.height() - 1 - inkCentreY(upright), 1.0);
}
