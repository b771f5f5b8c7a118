#pragma once

#include "DesignFont.h"

#include <QColor>

// How one column of the animal list paints its cells.
struct CellStyle
{
    DesignFont font;
    QColor background = Qt::white;
    QColor textColor = Qt::black;
    int alignment = Qt::AlignLeft | Qt::AlignVCenter; // 129

    bool operator==(const CellStyle &) const = default;
};
