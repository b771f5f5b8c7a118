#include "OverOPW.h"

#include "Clock.h"
#include "DataFolderBuilder.h"
#include "FileDialogs.h"
#include "GoldenText.h"
#include "PdfTools.h"
#include "TestEnvironment.h"

#include <QStandardItem>

#include <gtest/gtest.h>

namespace {

// A sheet of several pages that is printed as rich text keeps its pages: the
// text of every page and their count, against the golden file written before
// the printing was made faster.
TEST(SheetPagesGoldenTest, ARichTextSheetOfSeveralPagesKeepsItsPages)
{
    Clock::setToday(QDate(2026, 12, 14));
    DataFolderBuilder herd;
    const QString litter =
        herd.addWurf(herd.addStammtier("Bella", "weiblich"), herd.addStammtier("Bruno", "männlich"), "01.03.2006");
    for (int n = 1; n <= 110; ++n)
        herd.addJungtier(litter, QString::number(n), QStringLiteral("Jungtier %1 vom Rosenhof").arg(n),
                         n % 2 ? "weiblich" : "männlich", "01.03.2006");
    OverOPW manager(nullptr, false);
    manager.show();
    manager.aSingleClick(manager.itemOf(123)->index());
    const QString pdf = testenv::home() + "/Seiten.pdf";
    FileDialogs::setHook([&](const FileRequest &) { return pdf; });
    manager.exportPDF();

    const int pages = pdftools::pageCount(pdf);
    EXPECT_GE(pages, 3);
    QString text = QStringLiteral("%1 Seiten\n").arg(pages);
    for (int page = 1; page <= pages; ++page)
        text += QStringLiteral("--- Seite %1 ---\n").arg(page) + pdftools::pageText(pdf, page);
    EXPECT_TRUE(matchesGolden("reports/golden/available-young-pages.txt", text));
}

} // namespace
