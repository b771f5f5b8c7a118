#pragma once

#include <QList>

class QPrinter;

// The settings of one print job that decide which document pages go to the printer
// and in which order.
struct PrintJob
{
    int fromPage = 0;            // 0 and 0: the whole document
    int toPage = 0;
    int copies = 1;
    bool collate = true;
    bool printerMakesCopies = false;
    bool lastPageFirst = false;

    static PrintJob of(const QPrinter &printer);

    // Page numbers (from 1) in the order they are printed, one entry per printed sheet side.
    QList<int> pageSequence(int pageCount) const;
};
