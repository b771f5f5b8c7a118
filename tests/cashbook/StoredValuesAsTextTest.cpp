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
#include "StoreCashBook.h"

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
        const QString id = PostenSave(ObjectDataStore::instance()).save(QString(), article).value().id;
        ASSERT_FALSE(id.isEmpty());
        // A purchase of three units and a sale of one, both in the marked unit.
        const auto booking = [&](auto record, const char *quantity, const char *price, const char *day) {
            record.posid = id;
            record.menge = QString::fromLatin1(quantity);
            record.suffix = markup;
            record.preis = QString::fromLatin1(price);
            record.datum = QString::fromLatin1(day);
            return record;
        };
        const AUSGABE_ purchase = booking(AUSGABE_(), "3.00", "6.00", "01.03.2026");
        const QString bought = store().cashBook().addAusgabe(purchase);
        store().cashBook().increaseBestand(purchase);
        const QString sold = store().cashBook().addEinnahme(booking(EINNAHME_(), "1.00", "2.00", "02.03.2026"));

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
