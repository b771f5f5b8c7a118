/*
 * Reads a section of tagged blocks into rows of cells by a given layout. parse splits the section
 * at the block tag and keeps blocks that hold a date line. For each kept block, entryRowOf fills
 * one cell per line tag, matching lines through entryColumnOf. Notes from cut values and
 * unreadable dates all collect in one ImportNotes.
 */
#include "EntrySectionParser.h"

#include "DatePicture.h"
#include "ExchangeDate.h"
#include "ExchangeFormat.h"

#include <QCoreApplication>

namespace {

// The column whose tag the line starts with, after its indentation; -1 for none.
int entryColumnOf(QStringView line, const EntryLayout &layout, qsizetype &valueAt)
{
    qsizetype start = 0;
    // Leading whitespace is skipped, so indented lines still match their tag.
    while (start < line.size() && line[start].isSpace())
        ++start;
    const QStringView rest = line.mid(start);
    // Tags are tried in column order, and the first one the line starts with wins.
    for (qsizetype column = 0; column < layout.tags.size(); ++column) {
        if (rest.startsWith(layout.tags[column])) {
            valueAt = start + layout.tags[column].size();
            return int(column);
        }
    }
    return -1;
}

EntryRow entryRowOf(QStringView block, const EntryLayout &layout, const QString &receiverPicture,
                    ImportNotes &notes)
{
    EntryRow row;
    row.cells = QStringList(layout.tags.size(), QString());
    QList<bool> seen(layout.tags.size(), false);
    for (QStringView line : block.tokenize(QLatin1Char('\n'))) {
        qsizetype valueAt = 0;
        const int column = entryColumnOf(line, layout, valueAt);
        // A repeated tag within a block is ignored: only its first line fills the cell.
        if (column < 0 || seen[column])
            continue;
        seen[column] = true;
        // A layout with fewer widths than tags leaves the extra columns uncut.
        const int width = column < layout.widths.size() ? layout.widths[column] : 0;
        row.cells[column] = notes.fit(line.mid(valueAt), width, layout.labels.value(column));
    }
    const QString raw = row.cells[0].trimmed();
    // Example: with engineDate set, "05.03.2021" is read as DD.MM.CCYY and then shown in the
    // receiver's picture. An unreadable non-empty date stays as written and adds a note; an empty
    // date adds none.
    const QString picture = layout.engineDate ? QString(ExchangeFormat::EngineDatePicture) : receiverPicture;
    row.date = ExchangeDate::parse(raw, picture);
    if (row.date.isValid())
        row.cells[0] = DatePicture::format(DatePicture::fromDate(row.date), receiverPicture);
    else if (!raw.isEmpty())
        notes.addUnreadableDate(layout.labels.value(0), raw);
    return row;
}

bool hasEntryDateLine(QStringView block, const EntryLayout &layout)
{
    for (QStringView line : block.tokenize(QLatin1Char('\n'))) {
        qsizetype valueAt = 0;
        if (entryColumnOf(line, layout, valueAt) == 0)
            return true;
    }
    return false;
}

} // namespace

EntryImport EntrySectionParser::parse(const QString &section, const EntryLayout &layout,
                                      const QString &receiverPicture)
{
    EntryImport result;
    if (layout.tags.isEmpty())
        return result;
    ImportNotes notes;
    // The text before the first block tag is also a block, kept only if it holds a date line.
    for (QStringView block : QStringView(section).tokenize(layout.blockTag)) {
        if (!hasEntryDateLine(block, layout))
            continue;
        // Only blocks with a date line count. Reading stops at MaxBlocks rows with a single note.
        if (result.rows.size() >= MaxBlocks) {
            notes.add(layout.labels.value(0),
                      QCoreApplication::translate("EntrySectionParser", "nach %1 Einträgen wurde der Rest übergangen")
                          .arg(MaxBlocks));
            break;
        }
        result.rows.append(entryRowOf(block, layout, receiverPicture, notes));
    }
    result.notes = notes.notes();
    return result;
}
