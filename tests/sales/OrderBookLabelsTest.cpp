// The order book's payment and hand-over dialogs show the currency setting as
// the text it is: markup in it is neither drawn nor loaded.
#include "SaleFixture.h"

#include "AbtierAbDlg.h"
#include "BezahlDlg.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "ShownLabels.h"

#include <functional>
#include <memory>

namespace {

// Pairs the label that gtest appends to the test name with a factory that builds the dialog for a
// young's key. The caller owns the returned widget.
struct Dialog
{
    const char *name;
    std::function<QWidget *(const QString &young)> make;
};

// Parameterised over Dialog, so the same markup checks run against each dialog the instantiation
// below lists.
class OrderBookLabelsTest : public SaleTest, public ::testing::WithParamInterface<Dialog>
{
};

} // namespace

TEST_P(OrderBookLabelsTest, TheCurrencyIsShownAsWritten)
{
    const QString young = addYoung(1, QStringLiteral("Krümel"), QStringLiteral("weiblich"));
    reserve(young, 10, m_meier);
    // One markup would be drawn bold and the other would load an image file if rendered as rich
    // text. Each is written to the currency setting before a fresh dialog is built from it.
    for (const QString &markup : {QStringLiteral("<b>x</b>"), QStringLiteral("<img src=\"red.png\">")}) {
        SCOPED_TRACE(markup.toStdString());
        ProgramSettings::instance().writeString(SettingId::Curry, markup);
        const std::unique_ptr<QWidget> dialog(GetParam().make(young));
        // The markup must appear somewhere as visible text.
        EXPECT_FALSE(shownlabels::showing(*dialog, markup).isEmpty());
        // An empty list means no label renders this markup as rich text.
        EXPECT_EQ(shownlabels::renderingMarkup(*dialog, markup), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, OrderBookLabelsTest,
    ::testing::Values(Dialog{"Payment", [](const QString &young) -> QWidget * {
                                 return new BezahlDlg(false, nullptr, young, true);
                             }},
                      Dialog{"HandOver", [](const QString &young) -> QWidget * {
                                 return new AbtierAbDlg(nullptr, true, young, QString());
                             }}),
    [](const auto &info) { return std::string(info.param.name); });
