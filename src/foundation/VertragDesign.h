#pragma once

#include "DesignStore.h"
#include "HtmlFragment.h"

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
    // Lines joined by "<br>". The title, upper line and general text are the
    // breeder's own layout: markup typed there is meant as markup.
    HtmlFragment htmlLines(int index) const;

private:
    VertragDesign();

    QStringList lines(int index) const;
};
