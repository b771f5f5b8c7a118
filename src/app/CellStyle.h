#pragma once

#include "DesignFont.h"

#include <QColor>

// How one column of the animal list paints its cells; a fresh installation's
// style when default-built.
struct CellStyle
{
    DesignFont font;
    QColor background = Qt::white;
    QColor textColor = Qt::black;
    int alignment = Qt::AlignLeft | Qt::AlignVCenter; // 129

    bool operator==(const CellStyle &) const = default;
};
