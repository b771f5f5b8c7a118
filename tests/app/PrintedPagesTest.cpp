/*
 * Renders three printouts of twenty rows each through the application's own export paths and reads
 * each PDF back as laid-out text. SetUp builds a mother, a sire, their litter and a buyer. Each
 * test fills its rows and points every file dialog at a path in the test home through pdfPath. It
 * then triggers the export and scans the text. expectDatesWhole fails when a line ends in a
 * fragment of a dd.mm.yyyy date, and the amount checks require two decimals, so 45.5 must print as
 * 45.50.
 */
#include "AppFixture.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "DIARY_.h"
#include "DiaryWidget.h"
#include "DoorInstalls.h"
#include "FileDialogs.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "OverOPW.h"
#include "PdfTools.h"
#include "PreviewDialog.h"
#include "StoreAddresses.h"
#include "StoreCalendar.h"
#include "StoreLitters.h"
#include "TestEnvironment.h"
#include "VInputWidget.h"
#include "VertragDlg.h"
#include "WhenShown.h"
#include "ZAHLMODAL_.h"

#include <QRegularExpression>

namespace {

// The printed sheets at 20 rows, read back by poppler as laid out on paper.
class PrintedPagesTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        DoorInstalls::installAll();
        // The key is trimmed once here; the trimmed form is what the litter, the diary entries and
        // DiaryWidget receive.
        bella = herd.addStammtier("Bella", "weiblich").trimmed();
        litter = herd.addWurf(bella, herd.addStammtier("Bruno", "männlich"), "01.03.2018");
        ADRESSE_ buyer;
        buyer.bez = "Zuchtgemeinschaft Hohenstein";
        // kunz becomes the buyer of every hand-over in sellTwenty and is trimmed like the animal
        // key.
        kunz = store().addresses().addAbnehmer(buyer, true).trimmed();
    }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // Twenty young handed over to the buyer in April 2019, each at 45.5.
    void sellTwenty()
    {
        // Day i is zero-padded to two digits, so i = 3 gives "03.04.2019" and i = 20 gives
        // "20.04.2019"; all twenty dates fall in 2019, the year the sum line names.
        for (int i = 1; i <= 20; ++i) {
            const QString key = herd.addJungtier(litter, QString::number(i),
                                                 QStringLiteral("Glatthaarrosettenmeerschweinchen %1").arg(i),
                                                 "weiblich", "01.03.2018");
            ABGABE_ handOver;
            handOver.buyer = kunz;
            handOver.dateText = QStringLiteral("%1.04.2019").arg(i, 2, 10, QLatin1Char('0'));
            // Stored with one decimal; the sales sheet test expects it printed as 45.50, and 20 ×
            // 45.5 = 910.00 as the sum.
            handOver.price = QStringLiteral("45.5");
            store().litters().setJungtierAbgabe(key, handOver);
        }
    }

    // A date broken over two lines leaves a part of it at the end of a line.
    static void expectDatesWhole(const QString &text)
    {
        // With MultilineOption, $ matches at each line end, so the pattern finds a day and month
        // followed by at most three year digits, or a day followed by at most one month digit,
        // right before a break. "12.04.20" at a line end matches, while a whole "12.04.2019" does
        // not, as four year digits leave no line end after three.
        static const QRegularExpression cut(QStringLiteral("\\b\\d\\d\\.\\d\\d\\.\\d{0,3}$|\\b\\d\\d\\.\\d{0,1}$"),
                                            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch broken = cut.match(text);
        // Only the first fragment is reported, followed by the full text for context.
        EXPECT_FALSE(broken.hasMatch()) << broken.captured().toStdString() << "\n" << text.toStdString();
    }

    QString pdfPath(const QString &name)
    {
        const QString pdf = testenv::home() + QLatin1Char('/') + name;
        // The hook answers every file dialog with this path, so the export writes there without
        // user input; it stays set for the rest of the test.
        FileDialogs::setHook([pdf](const FileRequest &) { return pdf; });
        return pdf;
    }

    DataFolderBuilder herd;
    QString bella, litter, kunz;
};

} // namespace

TEST_F(PrintedPagesTest, TheSalesSheetKeepsDatesAmountsAndItsSumWhole)
{
    sellTwenty();
    OverOPW manager(nullptr, false);
    // The export below takes its content from this selection; the assertions expect the sales
    // sheet of the twenty hand-overs.
    manager.aSingleClick(manager.itemOf(9)->index());
    const QString pdf = pdfPath(QStringLiteral("verkauf.pdf"));
    manager.exportPDF();
    const QString text = pdftools::layoutText(pdf);
    ASSERT_FALSE(text.isEmpty());
    expectDatesWhole(text);
    // Exactly twenty occurrences: one per young, each price padded to two decimals.
    EXPECT_EQ(text.count(QStringLiteral("45.50")), 20) << text.toStdString();
    // The sum covers the twenty prices, 20 × 45.5 = 910.00, labelled with the year of the
    // hand-over dates.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Summe \\(2019\\): +910\\.00")))) << text.toStdString();
}

TEST_F(PrintedPagesTest, TheDiaryListKeepsItsDatesWhole)
{
    for (int i = 1; i <= 20; ++i) {
        DIARY_ entry;
        entry.dateText = QStringLiteral("%1.10.2013").arg(i, 2, 10, QLatin1Char('0'));
        entry.tg = bella;
        // The long description makes each row wrap, which is where a date column could be split.
        entry.desc = QStringLiteral("Gewogen, Krallen geschnitten und das Fell gebürstet, Eintrag %1").arg(i);
        store().calendar().addDiary(QString(), entry);
    }
    DiaryWidget diary(nullptr, bella);
    const QString pdf = pdfPath(QStringLiteral("tagebuch.pdf"));
    // Registered before outputter opens the preview, so the handler is in place when the dialog
    // shows and asks it for its PDF, which goes to the hooked path.
    whenShown<PreviewDialog>([](PreviewDialog *preview) { preview->pdf(); });
    diary.outputter();
    const QString text = pdftools::layoutText(pdf);
    // The last entry being present shows the list was not cut short, before the per-date checks
    // run.
    ASSERT_TRUE(text.contains(QStringLiteral("Eintrag 20"))) << text.toStdString();
    expectDatesWhole(text);
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("%1.10.2013").arg(i, 2, 10, QLatin1Char('0')))) << i;
}

TEST_F(PrintedPagesTest, TheContractKeepsItsLabelsWholeAndShowsTwoDecimals)
{
    VertragDlg dialog(nullptr);
    VInputWidget &input = *dialog.inputWidget();
    ZAHLMODAL_ payment;
    payment.total = QStringLiteral("45.5");
    payment.deposit = QStringLiteral("20");
    payment.totalDate = QStringLiteral("03.04.2019");
    payment.depositDate = QStringLiteral("13.10.2019");
    payment.handOverDate = QStringLiteral("24.12.2019");
    // The payment reaches the contract through the input widget's signal, as if it had been
    // entered there.
    emit input.newZModal(payment);
    // Given without extension; the text is read from the same name with ".pdf" appended, so saveAs
    // is expected to add it.
    const QString pdf = pdfPath(QStringLiteral("vertrag"));
    dialog.saveAs();
    const QString text = pdftools::layoutText(pdf + QStringLiteral(".pdf"));
    ASSERT_FALSE(text.isEmpty());
    expectDatesWhole(text);
    for (const char *label : {"Gesamtpreis:", "Anzahlung:", "Abgabedatum:", "Breeding name:", "Date of birth:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(label))) << label << "\n" << text.toStdString();
    // 45.5 and 20 must appear as 45.50 and 20.00.
    EXPECT_TRUE(text.contains(QStringLiteral("45.50"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("20.00"))) << text.toStdString();
}
