#pragma once

#include "DesignStore.h"

#include <QStringList>

// The layout of the sale contract: title bar, upper text line, general text
// and the breeder, buyer, animal and payment blocks. INI file "VERV_I".
// Multi-line texts keep their lines joined by "#%#".
class VertragDesign : public DesignStore
{
public:
    static VertragDesign &instance();

    double doubleValue(int index) const;
    QString textLines(int index) const; // lines joined by line feeds, for editing
    QString htmlLines(int index) const; // lines HTML-escaped and joined by "<br>"

private:
    VertragDesign();

    QStringList lines(int index) const;
};
