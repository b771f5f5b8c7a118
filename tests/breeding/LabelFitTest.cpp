/*
 * Checks that labels and captions in breeding windows have room for their whole text when laid out
 * on screen: the test-pairing widget's sex labels and view list, the litter dialog's heading, and
 * the bars the date calculator paints captions into. A label fits when its contents width is at
 * least the text's advance in its own font. The calculator's bars come from DDPaint::captionBar,
 * which widens a painted bar to its caption.
 */
#include "LitterFixture.h"
#include "StoreStock.h"

#include "DDPaint.h"
#include "LitterDlg.h"
#include "ProbePairWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

namespace {

using LabelFitTest = LitterTest;

// Whether the label, laid out on screen, has room for its whole text.
bool fits(const QLabel &label)
{
    // Compares the width inside margins and frame with the text's pixel advance in the label's
    // font.
    return label.contentsRect().width() >= QFontMetrics(label.font()).horizontalAdvance(label.text());
}

QLabel *labelOf(const QWidget &window, const QString &text)
{
    // Matches the whole text exactly and returns the first hit, or nullptr when no label matches.
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

} // namespace

TEST_F(LabelFitTest, TheTestPairingsLabelsAndViewNamesAreShownWhole)
{
    buildHerd();
    ProbePairWidget pairing(nullptr, 970, 680, QString());
    pairing.show();
    for (const char *text : {"Weibchen:", "Männchen:"}) {
        const QLabel *label = labelOf(pairing, QString::fromUtf8(text));
        ASSERT_TRUE(label) << text;
        EXPECT_TRUE(fits(*label)) << text;
        EXPECT_GE(label->width(), 60) << "never narrower than its usual 60 pixels";
        EXPECT_EQ(label->font().bold(), true);
    }
    const QListWidget *views = pairing.findChild<QListWidget *>();
    ASSERT_TRUE(views);
    // Every view name must end within the list's viewport and be at least as wide as the column's
    // size hint, so no name is cut.
    for (int row = 0; row < views->count(); ++row) {
        const QRect item = views->visualItemRect(views->item(row));
        EXPECT_LE(item.right(), views->viewport()->width()) << views->item(row)->text().toStdString();
        EXPECT_GE(item.width(), views->sizeHintForColumn(0)) << views->item(row)->text().toStdString();
    }
}

TEST_F(LabelFitTest, TheLitterDialogsHeadingIsShownWhole)
{
    buildHerd();
    // The litter dialog is opened for Bella, the current animal.
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bella));
    LitterDlg dialog(nullptr, QString());
    dialog.show();
    const QLabel *heading = labelOf(dialog, "Basisdaten:");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(fits(*heading));
    EXPECT_GE(heading->width(), 100);
}

TEST(DateCalculatorCaptions, EveryCaptionBarHoldsItsCaption)
{
    const DDPaint paint(nullptr, false);
    // Captions are measured in the painter's font made bold.
    QFont bold = paint.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The bars as the calculator paints them (middle line 115) and their captions.
    const std::pair<QRect, const char *> bars[] = {
        {QRect(QPoint(20, 89), QPoint(149, 110)), "gedeckt am:"},
        {QRect(QPoint(229, 89), QPoint(358, 110)), "Geburt:"},
        {QRect(QPoint(438, 11), QPoint(567, 32)), "nächster Decktermin:"},
        {QRect(QPoint(438, 89), QPoint(567, 110)), "Trennung:"},
        {QRect(QPoint(438, 167), QPoint(567, 188)), "Abgabe:"},
    };
    for (const auto &[bar, caption] : bars) {
        const QString text = DDPaint::tr(caption);
        // captionBar must return a bar that holds the caption, covers the painted bar, stays
        // centred within one pixel and ends inside the frame.
        const QRect shown = DDPaint::captionBar(bar, text, bold);
        EXPECT_GE(shown.width(), metrics.horizontalAdvance(text)) << caption;
        EXPECT_TRUE(shown.contains(bar)) << "never smaller than painted so far: " << caption;
        EXPECT_NEAR(shown.center().x(), bar.center().x(), 1) << caption;
        EXPECT_LE(shown.right(), 590 - 4) << "inside the calculator's frame: " << caption;
    }
}
