#pragma once

#include "PaintedList.h"

#include <QString>

// A sheet made in one reading as the document the pane shows and saves and
// as the list the printer paints itself: a list of thousands of rows laid
// out as rich text for paper kept the breeder waiting for a minute.
struct ListSheet
{
    QString html;
    PaintedList list;
};
