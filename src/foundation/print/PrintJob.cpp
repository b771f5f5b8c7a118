/*
 * Copies a QPrinter's page range, copy count, collation, copy support and page order into a
 * PrintJob; pageSequence turns these into the list of page numbers to print, in order.
 */
#include "PrintJob.h"

#include <QPrinter>

#include <algorithm>

PrintJob PrintJob::of(const QPrinter &printer)
{
    PrintJob job;
    job.fromPage = printer.fromPage();
    job.toPage = printer.toPage();
    job.copies = printer.copyCount();
    job.collate = printer.collateCopies();
    job.printerMakesCopies = printer.supportsMultipleCopies();
    job.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    return job;
}

QList<int> PrintJob::pageSequence(int pageCount) const
{
    int first = 1;
    int last = pageCount;
    // From and to both 0 mean the whole document; from 3 to 0 prints 3 to the last page, and a
    // to-page past the end is cut to pageCount.
    if (fromPage != 0 || toPage != 0) {
        first = std::max(fromPage, 1);
        last = toPage == 0 ? pageCount : std::min(toPage, pageCount);
    }
    QList<int> range;
    for (int page = first; page <= last; ++page)
        range.append(page);
    // Reversed before copying, so every copy runs from its last page back to its first.
    if (lastPageFirst)
        std::reverse(range.begin(), range.end());

    // A printer that makes the copies itself gets the pages once; copying here as
    // well would multiply the copies.
    const int rounds = printerMakesCopies ? 1 : std::max(copies, 1);
    // Pages 1 to 2 in two copies: collated 1, 2, 1, 2; uncollated 1, 1, 2, 2. A first page past
    // the last gives an empty list.
    QList<int> sequence;
    if (collate) {
        for (int copy = 0; copy < rounds; ++copy)
            sequence.append(range);
    } else {
        for (int page : range)
            for (int copy = 0; copy < rounds; ++copy)
                sequence.append(page);
    }
    return sequence;
}
