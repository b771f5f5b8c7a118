// Every sheet of the data-sheet manager and of the main window's data-sheet
// menu on copies of the breeder folders of 2,000 and 20,000 stock animals
// (BreederFolders.h; the yearly sums of the sales reach five digits at 2,000
// and six at 20,000), painted as the program prints it and laid out as rich
// text on the printer as the code before painting printed it: the manager's
// sheet in its window's pages of rows (HtmlRowPages), each laid out on its
// own from a new page, the menu's as one document. A document the rich-text
// layout cannot hold whole at the printer's resolution (its 26.6 fixed point
// passes 33 million dots at some 2,800 pages) is laid out in sections of
// SectionRows rows, each from a new page, and so is the painted layout it is
// held against. Compares the page counts (goal: the painted print at most the
// rich-text pages plus 2 %, or one page) and the text: the same text in the
// same order, and no line of the rich-text layout parted in the painted one
// (it may keep more on a line). Reports the painted print's CPU time (laid out
// and written to PDF) beside the pages; the closing table sets the folders
// side by side. The rich-text layout of the long sheets takes a minute or two:
// QUIEK_SHEET_FILTER (a regular expression) picks sheets by name and folder
// ("Junge.*/2000$").
#include "BreederFolderBuilder.h"
#include "BreederFolders.h"
#include "Clock.h"
#include "HtmlRowPages.h"
#include "ListSheet.h"
#include "PagedText.h"
#include "PaintedTables.h"
#include "PrintedReport.h"
#include "SheetCatalogue.h"
#include "SheetChoice.h"
#include "SheetBench.h"
#include "TextPrinter.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr std::array<int, 2> Folders{2000, 20000};
constexpr int ShownMissing = 3;

struct Figures
{
    int richPages = 0;
    int pieces = 1;             // laid out as rich text on their own: pages of the manager, or sections
    int paintedPages = 0;       // as the program prints it
    int paintedPiecePages = 0;  // the same pieces painted, each on its own
    double paintedCpuSeconds = 0; // laid out and written to PDF
    double richCpuSeconds = 0;    // laid out
    bool sameText = false;        // the same words in the same order
    int partedLines = 0;          // lines of the rich-text layout the painted one parts
    int joinedLines = 0;          // lines of the rich-text layout the painted one keeps with the next
};

// A line as both layouts show it: the spaces of a text kept on one line are spaces too.
QString comparable(QString line)
{
    return line.replace(QChar::Nbsp, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' ')).simplified();
}

// The text of lines in their order without its spaces, with the place each line ends at.
struct Stream
{
    QString text;
    std::vector<qsizetype> lineEnds;
    QStringList lines;
};

Stream streamOf(const QStringList &lines)
{
    Stream out;
    for (const QString &line : lines) {
        const QString shown = comparable(line);
        if (shown.isEmpty())
            continue;
        out.text += QString(shown).remove(QLatin1Char(' '));
        out.lineEnds.push_back(out.text.size());
        out.lines.append(shown);
    }
    return out;
}

// Both layouts hold the cells in the same order, so their text must be the
// same; the painted layout must not end a line where the rich-text layout
// goes on (it may go on where the rich-text layout breaks, at a space or
// after a slash). Counts the rich-text lines it parts, and those it joins.
struct LineCheck
{
    bool sameText = false;
    int parted = 0;
    int joined = 0;
    QStringList partedLines; // the first few
};

LineCheck checkLines(const QStringList &rich, const QStringList &painted)
{
    const Stream richText = streamOf(rich);
    const Stream paintedText = streamOf(painted);
    LineCheck check;
    check.sameText = richText.text == paintedText.text;
    if (!check.sameText)
        return check;
    auto paintedEnd = paintedText.lineEnds.begin();
    qsizetype start = 0;
    for (std::size_t line = 0; line < richText.lineEnds.size(); ++line) {
        const qsizetype end = richText.lineEnds[line];
        while (paintedEnd != paintedText.lineEnds.end() && *paintedEnd <= start)
            ++paintedEnd;
        if (paintedEnd != paintedText.lineEnds.end() && *paintedEnd < end) {
            ++check.parted;
            if (check.partedLines.size() < ShownMissing)
                check.partedLines.append(richText.lines.at(qsizetype(line)));
        }
        if (!std::binary_search(paintedText.lineEnds.begin(), paintedText.lineEnds.end(), end))
            ++check.joined;
        start = end;
    }
    return check;
}

struct Sheet
{
    QString html;
    std::unique_ptr<PaintedList> list; // a list the program paints, else the HTML's tables
    bool manager = false;              // printed from the data-sheet manager's window
};

Sheet built(const SheetEntry &entry, bool manager)
{
    Sheet sheet;
    sheet.manager = manager;
    if (entry.runList) {
        ListSheet made = entry.runList(SheetChoice());
        sheet.html = made.html;
        sheet.list = std::make_unique<PaintedList>(std::move(made.list));
        sheet.list->font = QTextDocument().defaultFont();
    } else {
        sheet.html = entry.run(SheetChoice());
    }
    return sheet;
}

// With QUIEK_SHEET_LINES set, each sheet's HTML and both layouts' lines are kept in that folder.
void keepLines(const QString &name, int animals, const QString &html, const QStringList &rich,
               const QStringList &painted)
{
    const QString folder = qEnvironmentVariable("QUIEK_SHEET_LINES");
    if (folder.isEmpty())
        return;
    QString base = name;
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    base = QStringLiteral("%1/%2-%3").arg(folder, base).arg(animals);
    const auto write = [](const QString &path, const QString &text) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    };
    write(base + QStringLiteral(".html"), html);
    write(base + QStringLiteral("-rich.txt"), rich.join(QLatin1Char('\n')));
    write(base + QStringLiteral("-painted.txt"), painted.join(QLatin1Char('\n')));
}

// The rows of a section the rich-text layout holds at the printer's
// resolution whatever its rows' lines: some 2,000 pages.
constexpr int SectionRows = 40000;

// The pieces the rich-text layout lays out on their own, each from a new
// page: the manager's pages of rows, the sections of a document too long to
// be held whole, or the whole document.
QStringList richPieces(const Sheet &sheet)
{
    const HtmlRowPages pieces = sheet.manager && !sheet.list ? HtmlRowPages(sheet.html)
                                                             : HtmlRowPages(sheet.html, SectionRows);
    if (pieces.pageCount() == 1)
        return {sheet.html};
    QStringList out;
    for (int piece = 0; piece < pieces.pageCount(); ++piece)
        out.append(pieces.page(piece));
    return out;
}

// The painted print as the program makes it: its tables shared out by the
// manager's pages of rows.
PaintedTables paintedTables(const Sheet &sheet)
{
    PaintedTables tables = PaintedTables::fromHtml(sheet.html);
    tables.pageRows = sheet.manager ? HtmlRowPages::DefaultRowsPerPage : 0;
    return tables;
}

// The painted layout's lines of the same pieces, each painted on its own: the
// lines of the print laid out by the manager's pages are those of each page's
// piece, whose tables share their widths as that page does.
QStringList paintedPieceLines(const QStringList &pieces, const TextPrinter &printer, const QFont &font, int &pages)
{
    QStringList lines;
    pages = 0;
    for (const QString &piece : pieces) {
        const PaintedTables tables = PaintedTables::fromHtml(piece);
        const std::unique_ptr<PagedText> laid = PagedText::layOut(PrintText(tables, font), printer, printer.printer());
        lines += laid->lines();
        pages += laid->pageCount();
    }
    return lines;
}

Figures compare(const QString &name, const Sheet &sheet, QPageLayout::Orientation orientation, int animals)
{
    TextPrinter printer;
    PrintedReport::setUp(printer, orientation);
    Figures figures;

    QTextDocument document;
    const std::clock_t painted = std::clock();
    const PaintedTables tables = sheet.list ? PaintedTables() : paintedTables(sheet);
    const PrintText text = sheet.list ? PrintText(*sheet.list) : PrintText(tables, document.defaultFont());
    const QString pdf = bench::home().path() + QStringLiteral("/sheet.pdf");
    if (!printer.writePdf(text, pdf))
        std::abort();
    figures.paintedCpuSeconds = bench::cpuSince(painted);
    const std::unique_ptr<PagedText> paintedPages = PagedText::layOut(text, printer, printer.printer());
    figures.paintedPages = paintedPages->pageCount();
    QFile::remove(pdf);

    const QStringList pieces = richPieces(sheet);
    figures.pieces = int(pieces.size());
    const std::clock_t rich = std::clock();
    const std::unique_ptr<PagedText> richPages = PagedText::layOut(PrintText(pieces, document), printer, printer.printer());
    figures.richCpuSeconds = bench::cpuSince(rich);
    figures.richPages = richPages->pageCount();

    QStringList paintedLines = paintedPages->lines();
    figures.paintedPiecePages = figures.paintedPages;
    if (pieces.size() > 1 && !sheet.list)
        paintedLines = paintedPieceLines(pieces, printer, document.defaultFont(), figures.paintedPiecePages);
    const LineCheck lines = checkLines(richPages->lines(), paintedLines);
    keepLines(name, animals, sheet.html, richPages->lines(), paintedLines);
    figures.sameText = lines.sameText;
    figures.partedLines = lines.parted;
    figures.joinedLines = lines.joined;
    if (!lines.sameText)
        std::fprintf(stderr, "%s/%d: the painted print's text is not the rich-text print's\n", qPrintable(name), animals);
    for (const QString &line : lines.partedLines)
        std::fprintf(stderr, "%s/%d: the painted print parts the line \"%s\"\n", qPrintable(name), animals,
                     qPrintable(line));
    return figures;
}

void run(benchmark::State &state, const SheetEntry &entry, QPageLayout::Orientation orientation, const QString &name,
         int animals)
{
    bench::useBreederCopy(animals, bench::home().path());
    Clock::setToday(BreederFolderBuilder::today());
    const Sheet sheet = built(entry, name.startsWith(QLatin1String("Verwaltung")));
    Figures figures;
    for (auto _ : state)
        figures = compare(name, sheet, orientation, animals);
    state.counters["rich_pages"] = figures.richPages;
    state.counters["rich_pieces"] = figures.pieces;
    state.counters["painted_piece_pages"] = figures.paintedPiecePages;
    state.counters["painted_pages"] = figures.paintedPages;
    state.counters["painted_cpu_s"] = figures.paintedCpuSeconds;
    state.counters["rich_cpu_s"] = figures.richCpuSeconds;
    state.counters["same_text"] = figures.sameText;
    state.counters["parted_lines"] = figures.partedLines;
    state.counters["joined_lines"] = figures.joinedLines;
    bench::sheetTable<Figures>()[name][animals] = figures;
}

void registerSheet(const QString &name, int animals, const SheetEntry &entry, QPageLayout::Orientation orientation)
{
    const QString filter = qEnvironmentVariable("QUIEK_SHEET_FILTER");
    if (!filter.isEmpty() && !QStringLiteral("%1/%2").arg(name).arg(animals).contains(QRegularExpression(filter)))
        return;
    benchmark::RegisterBenchmark(QStringLiteral("BM_SheetLayout/%1/%2").arg(name).arg(animals).toStdString().c_str(),
                                 [&entry, orientation, name, animals](benchmark::State &state) {
                                     run(state, entry, orientation, name, animals);
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

// The manager prints on its printer turned as the sheet asks, the menu always upright.
void registerSheets()
{
    for (const int animals : Folders) {
        for (const SheetEntry &entry : SheetCatalogue::entries()) {
            if (entry.showsSheet() && entry.available())
                registerSheet(QStringLiteral("Verwaltung %1").arg(bench::entryName(entry)), animals, entry,
                              entry.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        }
        for (const int number : bench::MenuNumbers) {
            const SheetEntry &entry = *SheetCatalogue::forMenu(number);
            registerSheet(QStringLiteral("Menü %1").arg(QString::fromUtf8(entry.label)), animals, entry,
                          QPageLayout::Portrait);
        }
    }
}

void printTable()
{
    std::printf("\n| sheet | 2,000: pages rich (pieces) | painted | painted CPU s | lines parted | 20,000: pages rich "
                "(pieces) | painted | painted CPU s | lines parted |\n|---|---|---|---|---|---|---|---|---|\n");
    const auto parted = [](const Figures &figures) {
        return figures.sameText ? QString::number(figures.partedLines) : QStringLiteral("text differs");
    };
    const auto rich = [](const Figures &figures) {
        return figures.pieces > 1 ? QStringLiteral("%1 (%2)").arg(figures.richPages).arg(figures.pieces)
                                  : QString::number(figures.richPages);
    };
    const auto &sheets = bench::sheetTable<Figures>();
    for (auto sheet = sheets.cbegin(); sheet != sheets.cend(); ++sheet) {
        const Figures small = sheet->value(Folders[0]);
        const Figures large = sheet->value(Folders[1]);
        std::printf("| %s | %s | %d | %.2f | %s | %s | %d | %.2f | %s |\n", qPrintable(sheet.key()),
                    qPrintable(rich(small)), small.paintedPages, small.paintedCpuSeconds, qPrintable(parted(small)),
                    qPrintable(rich(large)), large.paintedPages, large.paintedCpuSeconds, qPrintable(parted(large)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runSheetBenchmarks(argc, argv, registerSheets, printTable);
}
