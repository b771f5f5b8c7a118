/*
 * Runs each of three printing windows against a fresh data folder holding one sire and one dam,
 * with the file and print dialogs redirected to a given PDF path and every message box answered
 * and recorded. The first test expects a single A4 page in the window's orientation that carries
 * its mark text and raises no message box. The second points at a directory that does not exist
 * and expects exactly one "Fehler" box and no file. answerDialogsWith must be called before
 * print().
 */
#include "DataFolderBuilder.h"
#include "ExpBaumWidget.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "PdfTools.h"
#include "PreBaumWidget.h"
#include "PrintDialogs.h"
#include "ShowChart.h"
#include "TestEnvironment.h"

#include <QFileInfo>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The windows that print a painted page, each through its own button or menu entry.
struct SheetWindow
{
    const char *name;
    // True when the page must be taller than it is wide.
    bool portrait;
    const char *mark; // a text the page carries
    // Called with the fixture's two animals; the pedigree sheet uses only the sire and the chart
    // window neither.
    std::function<void(const QString &sire, const QString &dam)> print;
};

const SheetWindow windows[] = {
    {"pedigree sheet", true, "Unterschrift:",
     [](const QString &sire, const QString &) {
         PreBaumWidget preview(nullptr, sire);
         preview.pdfMe();
     }},
    {"pair chart", true, "TESTVERPAARUNG",
     [](const QString &sire, const QString &dam) {
         ExpBaumWidget preview(nullptr, dam, sire);
         preview.print();
     }},
    {"chart window", false, "Income",
     [](const QString &, const QString &) {
         // A tab-separated chart description whose column heading supplies the page mark; the
         // chart is then printed through the main window.
         showChart(QStringLiteral("Title:Einnahmen\nSubTitle: S\nFooter: F\nMonth/Euro\tIncome\tExpense\n"
                                  "Jan\t3\t4\nFeb\t5\t1\n"));
         MainWindow::instance().print();
     }},
};

class SheetOutputTest : public ::testing::TestWithParam<SheetWindow>
{
protected:
    void SetUp() override
    {
        m_sire = m_folder.addStammtier("Bruno", "männlich");
        m_dam = m_folder.addStammtier("Bella", "weiblich");
        // Every message box is answered with 0 at once and leaves its title, so a test can count
        // the boxes shown.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_titles.append(request.title);
            return 0;
        });
    }
    void TearDown() override { m_folder.close(); }

    // Whichever dialog the window asks, the answer is the file.
    static void answerDialogsWith(const QString &pdf)
    {
        FileDialogs::setHook([pdf](const FileRequest &) { return pdf; });
        // The printer is switched to PDF output at the given file, so printing ends on disk where
        // pdftools can read it back.
        PrintDialogs::setHook([pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
    }

    void print() const { GetParam().print(m_sire, m_dam); }

    DataFolderBuilder m_folder;
    QString m_sire;
    QString m_dam;
    QStringList m_titles;
};

} // namespace

TEST_P(SheetOutputTest, PrintsOneA4PageInItsOrientation)
{
    const QString pdf = testenv::home() + QStringLiteral("/seite.pdf");
    answerDialogsWith(pdf);
    print();
    // Success must raise no message box at all.
    EXPECT_TRUE(m_titles.isEmpty());
    EXPECT_EQ(pdftools::pageSizeName(pdf), "A4");
    EXPECT_EQ(pdftools::pageCount(pdf), 1);
    const QSizeF points = pdftools::pageSizePoints(pdf);
    EXPECT_EQ(points.width() < points.height(), GetParam().portrait);
    EXPECT_TRUE(pdftools::pageText(pdf, 1).contains(GetParam().mark));
}

TEST_P(SheetOutputTest, AnUnwritableFileIsReportedOnceAsFehler)
{
    // None of these folders exist, so the file cannot be created.
    const QString pdf = testenv::home() + QStringLiteral("/fehlt/gibt/es/nicht/seite.pdf");
    answerDialogsWith(pdf);
    print();
    EXPECT_EQ(m_titles, QStringList{"Fehler"});
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(Windows, SheetOutputTest, ::testing::ValuesIn(windows), [](const auto &info) {
    std::string name = info.param.name;
    // gtest allows only letters, digits and underscores in parameter names.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});
