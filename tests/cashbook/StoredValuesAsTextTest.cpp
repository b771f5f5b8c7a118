// A stored value in a label of the cash book reads as the text it is: an
// article named "<b>x</b>" is not drawn bold, an image tag loads no file.
#include "KassenFixture.h"

#include "AUSGABE_.h"
#include "AusKontoDlg.h"
#include "BestandDlg.h"
#include "BestellDlg.h"
#include "CalcWidget.h"
#include "EINNAHME_.h"
#include "GekauftWidget.h"
#include "InKontoDlg.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PostenDlg.h"
#include "PostenSave.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "ShownLabels.h"

#include <functional>
#include <memory>

namespace {

struct Window
{
    const char *name;
    std::function<QWidget *(const QString &article, const QString &purchase, const QString &sale)> make;
};

class StoredValuesAsTextTest : public KassenFixture, public ::testing::WithParamInterface<Window>
{
};

} // namespace

// Every stored text of the windows (designation, category, unit, the currency
// setting) carries the markup; each window shows it as written, nowhere drawn.
TEST_P(StoredValuesAsTextTest, MarkupInAStoredValueIsShownAsWritten)
{
    // Short enough for the unit's 30 characters.
    for (const QString &markup : {QStringLiteral("<b>x</b>"), QStringLiteral("<img src=\"red.png\">")}) {
        SCOPED_TRACE(markup.toStdString());
        ProgramSettings::instance().writeString(SettingId::Curry, markup);
        POSTEN_ article;
        article.bez = markup;
        article.kat = markup;
        article.menge = QStringLiteral("1.00");
        article.suffix = markup;
        article.preis = QStringLiteral("2.00");
        const QString id = PostenSave::save(QString(), article).id;
        ASSERT_FALSE(id.isEmpty());
        AUSGABE_ purchase;
        purchase.posid = id;
        purchase.menge = QStringLiteral("3.00");
        purchase.suffix = markup;
        purchase.preis = QStringLiteral("6.00");
        purchase.datum = QStringLiteral("01.03.2026");
        const QString bought = store().addAusgabe(purchase);
        store().increaseBestand(purchase);
        EINNAHME_ sale;
        sale.posid = id;
        sale.menge = QStringLiteral("1.00");
        sale.suffix = markup;
        sale.preis = QStringLiteral("2.00");
        sale.datum = QStringLiteral("02.03.2026");
        const QString sold = store().addEinnahme(sale);

        const std::unique_ptr<QWidget> window(GetParam().make(id, bought, sold));
        EXPECT_FALSE(shownlabels::showing(*window, markup).isEmpty()) << "the value is shown";
        EXPECT_EQ(shownlabels::renderingMarkup(*window, markup), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(
    CashBook, StoredValuesAsTextTest,
    ::testing::Values(
        Window{"StockCorrection", [](const QString &id, const QString &, const QString &) -> QWidget * {
                   return new BestandDlg(nullptr, id);
               }},
        Window{"Order", [](const QString &id, const QString &, const QString &) -> QWidget * {
                   return new BestellDlg(nullptr, id);
               }},
        Window{"Purchase", [](const QString &, const QString &bought, const QString &) -> QWidget * {
                   return new AusKontoDlg(nullptr, bought);
               }},
        Window{"Sale", [](const QString &, const QString &, const QString &sold) -> QWidget * {
                   return new InKontoDlg(nullptr, sold);
               }},
        Window{"Article", [](const QString &id, const QString &, const QString &) -> QWidget * {
                   return new PostenDlg(nullptr, id);
               }},
        Window{"Calculation", [](const QString &, const QString &, const QString &) -> QWidget * {
                   return new CalcWidget;
               }},
        Window{"BoughtAnimals", [](const QString &, const QString &, const QString &) -> QWidget * {
                   return new GekauftWidget(nullptr);
               }}),
    [](const auto &info) { return std::string(info.param.name); });
