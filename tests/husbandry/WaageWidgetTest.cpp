/*
 * Tests WaageWidget, the weighing list, on the HealthTest fixture. It checks how the average is
 * formed, how a young animal's weights are merged into the list read-only, the chart texts handed
 * to MainWindow, the bar delegate's scale, and the saved view setting. Weighings come either
 * straight from the store through addWeighing or through WaageInputDlg, which enterWeighing fills
 * from withDialog's timer while newEntry runs. The helpers column and chartLines turn the list and
 * the chart texts into string lists for comparison.
 */
#include "HealthFixture.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "Clock.h"
#include "COLOR_.h"
#include "JUNGWAAGE_.h"
#include "MainWindow.h"
#include "PixelDelegate.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "WAAGE_.h"
#include "WaageInputDlg.h"
#include "WaageWidget.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSpinBox>
#include <QStyleOptionViewItem>

#include "DateEdit.h"

namespace {

class WaageWidgetTest : public HealthTest
{
protected:
    // Texts of one column over the top-level rows, in display order.
    QStringList column(const WaageWidget &widget, int column) const
    {
        QStringList texts;
        for (int row = 0; row < widget.model()->rowCount(); ++row)
            texts.append(widget.model()->item(row, column)->text());
        return texts;
    }
    // The body lines of a chart text, after its four header lines.
    static QStringList chartLines(const QString &text) { return text.split('\n', Qt::SkipEmptyParts).mid(4); }

    // Adds a weighing through the entry dialog.
    void enterWeighing(WaageWidget &widget, const QDate &day, int grams)
    {
        // ok_pressed saves and closes; withDialog rejects the dialog only if it is still visible
        // afterwards.
        withDialog<WaageInputDlg>(
            [&](WaageInputDlg &dialog) {
                dialog.dateField()->setDate(day);
                dialog.weightField()->setValue(grams);
                dialog.ok_pressed();
            },
            [&] { widget.newEntry(); });
        QCoreApplication::processEvents(); // the list reads the store
    }
};

} // namespace

TEST_F(WaageWidgetTest, TheAverageFollowsOneRuleAfterLoadingAddingAndDeleting)
{
    // Today lies after every weighing in this test.
    Clock::setToday(QDate(2008, 6, 1));
    addWeighing(m_bella, "05.03.2008", "500");
    addWeighing(m_bella, "12.03.2008", "520");
    addWeighing(m_bella, "19.03.2008", "530");
    WaageWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadWeighings(m_bella);
    // (500 + 520 + 530) / 3 = 516.666…, shown rounded to two decimals as 516.67.
    EXPECT_EQ(widget.averageText(), "Im Durchschnitt: <b>516.67</b> g");

    // With 600 g added, (600 + 500 + 520 + 530) / 4 = 537.50. The row is shown first by date,
    // although its record is the last in waa.dbf.
    enterWeighing(widget, QDate(2008, 3, 1), 600);
    EXPECT_EQ(column(widget, WaageWidget::DateColumn),
              (QStringList{"01.03.2008", "05.03.2008", "12.03.2008", "19.03.2008"}))
        << "the new row takes its place in date order";
    EXPECT_EQ(widget.averageText(), "Im Durchschnitt: <b>537.50</b> g");
    EXPECT_EQ(dbfRows("waa.dbf", {"TID", "DATE", "GRAMM"}).last(), m_bella + "|2008-03-01|600");

    // Row 0 is the 600 g entry; deleting it brings the average back to 516.67.
    widget.view()->setCurrentIndex(widget.model()->index(0, 0));
    widget.delEntry();
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.averageText(), "Im Durchschnitt: <b>516.67</b> g");
    EXPECT_EQ(dbfRows("waa.dbf", {"GRAMM"}), (QStringList{"500", "520", "530"}));

    for (int i = 0; i < 3; ++i) {
        widget.view()->setCurrentIndex(widget.model()->index(0, 0));
        widget.delEntry();
        QCoreApplication::processEvents();
    }
    // With no weighing left, the average shows "---".
    EXPECT_EQ(widget.averageText(), "Im Durchschnitt: --- g");
    EXPECT_EQ(widget.model()->rowCount(), 0);
}

TEST_F(WaageWidgetTest, AYoungAnimalsWeightsAreListedReadOnlyAndNeverCounted)
{
    Clock::setToday(QDate(2008, 6, 1));
    const QString bruno = m_builder->addStammtier("Bruno", "männlich").trimmed();
    const QString litter = m_builder->addWurf(m_bella, bruno, "01.01.2008").trimmed();
    const QString young = m_builder->addJungtier(litter, "1", "Kira", "weiblich").trimmed();
    // The young's Ex1 and Code fields get 01.01.2008 and 01.02.2008, the dates whose weights later
    // carry the remarks Geburtsgewicht and Absetzgewicht.
    store().litters().setJungtierEx1(young, "01.01.2008");
    store().litters().setJungtierCode(young, "01.02.2008");
    int n = 0;
    // Two weights on the first date, one on the second, and 8 g a week later; the young weights
    // get ids young-1 to young-4.
    for (const auto &[day, grams] : QList<std::pair<QString, QString>>{
             {"01.01.2008", "90"}, {"01.01.2008", "95"}, {"01.02.2008", "250"}, {"08.02.2008", "8"}}) {
        JUNGWAAGE_ weight;
        weight.id = young + "-" + QString::number(++n);
        weight.wid = litter;
        weight.tid = young;
        weight.dateText = day;
        weight.gramm = grams;
        store().husbandry().addJungWaage(weight);
    }
    STAMMTIER_ kira;
    kira.name = "Kira";
    kira.sex = "weiblich";
    kira.status = "1";
    // The adult's wid is set to the young's id, which links the stock animal to its young weights.
    kira.wid = young;
    const QString stock = store().stock().addStammtier(kira, COLOR_(), true).trimmed();
    ASSERT_TRUE(store().stock().loadCurrentStammtier(stock));
    addWeighing(stock, "01.03.2008", "500");
    addWeighing(stock, "01.04.2008", "520");

    WaageWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadWeighings(stock);
    EXPECT_EQ(column(widget, WaageWidget::DateColumn),
              (QStringList{"01.01.2008", "01.02.2008", "01.03.2008", "01.04.2008"}));
    EXPECT_EQ(column(widget, WaageWidget::RemarkColumn), (QStringList{"Geburtsgewicht", "Absetzgewicht", "", ""}));
    // Only the first weight of the birth day is kept, and the 8 g entry is dropped.
    EXPECT_EQ(column(widget, WaageWidget::WeightColumn), (QStringList{"90", "250", "500", "520"}))
        << "the second birth weight and the weight under 10 g are left out";
    // Only the adult's own weighings are counted: (500 + 520) / 2 = 510.00.
    EXPECT_EQ(widget.averageText(), "Im Durchschnitt: <b>510.00</b> g");

    enterWeighing(widget, QDate(2008, 5, 1), 540);
    // (500 + 520 + 540) / 3 = 520.00; the young weights stay out after a change too.
    EXPECT_EQ(widget.averageText(), "Im Durchschnitt: <b>520.00</b> g") << "the load rule after a change";

    // Row 0 is a young weight. Deleting and changing it are both refused with a message each, and
    // all five rows remain.
    widget.view()->setCurrentIndex(widget.model()->index(0, 0));
    widget.delEntry();
    widget.modEntry();
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_TRUE(m_shown[0].text.endsWith("gelöscht werden!"));
    EXPECT_TRUE(m_shown[1].text.endsWith("bearbeitet werden!"));
    EXPECT_EQ(widget.model()->rowCount(), 5);
}

TEST_F(WaageWidgetTest, ChartTextsRunInDateOrderAndKeepEachWeighingsOwnWeight)
{
    // The footer prints today without leading zeros, as 3.2.2008.
    Clock::setToday(QDate(2008, 2, 3));
    // The weighings are added out of date order, and two of them share 20.01.
    addWeighing(m_bella, "10.01.2008", "600");
    addWeighing(m_bella, "05.01.2008", "580");
    addWeighing(m_bella, "20.01.2008", "590");
    addWeighing(m_bella, "20.01.2008", "595");
    WaageWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadWeighings(m_bella);

    const QString weights = widget.weightChartText();
    EXPECT_TRUE(weights.startsWith("Title: Weights\nSubTitle: of Bella\nFooter: Weight vs. Date; created 3.2.2008\n"
                                   "Date\tWeight(g)  \n"));
    EXPECT_EQ(chartLines(weights),
              (QStringList{"05.01.2008\t580", "10.01.2008\t600", "20.01.2008\t590", "20.01.2008\t595"}));

    const QString differences = widget.differenceChartText();
    EXPECT_TRUE(differences.startsWith("Title: Healthiness by difference of weights\nSubTitle: of Bella\n"));
    // Each line is a weighing minus the one before it in date order: 600 − 580 = 20, 590 − 600 =
    // −10, 595 − 590 = 5. The first weighing has no line.
    EXPECT_EQ(chartLines(differences), (QStringList{"10.01.2008\t20", "20.01.2008\t-10", "20.01.2008\t5"}));

    // doIllStat hands the difference text to MainWindow as its current source; the window is
    // closed afterwards so it does not outlive the test.
    widget.doIllStat();
    EXPECT_EQ(MainWindow::instance().currentSource(), differences);
    MainWindow::instance().close();
}

TEST_F(WaageWidgetTest, TheDifferenceChartGivesMinusTwentyAndTenAndRefusesOneRow)
{
    Clock::setToday(QDate(2008, 2, 3));
    addWeighing(m_bella, "05.01.2008", "600");
    WaageWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadWeighings(m_bella);
    // A single weighing gives no difference, so doIllStat refuses with one message.
    widget.doIllStat();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].text, "Keine oder zu wenig Daten vorhanden!");

    addWeighing(m_bella, "10.01.2008", "580");
    addWeighing(m_bella, "15.01.2008", "590");
    widget.loadWeighings(m_bella);
    // 580 − 600 = −20 and 590 − 580 = 10.
    EXPECT_EQ(chartLines(widget.differenceChartText()), (QStringList{"10.01.2008\t-20", "15.01.2008\t10"}));
}

TEST_F(WaageWidgetTest, TheBarViewPaintsSixHundredGramsAsAHundredPixelBar)
{
    // The delegate paints into a white 300×20 image with the item rect starting at y = 2 and 16
    // pixels high.
    PixelDelegate delegate;
    SpecialItemModel model;
    model.appendRow(new QStandardItem("600"));
    QImage image(300, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 2, 300, 16);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    int bar = 0;
    // Counts dark red pixels from the left along y = 8: a value of 600 gives a 100-pixel bar, six
    // grams to a pixel.
    while (bar < image.width() && image.pixelColor(bar, 8) == QColor(Qt::darkRed))
        ++bar;
    EXPECT_EQ(bar, 100);
    bool text = false;
    // Looks for black text pixels between x = 120 and x = 159.
    for (int x = 120; x < 160 && !text; ++x)
        for (int y = 0; y < 20 && !text; ++y)
            text = image.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_TRUE(text) << "the weight stands 20 pixels right of the bar";
    // The size hint is 160 pixels wide for the value 600.
    EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)).width(), 160);
}

TEST_F(WaageWidgetTest, TheViewSurvivesARestart)
{
    // The inner block destroys its widget before the second widget reads the saved setting.
    addWeighing(m_bella, "05.01.2008", "600");
    {
        WaageWidget widget;
        // A fresh widget starts in the list view with the bar column hidden.
        EXPECT_FALSE(widget.barView());
        EXPECT_TRUE(widget.view()->isColumnHidden(WaageWidget::BarColumn));
        // Switching to the bar view hides the weight column, shows the bar column and stores
        // GraphWeight = 1.
        widget.graphView();
        EXPECT_TRUE(widget.view()->isColumnHidden(WaageWidget::WeightColumn));
        EXPECT_FALSE(widget.view()->isColumnHidden(WaageWidget::BarColumn));
    }
    EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::GraphWeight), 1);
    WaageWidget again;
    // The next widget reads the stored setting and opens in the bar view.
    EXPECT_TRUE(again.barView());
    EXPECT_TRUE(again.view()->isColumnHidden(WaageWidget::WeightColumn));
}

TEST_F(WaageWidgetTest, ChangingADateMovesTheRowAndEmptySelectionsAreRefused)
{
    Clock::setToday(QDate(2008, 6, 1));
    const QString first = addWeighing(m_bella, "05.03.2008", "500");
    addWeighing(m_bella, "12.03.2008", "520");
    WaageWidget widget;
    widget.show();
    // No animal is loaded yet: modEntry and delEntry each refuse with their own message, even
    // though Bella is the store's current animal.
    widget.modEntry();
    widget.delEntry();
    EXPECT_EQ(shownTexts(), (QStringList{"Kein Stammtier ausgewählt?", "Kein Eintrag markiert?!"}));
    widget.loadWeighings(m_bella);
    widget.view()->setCurrentIndex(widget.model()->index(0, 0));
    withDialog<WaageInputDlg>(
        [&](WaageInputDlg &dialog) {
            // The dialog opens with the selected first weighing's 500 g.
            EXPECT_EQ(dialog.weightField()->value(), 500);
            // Moving the date to 20.03 places the row after 12.03 and changes the stored date of
            // the same weighing.
            dialog.dateField()->setDate(QDate(2008, 3, 20));
            dialog.ok_pressed();
        },
        [&] { widget.modEntry(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(column(widget, WaageWidget::DateColumn), (QStringList{"12.03.2008", "20.03.2008"}));
    EXPECT_EQ(store().husbandry().getWaage(first).dateText, "20.03.2008");
}
