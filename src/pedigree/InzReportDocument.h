#pragma once

#include <QCoreApplication>

#include <memory>

class PureInzCalc;
class QTextDocument;

// The inbreeding report as the inbreeding dialog shows it: the coefficient and
// its verdict first, then the pairs of paths, put together directly instead of
// parsed. The pairs stand in tables of a few rows each: Qt lays a table out in
// one piece, so a report of a thousand rows in one table is laid out in full
// before the first screen, in quadratic time.
class InzReportDocument
{
    Q_DECLARE_TR_FUNCTIONS(InzReportDocument)

public:
    static constexpr int rowsPerTable = 32;

    // The report of the calculator's last pair; the document has no parent.
    static std::unique_ptr<QTextDocument> build(const PureInzCalc &calc);
};
