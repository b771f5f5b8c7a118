/*
 * Checks the young animal's data sheet from YoungDataPageParser and the litter sheet from
 * WurfSheetParser, including photo sizing, the young sheet's section switches and PDF output.
 * SetUp pins the clock and creates two parents with one litter. TearDown turns the four Dpj
 * switches back on, since tests switch them off in the shared settings. picture writes a solid red
 * PNG into a temporary folder under a name with blanks, and pdfOf prints HTML through the shared
 * report setup.
 */
#include "WurfSheetParser.h"
#include "YoungDataPageParser.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "Clock.h"
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "PdfTools.h"
#include "PrintedReport.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "TextPrinter.h"
#include "WURFTEXT_.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

class LitterSheetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::setToday(QDate(2026, 12, 14));
        bella = herd.addStammtier("Bella", "weiblich");
        bruno = herd.addStammtier("Bruno", "männlich");
        litter = herd.addWurf(bella, bruno, "01.03.2008");
    }
    void TearDown() override
    {
        Clock::reset();
        for (SettingId key : {SettingId::DpjData, SettingId::DpjParents, SettingId::DpjInz, SettingId::DpjStamm})
            ProgramSettings::instance().writeInt(key, 1);
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    QString picture(int w, int h)
    {
        // The blanks in the file name exercise the quoting of the image URL.
        const QString path = folder.filePath(QString("mein bild %1x%2.png").arg(w).arg(h));
        QImage image(w, h, QImage::Format_RGB32);
        // A solid red fill lets the render test check a single pixel.
        image.fill(Qt::red);
        image.save(path);
        return path;
    }
    static QString pdfOf(const QString &html, const QString &path)
    {
        TextPrinter printer;
        PrintedReport::setUp(printer);
        QTextDocument document;
        document.setHtml(html);
        // Returns an empty path when writing fails, which the PDF test asserts against.
        return printer.writePdf(document, path) ? path : QString();
    }

    DataFolderBuilder herd;
    QTemporaryDir folder;
    QString bella, bruno, litter;
};

TEST_F(LitterSheetsTest, APictureIsScaledToAtMost200PixelsOnItsLongerSide)
{
    struct Case
    {
        int w, h;
        QString size;
    };
    // The longer side is scaled to 200 and the other side in proportion: 400x300 becomes width 200
    // and height 150, and 300x400 becomes height 200 and width 150. A square 400x400 and a 150x100
    // picture get no size attributes.
    for (const Case &c : {Case{400, 300, " width=200 height=150>"}, Case{300, 400, " height=200 width=150>"},
                          Case{400, 400, ">"}, Case{150, 100, ">"}}) {
        const QString path = picture(c.w, c.h);
        EXPECT_EQ(YoungDataPageParser::pictureCell(path).html(),
                  "<img src=\"" + QUrl::fromLocalFile(path).toString() + "\"" + c.size)
            << c.w << "x" << c.h;
    }
    // No path gives an empty cell.
    EXPECT_TRUE(YoungDataPageParser::pictureCell({}).isEmpty());
}

// The quoted file URL keeps a path with blanks whole, so the photo shows.
TEST_F(LitterSheetsTest, APictureWithABlankInItsPathRenders)
{
    QTextDocument document;
    document.setHtml(YoungDataPageParser::pictureCell(picture(100, 50)).html());
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The document is drawn at the page origin; pixel (20,20) lies inside the 100x50 picture, so
    // red there means the file was found and loaded.
    document.drawContents(&painter);
    painter.end();
    EXPECT_EQ(page.pixel(20, 20), QColor(Qt::red).rgb());
}

TEST_F(LitterSheetsTest, YoungSheetWithEverySectionOffIsHeadAndRuleOnly)
{
    const QString young = herd.addJungtier(litter, "1", "Krümel", "weiblich");
    // With all four switches off, the sheet is just the head and one rule.
    for (SettingId key : {SettingId::DpjData, SettingId::DpjParents, SettingId::DpjInz, SettingId::DpjStamm})
        ProgramSettings::instance().writeInt(key, 0);
    const QString html = YoungDataPageParser(young, -1).htmlText();
    EXPECT_TRUE(html.endsWith("Jungtier - Datenblatt</font></th></tr></table></td></tr><tr><td><hr></td></tr>"));
    EXPECT_TRUE(html.startsWith("<!doctype html"));
}

TEST_F(LitterSheetsTest, YoungSheetShowsBaseDataHandOverAndParentsAges)
{
    // The sex "Kastrat" together with an info entry under "K" plus the young's id adds the
    // castration date to the base data.
    const QString young = herd.addJungtier(litter, "1", "Krümel <1>", "Kastrat", "01.03.2008");
    store().info().setInfo("K" + young, "05.06.2008");
    ABGABE_ handOver;
    handOver.dateText = "01.05.2008";
    store().litters().setJungtierAbgabe(young, handOver);
    // The inbreeding and pedigree parts are switched off, so only the base data and the parents
    // are rendered.
    ProgramSettings::instance().writeInt(SettingId::DpjInz, 0);
    ProgramSettings::instance().writeInt(SettingId::DpjStamm, 0);
    const QString html = YoungDataPageParser(young, -1).htmlText();
    EXPECT_TRUE(html.contains("<font size=+2><b>Krümel &lt;1&gt;</b></font>"));
    EXPECT_TRUE(html.contains("Kastrat, Kastration am:  05.06.2008"));
    EXPECT_TRUE(html.contains("<b>Abgabe am:</b></td><td colspan=2>01.05.2008</td>"));
    // Error, remark and death rows are left out when there is nothing to show.
    EXPECT_FALSE(html.contains("Fehler:"));
    EXPECT_FALSE(html.contains("Bemerkungen:"));
    EXPECT_FALSE(html.contains("verstorben am:"));
    // The parents row lists the mother, then the father.
    EXPECT_TRUE(html.contains("<tr><td>Bella</td><td>Bruno</td></tr>"));
}

TEST_F(LitterSheetsTest, LitterSheetAlternatesItsYoungRowsAndNamesUnknownBuyers)
{
    WURFTEXT_ name;
    name.id = litter;
    // The litter name is printed with the litter's birth year.
    name.bez = "A";
    store().litters().addWurfText(name);
    ADRESSE_ buyer;
    buyer.bez = "Meier & Co";
    buyer.strasse = "Hauptstr. 1";
    buyer.plz = "12345";
    buyer.ort = "Berlin";
    const QString buyerId = store().addresses().addAbnehmer(buyer, false);
    const QString first = herd.addJungtier(litter, "1", "Anton", "männlich");
    herd.addJungtier(litter, "2", "Berta", "weiblich");
    herd.addJungtier(litter, "3", "Cäsar", "männlich");
    ABGABE_ handOver;
    handOver.buyer = buyerId;
    handOver.dateText = "01.05.2008";
    handOver.date = QDate(2008, 5, 1);
    store().litters().setJungtierAbgabe(first, handOver);

    const QString html = WurfSheetParser(-1, litter).htmlText();
    // The litter's own year, not today's.
    EXPECT_TRUE(html.contains("<font size=+1>A - 2008</font>"));
    // Each young's row from its opening tag on.
    const auto rowOf = [&html](const QString &name) {
        const int at = html.indexOf("<td>" + name + "</td>");
        return at < 0 ? QString() : html.mid(html.lastIndexOf("<tr", at));
    };
    const QString anton = rowOf("Anton");
    // Young rows alternate: the first and third are tinted #FFE8DD and the second has no colour.
    EXPECT_TRUE(anton.startsWith("<tr bgcolor=#FFE8DD><td></td><td>Anton</td>"));
    // A young with a hand-over shows its date and the escaped buyer name, with the street and
    // postcode/town in a nested table.
    EXPECT_TRUE(anton.contains("<td>01.05.2008</td><td>Meier &amp; Co</td>"));
    EXPECT_TRUE(anton.contains("<tr><td>Hauptstr. 1</td></tr><tr><td>12345 Berlin</td></tr>"));
    EXPECT_TRUE(rowOf("Berta").startsWith("<tr><td></td><td>Berta</td>"));
    // Without a hand-over, the date cell stays empty and the buyer and town cells read
    // "unbekannt".
    EXPECT_TRUE(rowOf("Berta").contains("<td></td><td>unbekannt</td><td>unbekannt</td>"));
    EXPECT_TRUE(rowOf("Cäsar").startsWith("<tr bgcolor=#FFE8DD><td></td><td>Cäsar</td>"));
    EXPECT_TRUE(html.endsWith("</table>"));
}

TEST_F(LitterSheetsTest, BothSheetsPrintToAnA4PdfWithTheAnimalsName)
{
    const QString young = herd.addJungtier(litter, "1", "Krümel", "weiblich");
    // The pedigree part is switched off for the young sheet before printing.
    ProgramSettings::instance().writeInt(SettingId::DpjStamm, 0);
    const QString youngPdf = pdfOf(YoungDataPageParser(young, -1).htmlText(), folder.filePath("jung.pdf"));
    const QString litterPdf = pdfOf(WurfSheetParser(-1, litter).htmlText(), folder.filePath("wurf.pdf"));
    for (const QString &pdf : {youngPdf, litterPdf}) {
        // An empty path means the PDF could not be written, and ASSERT stops the test there.
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(pdftools::pageSizeName(pdf), "A4");
        EXPECT_TRUE(pdftools::pageText(pdf, 1).contains("Krümel")) << pdf.toStdString();
    }
}

} // namespace
