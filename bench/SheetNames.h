#pragma once

#include "SheetCatalogue.h"

#include <QString>

#include <array>

// The sheets the sheet benchmarks go through, by the names their tables show.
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

} // namespace bench
