#pragma once

#include "HugePageHeap.h"
#include "SheetCatalogue.h"
#include "WindowBenchMain.h"

#include <QMap>
#include <QString>

#include <array>
#include <ctime>
#include <functional>

// What the sheet benchmarks share: the sheets they go through, by the names
// their tables show, and their figures by sheet and folder.
namespace bench {

// The main window's data-sheet menu's lists by their action number (0 opens the manager).
constexpr std::array<int, 10> MenuNumbers{1, 2, 3, 5, 6, 7, 8, 9, 10, 11};

// A manager's entry by its code and label, a sub-entry with its group's text.
inline QString entryName(const SheetEntry &entry)
{
    QString name = QString::fromUtf8(entry.label);
    if (entry.parent != SheetEntry::TopLevel) {
        const SheetEntry *parent = SheetCatalogue::find(SheetCatalogue::entries(), entry.parent);
        if (parent && parent->parent != SheetEntry::TopLevel)
            name = QString::fromUtf8(parent->text) + QLatin1Char('/') + QString::fromUtf8(entry.text);
    }
    return QStringLiteral("%1 %2").arg(entry.code).arg(name);
}

// The figures by sheet, then by folder.
template <typename Figures>
QMap<QString, QMap<int, Figures>> &sheetTable()
{
    static QMap<QString, QMap<int, Figures>> figures;
    return figures;
}

inline double cpuSince(std::clock_t start)
{
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

// A sheet benchmark's main: its sheets registered, run in the running
// program's heap, as main makes it, and its table printed at the end.
inline int runSheetBenchmarks(int argc, char **argv, const std::function<void()> &registerSheets,
                              const std::function<void()> &printTable)
{
    HugePageHeap::reserve(HugePageHeap::ProgramReserve);
    registerSheets();
    const int result = runWindowBenchmarks(argc, argv);
    printTable();
    return result;
}

} // namespace bench
