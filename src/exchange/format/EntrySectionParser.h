#pragma once

#include "ImportNotes.h"

#include <QDate>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

// The layout of an exchange section made of blocks of tagged lines: illnesses
// ("<ill>"), weighings ("<wei>"), show results ("<prizee>"). Column 0 is the
// block's date line.
struct EntryLayout
{
    QLatin1StringView blockTag;
    QList<QLatin1StringView> tags; // one line tag per column, "<date>" first
    QStringList labels;            // the column headers, for the notes
    QList<int> widths;             // per column the width of its table column; 0 = not cut
    // The date is written as "DD.MM.CCYY"; else in the sender's own date format.
    bool engineDate = false;
};

// One block: the cells in column order, as cleaned and cut, and its date.
struct EntryRow
{
    QStringList cells; // cells[0]: the date in the receiver's format when readable, else as the file has it
    QDate date;        // invalid when the block has none or it could not be read
};

struct EntryImport
{
    QList<EntryRow> rows;
    QList<ImportNotes::Note> notes;
};

// Takes a section of tagged blocks apart. A block is a part between block tags
// that holds a date line; each of its lines is read by the tag it starts with
// (after any indentation), the first such line deciding, so a block survives
// missing, reordered or unevenly indented lines. A line missing gives an
// empty cell; every row has all its cells. At most MaxBlocks blocks are read.
class EntrySectionParser
{
public:
    static constexpr int MaxBlocks = 2000;

    static EntryImport parse(const QString &section, const EntryLayout &layout, const QString &receiverPicture);
};
