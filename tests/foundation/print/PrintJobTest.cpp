/*
 * Checks the page order a PrintJob produces for copies, collation, page ranges and reversed order,
 * and how PrintJob::of reads these settings from a QPrinter. Each parameter case sets a job's six
 * fields and lists the one-based page numbers pageSequence is expected to return for a three-page
 * document.
 */
#include "PrintJob.h"

#include <QPrinter>

#include <gtest/gtest.h>

struct SequenceCase
{
    const char *name;
    // Built from six values in the order named above the instantiation; a from and to of 0 select
    // the whole document.
    PrintJob job;
    QList<int> pages; // of a three-page document
};

class PrintJobSequence : public ::testing::TestWithParam<SequenceCase>
{
};

TEST_P(PrintJobSequence, PagesGoOutInPrintOrder)
{
    EXPECT_EQ(GetParam().job.pageSequence(3), GetParam().pages);
}

// Fields: from, to, copies, collate, printer makes copies, last page first.
INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintJobSequence,
    ::testing::Values(
        SequenceCase{"AllPagesOnce", {0, 0, 1, true, false, false}, {1, 2, 3}},
        SequenceCase{"CollatedCopiesRepeatTheDocument", {0, 0, 2, true, false, false}, {1, 2, 3, 1, 2, 3}},
        SequenceCase{"UncollatedCopiesRepeatEachPage", {0, 0, 2, false, false, false}, {1, 1, 2, 2, 3, 3}},
        SequenceCase{"PrinterCopiesCollatedPrintOnce", {0, 0, 3, true, true, false}, {1, 2, 3}},
        SequenceCase{"PrinterCopiesUncollatedPrintOnce", {0, 0, 3, false, true, false}, {1, 2, 3}},
        SequenceCase{"Range", {2, 3, 1, true, false, false}, {2, 3}},
        SequenceCase{"RangePastTheEndStopsAtLastPage", {2, 9, 1, true, false, false}, {2, 3}},
        SequenceCase{"LastPageFirstReversed", {0, 0, 1, true, false, true}, {3, 2, 1}},
        SequenceCase{"LastPageFirstUncollated", {1, 2, 2, false, false, true}, {2, 2, 1, 1}},
        SequenceCase{"LastPageFirstCollated", {0, 0, 2, true, false, true}, {3, 2, 1, 3, 2, 1}},
        SequenceCase{"ZeroCopiesCountAsOne", {0, 0, 0, true, false, false}, {1, 2, 3}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PrintJob, EmptyDocumentPrintsNothing)
{
    // A document without pages yields no pages, whatever the copy count.
    EXPECT_TRUE((PrintJob{0, 0, 2, false, false, false}.pageSequence(0)).isEmpty());
}

TEST(PrintJob, ReadsTheSettingsOfAPrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setCopyCount(3);
    printer.setCollateCopies(false);
    printer.setFromTo(2, 4);
    printer.setPageOrder(QPrinter::LastPageFirst);

    const PrintJob job = PrintJob::of(printer);
    EXPECT_EQ(job.fromPage, 2);
    EXPECT_EQ(job.toPage, 4);
    EXPECT_EQ(job.copies, 3);
    EXPECT_FALSE(job.collate);
    EXPECT_TRUE(job.lastPageFirst);
    // A PDF file cannot hold copies: the program must make them itself.
    EXPECT_FALSE(job.printerMakesCopies);
    // Pages 2 to 4 of five, reversed, and each repeated three times in a row because the copies
    // are not collated and the printer makes none.
    EXPECT_EQ(job.pageSequence(5), (QList<int>{4, 4, 4, 3, 3, 3, 2, 2, 2}));
}
