/*
 * Checks three health reports: the weight table from WeightSheetParser, the illness record from
 * IllSheetParser and the weekly medication plan from MedParser, plus their printing to PDF. SetUp
 * pins Clock to a fixed Monday so that "today" and the plan's week are known. TearDown restores
 * the clock and the default locale. The helpers write weighings, young weighings and treatments
 * into the shared store; each test then renders a report and matches its HTML.
 */
#include "IllSheetParser.h"
#include "MedParser.h"
#include "WeightSheetParser.h"

#include "COLOR_.h"
#include "Clock.h"
#include "DataFolderBuilder.h"
#include "JUNGWAAGE_.h"
#include "KRANKHEIT_.h"
#include "MEDIKATION_.h"
#include "ObjectDataStore.h"
#include "PdfTools.h"
#include "PrintedReport.h"
#include "STAMMTIER_.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TextPrinter.h"
#include "WAAGE_.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A Monday, so the plan's week runs from this day to the Sunday six days later.
const QDate Today(2026, 12, 14); // a Monday

class HealthSheetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::setToday(Today);
        bella = herd.addStammtier("Bella", "weiblich");
    }
    void TearDown() override
    {
        Clock::reset();
        QLocale::setDefault(QLocale::system());
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    // Stores a weighing both as text and as a date parsed from it; an empty grams value or reason
    // is stored as given.
    void weigh(const QString &animal, const QString &day, const QString &grams, const QString &reason = {})
    {
        WAAGE_ weighing;
        weighing.tid = animal;
        weighing.dateText = day;
        weighing.date = QDate::fromString(day, "dd.MM.yyyy");
        weighing.gramm = grams;
        weighing.grund = reason;
        store().husbandry().addWaage(weighing);
    }
    void weighYoung(const QString &litter, const QString &young, const QString &day, const QString &grams)
    {
        JUNGWAAGE_ weight;
        // The key is built from the young and the day, the same way the data sheet looks up a
        // birth weight.
        weight.id = JUNGWAAGE_::keyOf(young, day);
        weight.wid = litter;
        weight.tid = young;
        weight.dateText = day;
        weight.gramm = grams;
        store().husbandry().addJungWaage(weight);
    }
    void treat(const QString &animal, const QString &illness, const QString &medicine, int days, const QDate &end)
    {
        MEDIKATION_ treatment;
        treatment.tid = animal;
        treatment.kid = illness;
        treatment.arzn = medicine;
        // The "§§" separator in the dose prints as "; " in the plan.
        treatment.dos = "2 Tropfen§§morgens";
        treatment.dauer = days;
        treatment.end = end;
        store().husbandry().addMedikation(treatment);
    }
    // The rows of the medication plan, after its two head rows.
    static QStringList planRows(const QString &html)
    {
        // Splitting on "<tr " cuts only rows that carry attributes or a space. The first piece,
        // which is everything before the first such row, is dropped, so each element starts with a
        // row's attributes or with ">".
        QStringList rows = html.split("<tr ", Qt::SkipEmptyParts);
        rows.removeFirst();
        return rows;
    }

    DataFolderBuilder herd;
    QString bella;
};

// Young weighings need a plausible date and at least 10 g; all rows run oldest
// first, young weighings before the stock animal's of the same day.
TEST_F(HealthSheetsTest, WeightSheetMergesYoungAndStockWeighingsInDateOrder)
{
    const QString bruno = herd.addStammtier("Bruno", "männlich");
    const QString litter = herd.addWurf(bella, bruno, "01.03.2008");
    const QString young = herd.addJungtier(litter, "1", "Krümel", "weiblich");
    store().litters().setJungtierEx1(young, "01.03.2008");
    store().litters().setJungtierCode(young, "22.04.2008");
    // Kept: the birth-day weighing of exactly 10 g.
    weighYoung(litter, young, "01.03.2008", "10");
    // Dropped: under 10 g.
    weighYoung(litter, young, "02.03.2008", "9");
    // Dropped: a date outside the plausible range.
    weighYoung(litter, young, "03.03.1900", "120");
    // The weaning weighing falls on the same day as a stock weighing, and the young weighing must
    // come first.
    weighYoung(litter, young, "22.04.2008", "300");
    STAMMTIER_ animal;
    animal.name = "Krümel <Kleine>";
    animal.sex = "weiblich";
    animal.wid = young;
    const QString kept = store().stock().addStammtier(animal, COLOR_(), false);
    weigh(kept, "22.04.2008", "305", "nach <Umzug>");
    // A stock weighing without grams is left out entirely, remark included.
    weigh(kept, "01.01.2008", "", "leer");
    weigh(kept, "01.06.2009", "800");

    const QString html = WeightSheetParser(-1, kept).htmlText();
    EXPECT_TRUE(html.contains("Gewichtstabelle für Krümel &lt;Kleine&gt;"));
    EXPECT_FALSE(html.contains(">9<"));
    EXPECT_FALSE(html.contains("1900"));
    EXPECT_FALSE(html.contains("leer"));
    const QString rows = html.mid(html.indexOf("<b>Bemerkungen</b></td></tr>"));
    // Birth and weaning weighings are labelled from the young's dates. Rows alternate shading, so
    // the first and third rows carry #DFDFFF.
    const QStringList expected{
        "<tr bgcolor=#DFDFFF><td>01.03.2008</td><td align=\"center\">10</td><td>Geburtsgewicht</td></tr>",
        "<tr><td>22.04.2008</td><td align=\"center\">300</td><td>Absetzgewicht</td></tr>",
        "<tr bgcolor=#DFDFFF><td>22.04.2008</td><td align=\"center\">305</td><td>nach &lt;Umzug&gt;</td></tr>",
        "<tr><td>01.06.2009</td><td align=\"center\">800</td><td></td></tr></table></td></tr></table>"};
    // Each row is searched for only after the previous match, so the rows must appear in this
    // order. A missing row gives -1 and fails the at > from - 1 check.
    int from = 0;
    for (const QString &row : expected) {
        const int at = rows.indexOf(row, from);
        EXPECT_GT(at, from - 1) << row.toStdString();
        from = at + 1;
    }
}

TEST_F(HealthSheetsTest, IllnessRecordShowsTheEndOfATreatmentStillRunning)
{
    KRANKHEIT_ running;
    running.id = "k1";
    running.tid = bella;
    // Relative dates keep the first illness running: it started three days ago and its treatment
    // ends in seven days, so the record shows a start-end range.
    running.dateText = Today.addDays(-3).toString("dd.MM.yyyy");
    running.bem = "Schnupfen & Husten";
    running.med = "Tee";
    store().husbandry().addKrankheit(running);
    treat(bella, "k1", "Tee", 10, Today.addDays(7));
    // A copy with a new id whose treatment ended long ago, so only its start date is shown.
    KRANKHEIT_ over = running;
    over.id = "k2";
    over.dateText = "01.01.2026";
    over.bem = "Milben";
    store().husbandry().addKrankheit(over);
    treat(bella, "k2", "Spot-on", 5, QDate(2026, 1, 6));

    const QString html = IllSheetParser(-1, bella).htmlText();
    EXPECT_TRUE(html.contains("<tr><td bgcolor=\"#e2eaff\">11.12.2026-\n21.12.2026</td><td bgcolor=\"#e2eaff\">"
                              "Schnupfen &amp; Husten</td>"));
    EXPECT_TRUE(html.contains("<tr><td bgcolor=white>01.01.2026</td><td bgcolor=white>Milben</td>"));
}

// Remaining days mark the plan; rows alternate their colours, the first uncoloured.
TEST_F(HealthSheetsTest, MedicationPlanMarksTheDaysStillToTreat)
{
    const QString bruno = herd.addStammtier("Bruno", "männlich");
    // A cross marks each day from today up to the day before the end. Tee ends tomorrow and gets
    // one cross; Vitamin C ends in three days and gets three.
    treat(bella, "k1", "Tee", 5, Today.addDays(1));
    // Ends today, so no days are left and the treatment is not listed.
    treat(bella, "k2", "Salbe", 5, Today);
    // A duration of 0 keeps this treatment off the plan even though its end lies ahead.
    treat(bruno, "k3", "Tropfen", 0, Today.addDays(5));
    treat(bruno, "k4", "Vitamin C", 30, Today.addDays(3));

    const QStringList rows = planRows(MedParser(-1).htmlText());
    ASSERT_EQ(rows.size(), 2);
    const QString grey = "bgcolor=#efefef";
    EXPECT_EQ(rows[0], QString("><td>Bella</td><td>Tee</td><td>2 Tropfen; morgens</td>"
                               "<td align=\"center\" %1>x</td><td align=\"center\" ></td><td align=\"center\" %1>"
                               "</td><td align=\"center\" ></td><td align=\"center\" %1></td><td align=\"center\" >"
                               "</td><td align=\"center\" %1></td></tr>")
                           .arg(grey));
    // The second row is tinted #FAFBCA. Its alternate day columns use #ffffaa where the untinted
    // row uses #efefef, four of the seven each time.
    EXPECT_TRUE(rows[1].startsWith("bgcolor=#FAFBCA><td>Bruno</td><td>Vitamin C</td>"));
    EXPECT_EQ(rows[1].count(">x<"), 3);
    EXPECT_EQ(rows[1].count("bgcolor=#ffffaa"), 4);
}

TEST_F(HealthSheetsTest, MedicationPlanNamesTheDaysInGermanWhateverTheLocale)
{
    // A C default locale: the day names and the week heading must still be German.
    QLocale::setDefault(QLocale::c());
    const QString html = MedParser(-1).htmlText();
    // The double space after "vom" is part of the printed heading.
    EXPECT_TRUE(html.contains("...für die Woche vom  14.12. bis 20.12.2026"));
    QStringList names;
    for (int k = 0; k < 7; ++k)
        names.append(MedParser::dayName(Today.addDays(k)));
    EXPECT_TRUE(names.first().startsWith("Mo"));
    EXPECT_TRUE(names[1].startsWith("Di"));
    EXPECT_TRUE(names.last().startsWith("So"));
    for (const QString &name : names)
        EXPECT_TRUE(html.contains("<b>" + name + "</b>")) << name.toStdString();
}

// Each sheet goes to paper as A4 and names the animal.
TEST_F(HealthSheetsTest, EachSheetPrintsToAnA4PdfWithTheAnimalsName)
{
    weigh(bella, "01.06.2026", "800");
    treat(bella, "k1", "Tee", 5, Today.addDays(2));
    QTemporaryDir folder;
    // The three reports, each rendered once and then printed in turn.
    const QList<QString> sheets{WeightSheetParser(-1, bella).htmlText(), IllSheetParser(-1, bella).htmlText(),
                                MedParser(-1).htmlText()};
    for (int i = 0; i < sheets.size(); ++i) {
        TextPrinter printer;
        // The shared print setup; each PDF must come out with an A4 page and show the animal's
        // name on its first page.
        PrintedReport::setUp(printer);
        QTextDocument document;
        document.setHtml(sheets[i]);
        const QString pdf = folder.filePath(QString("sheet%1.pdf").arg(i));
        ASSERT_TRUE(printer.writePdf(document, pdf));
        EXPECT_EQ(pdftools::pageSizeName(pdf), "A4");
        EXPECT_TRUE(pdftools::pageText(pdf, 1).contains("Bella")) << i;
    }
}

} // namespace
