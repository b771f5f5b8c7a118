/*
 * Turns an HTML sheet into the tables, rows and cells that PaintedTablePages lays out, using a
 * small scanner rather than a full HTML parser. fromHtml walks the text and hands each stretch
 * between tags, and each parsed tag, to a Reader in document order. The Reader keeps a stack of
 * open tables along with the state of the open row and cell. Cell text is decoded from entities
 * and its spaces collapsed the way the rich-text layout shows them; parts in another face (bold,
 * font size) are kept as runs. A table nested in a row splits that row around it, each counted row
 * gets a leaf number, and after reading each table's column count is set from its widest row.
 */
#include "PaintedTables.h"

#include "StepProgress.h"

#include <QHash>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// A tag's few attributes as written in the HTML, which outlives them; looked up
// by their lower-case names.
class TagAttributes
{
public:
    // The views point into the HTML. Duplicates are kept, and lookups find the first one.
    void insert(QStringView name, QStringView value) { m_pairs.append({name, value}); }
    bool contains(QLatin1String name) const
    {
        return std::any_of(m_pairs.begin(), m_pairs.end(),
                           [name](const auto &pair) { return pair.first.compare(name, Qt::CaseInsensitive) == 0; });
    }
    // Returns a copy of the first matching value. An attribute that is absent, or written without
    // a value, gives an empty string, so use contains to test for a bare attribute such as nowrap.
    QString value(QLatin1String name) const
    {
        for (const auto &[known, value] : m_pairs) {
            if (known.compare(name, Qt::CaseInsensitive) == 0)
                return value.toString();
        }
        return QString();
    }

private:
    // Holds up to four attributes inline before it allocates.
    QVarLengthArray<std::pair<QStringView, QStringView>, 4> m_pairs;
};

struct Tag
{
    // A name longer than this leaves length 0, so name() is empty and matches no tag the Reader
    // knows.
    static constexpr qsizetype LongestName = 15;
    // Lower case, "/name" for a closing tag; empty for a name longer than any tag read.
    QLatin1String name() const { return QLatin1String(lowered, length); }
    // A character beyond Latin-1 becomes 0 through toLatin1, so such a name matches no known tag
    // either.
    char lowered[LongestName] = {};
    qsizetype length = 0;
    TagAttributes attributes;
};

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Takes the text between '<' and '>'. The name runs up to a space or '/', so "br/" gives "br". A
// closing tag begins with '/', which stops that loop at once, so the second loop takes the slash
// and the name up to a space: "/TD" gives "/td".
Tag parseTag(QStringView inside)
{
    Tag tag;
    qsizetype pos = 0;
    while (pos < inside.size() && !inside.at(pos).isSpace() && inside.at(pos) != QLatin1Char('/'))
        ++pos;
    if (pos == 0 && !inside.isEmpty() && inside.at(0) == QLatin1Char('/')) {
        pos = 1;
        while (pos < inside.size() && !inside.at(pos).isSpace())
            ++pos;
    }
    if (pos <= Tag::LongestName) {
        for (qsizetype i = 0; i < pos; ++i)
            tag.lowered[i] = inside.at(i).toLower().toLatin1();
        tag.length = pos;
    }
    // Each pass skips spaces and slashes, then reads a name up to '=' or a space. Every pass moves
    // pos forward, so the loop ends. For "td colspan=2 nowrap" it stores colspan "2" and nowrap
    // with an empty value.
    while (pos < inside.size()) {
        while (pos < inside.size() && (inside.at(pos).isSpace() || inside.at(pos) == QLatin1Char('/')))
            ++pos;
        const qsizetype nameStart = pos;
        while (pos < inside.size() && inside.at(pos) != QLatin1Char('=') && !inside.at(pos).isSpace())
            ++pos;
        const QStringView name = inside.mid(nameStart, pos - nameStart);
        QStringView value;
        if (pos < inside.size() && inside.at(pos) == QLatin1Char('=')) {
            ++pos;
            const QChar quote = pos < inside.size() ? inside.at(pos) : QChar();
            if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
                const qsizetype end = inside.indexOf(quote, pos + 1);
                // An unclosed quote takes the rest of the tag. pos then passes the end, which ends
                // the loop.
                const qsizetype stop = end < 0 ? inside.size() : end;
                value = inside.mid(pos + 1, stop - pos - 1);
                pos = stop + 1;
            } else {
                const qsizetype valueStart = pos;
                while (pos < inside.size() && !inside.at(pos).isSpace())
                    ++pos;
                value = inside.mid(valueStart, pos - valueStart);
            }
        }
        // With "a = b", the stray "=b" has an empty name and is dropped, so only "a" with no value
        // is kept.
        if (!name.isEmpty())
            tag.attributes.insert(name, value);
    }
    return tag;
}

// Entities become their characters, and any whitespace other than a plain space becomes a space.
QString decoded(QStringView text)
{
    static const QHash<QString, QChar> named{
        {QStringLiteral("amp"), u'&'},   {QStringLiteral("lt"), u'<'},     {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'},  {QStringLiteral("apos"), u'\''},  {QStringLiteral("nbsp"), u' '},
        {QStringLiteral("auml"), u'ä'},  {QStringLiteral("ouml"), u'ö'},   {QStringLiteral("uuml"), u'ü'},
        {QStringLiteral("Auml"), u'Ä'},  {QStringLiteral("Ouml"), u'Ö'},   {QStringLiteral("Uuml"), u'Ü'},
        {QStringLiteral("szlig"), u'ß'}, {QStringLiteral("euro"), u'€'}};
    // Text with no '&' and no other whitespace is returned unchanged, without a character loop.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c == u'&' || (c.isSpace() && c != u' '); }))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // An entity is an '&' whose ';' lies within ten characters. Otherwise the '&' is copied as
        // it stands.
        const qsizetype end = c == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i) : -1;
        if (end < 0 || end - i > 10) {
            out += c.isSpace() ? QChar(u' ') : c;
            continue;
        }
        const QStringView entity = text.mid(i + 1, end - i - 1);
        bool ok = false;
        char32_t code = 0;
        // A numeric entity is hex after "#x" and decimal after "#", and it is taken only when it
        // parses.
        if (entity.startsWith(QLatin1String("#x")) || entity.startsWith(QLatin1String("#X")))
            code = entity.mid(2).toUInt(&ok, 16);
        else if (entity.startsWith(QLatin1Char('#')))
            code = entity.mid(1).toUInt(&ok, 10);
        if (ok) {
            out += QString::fromUcs4(&code, 1);
        } else if (const auto found = named.constFind(entity.toString()); found != named.constEnd()) {
            out += *found;
        } else {
            // For an unknown name, only the '&' is copied and the loop goes on after it, so the
            // rest of the text stays literal.
            out += c;
            continue;
        }
        // Moves past the ';'; the loop's ++i then steps beyond it.
        i = end;
    }
    return out;
}

// A line's spaces run together and go at its ends; the spaces kept on one
// line (no-break spaces) stay as they are.
QString collapsedLine(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
        // Drops a space at the start of the line or after another space, so "  a  b " becomes "a
        // b" once the last space is chopped.
        if (c == QLatin1Char(' ') && (out.isEmpty() || out.back() == QLatin1Char(' ')))
            continue;
        out += c;
    }
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

// Each line's spaces run together, as the rich-text layout shows them; no empty lines at the end.
QString shownText(const QString &text)
{
    // Text on a single line needs no split.
    if (!text.contains(QLatin1Char('\n')))
        return collapsedLine(text);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = collapsedLine(line);
    // Empty lines at the end are removed, while empty lines between text lines stay.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

// As shownText, the faces of the text's parts kept with the characters they
// hold; the runs left are those of the text shown.
QList<PaintedTables::Run> shownRuns(const QString &text, const QList<PaintedTables::Run> &runs, QString &shown)
{
    QString out;
    QList<PaintedTables::Run> kept;
    qsizetype lineStart = 0;
    qsizetype at = 0;
    // Adds a character in the given face, starting a new run when the face differs from the last
    // run's.
    const auto keep = [&](QChar c, const PaintedTables::Run &face) {
        if (kept.isEmpty() || kept.last().bold != face.bold || kept.last().scale != face.scale)
            kept.append({0, face.bold, face.scale});
        ++kept.last().length;
        out += c;
    };
    // Removes the last character and also its run once that run is empty, so text and runs stay
    // the same length.
    const auto chop = [&] {
        out.chop(1);
        if (--kept.last().length == 0)
            kept.removeLast();
    };
    for (const PaintedTables::Run &run : runs) {
        // at walks the text in step with the runs, which cover it exactly as addRun builds them.
        for (qsizetype i = 0; i < run.length; ++i, ++at) {
            const QChar c = text.at(at);
            // A space before a newline is dropped, and the newline starts a new line where spaces
            // are collapsed again: "a  \n b" becomes "a\nb".
            if (c == QLatin1Char('\n')) {
                if (out.size() > lineStart && out.back() == QLatin1Char(' '))
                    chop();
                keep(c, run);
                lineStart = out.size();
            } else if (c != QLatin1Char(' ') || (out.size() > lineStart && out.back() != QLatin1Char(' '))) {
                keep(c, run);
            }
        }
    }
    // Trailing newlines and spaces go, as in shownText.
    while (!out.isEmpty() && (out.back() == QLatin1Char('\n') || out.back() == QLatin1Char(' ')))
        chop();
    shown = out;
    return kept;
}

QColor colourOf(const Tag &tag)
{
    const QString value = tag.attributes.value(QLatin1String("bgcolor"));
    // A missing bgcolor gives an invalid colour, which callers read as no background.
    return value.isEmpty() ? QColor() : QColor(value);
}

// The scale of a font size as the rich-text layout takes it.
double sizeScale(const QString &size)
{
    bool ok = false;
    // A signed size is a step from the base size; a plain number n is n - 3 steps from size 3. So
    // "5" and "+2" both give 1.5, and "-1" gives 0.8.
    const int steps = size.startsWith(QLatin1Char('+')) || size.startsWith(QLatin1Char('-')) ? size.toInt(&ok)
                                                                                              : size.toInt(&ok) - 3;
    if (!ok || steps == 0)
        return 1.0;
    static const double Scales[] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    // Steps beyond the table are clamped: "7" gives 2.4 and "1" gives 0.7. Unparsable text gives
    // 1.0.
    return Scales[std::clamp(steps + 2, 0, 6)];
}

// Receives text and tags in document order and builds m_out. finish must come last so that tables
// left open are closed and the final row goes out.
class Reader
{
public:
    explicit Reader(PaintedTables &out) : m_out(out) {}

    void text(QStringView raw)
    {
        if (m_title) {
            m_out.title += decoded(raw);
            return;
        }
        // Blank text outside a cell, such as the spaces between tags, is dropped before any
        // decoding.
        if (!m_inCell && isBlank(raw))
            return;
        QString shown = decoded(raw);
        // Inside <nobr>, spaces become no-break spaces so the line never breaks there.
        if (m_noBreak > 0)
            shown.replace(QLatin1Char(' '), QChar::Nbsp);
        const bool blank = isBlank(shown);
        if (blank && !m_inCell)
            return;
        Cell &cell = cellForText();
        const bool bold = m_bold > 0 || m_cellBold;
        const double scale = m_scale.isEmpty() ? 1.0 : m_scale.last();
        // The cell's own face comes from its first non-blank text, so leading spaces do not fix
        // it.
        if (!blank && isBlank(cell.text)) {
            cell.bold = bold;
            cell.scale = scale;
        }
        // addRun reads the cell's text as it was before this text, so it must run before the
        // append.
        addRun(cell, shown.size(), bold, scale);
        cell.text += shown;
    }

    void tag(const Tag &tag)
    {
        const QLatin1String name = tag.name();
        // Title text goes to m_out.title until </title>.
        if (name == QLatin1String("title") || name == QLatin1String("/title")) {
            m_title = name == QLatin1String("title");
        } else if (name == QLatin1String("table")) {
            openTable(tag);
        } else if (name == QLatin1String("/table")) {
            closeTable();
        } else if (name == QLatin1String("tr")) {
            endCellStyles();
            endRow();
            if (!m_open.isEmpty()) {
                m_row = PaintedTables::Row{m_open.last(), {}, colourOf(tag)};
                // Only the first <tr> of a table marks a heading row.
                m_row.heads = m_rowsInTable++ == 0;
                m_partial = false;
                m_rowAlignment = alignmentOf(tag, Qt::AlignLeft);
                m_inRow = true;
                m_counted = true;
                // Lets emitRow tell whether a nested table counted any row while this row was
                // open.
                m_leavesBefore = m_leaves;
            }
        } else if (name == QLatin1String("/tr")) {
            endCellStyles();
            endRow();
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            endCellStyles();
            openCell(tag);
            // Set after openCell, because openCell resets m_cellBold.
            if (name == QLatin1String("th"))
                m_cellBold = true;
        } else if (name == QLatin1String("/td") || name == QLatin1String("/th")) {
            endCellStyles();
            m_inCell = false;
        } else if (name == QLatin1String("b") || name == QLatin1String("strong")) {
            ++m_bold;
        } else if (name == QLatin1String("/b") || name == QLatin1String("/strong")) {
            // An unmatched closing tag never drives the count below zero.
            m_bold = std::max(0, m_bold - 1);
        } else if (name == QLatin1String("font") || name == QLatin1String("big")) {
            // Sizes stack rather than multiply: the innermost open font alone sets the scale.
            m_scale.append(name == QLatin1String("big") ? 1.2 : sizeScale(tag.attributes.value(QLatin1String("size"))));
        } else if ((name == QLatin1String("/font") || name == QLatin1String("/big")) && !m_scale.isEmpty()) {
            m_scale.removeLast();
        } else if (name == QLatin1String("nobr")) {
            ++m_noBreak;
        } else if (name == QLatin1String("/nobr")) {
            m_noBreak = std::max(0, m_noBreak - 1);
        } else if (name == QLatin1String("br")) {
            // A <br> is a one-character run in the current face, so runs keep covering the text.
            Cell &cell = cellForText();
            addRun(cell, 1, m_bold > 0 || m_cellBold, m_scale.isEmpty() ? 1.0 : m_scale.last());
            cell.text += QLatin1Char('\n');
        } else if (name == QLatin1String("hr")) {
            cellForText().rule = true;
        }
    }

    void finish()
    {
        while (!m_open.isEmpty())
            closeTable();
        endRow();
    }

private:
    using Cell = PaintedTables::Cell;

    // A font or bold left open in a cell ends with it, as the rich-text import ends it.
    void endCellStyles()
    {
        // Keeps only the fonts and bold that were open around the current table and drops those
        // opened inside the cell.
        m_scale.resize(std::min(m_scale.size(), m_tableScales));
        m_bold = std::min(m_bold, m_tableBold);
        m_noBreak = 0;
    }

    // An absent or unknown align keeps the given default; for cells that default is the row's
    // alignment.
    static Qt::Alignment alignmentOf(const Tag &tag, Qt::Alignment otherwise)
    {
        const QString align = tag.attributes.value(QLatin1String("align")).toLower();
        if (align == QLatin1String("center"))
            return Qt::AlignHCenter;
        if (align == QLatin1String("right"))
            return Qt::AlignRight;
        if (align == QLatin1String("left"))
            return Qt::AlignLeft;
        return otherwise;
    }

    static bool keepsOneLine(const Tag &tag)
    {
        if (tag.attributes.contains(QLatin1String("nowrap")))
            return true;
        QString style = tag.attributes.value(QLatin1String("style")).toLower();
        style.remove(QLatin1Char(' '));
        // Spaces are removed and the text lowered, so "White-Space: nowrap" matches as well.
        return style.contains(QLatin1String("white-space:nowrap"));
    }

    void openTable(const Tag &tag)
    {
        // The row around the table ends before it, and goes on after it as a row of its own.
        if (m_inRow) {
            // The row's cells so far go out as a partial row. inRow and inCell come back so that,
            // after the table, the row can go on.
            const bool inCell = m_inCell;
            m_partial = true;
            emitRow(true);
            m_inRow = true;
            m_inCell = inCell;
        }
        PaintedTables::Table table;
        table.depth = int(m_open.size());
        if (!m_open.isEmpty()) {
            const PaintedTables::Table &around = m_out.tables[std::size_t(m_open.last())];
            // A nested table is inset by the enclosing table's own inset plus its spacing and
            // padding.
            table.inset = around.inset + around.spacing + around.padding;
            table.parent = m_open.last();
        }
        table.background = colourOf(tag);
        bool ok = false;
        // Spacing and padding replace the defaults only when they parse as numbers.
        const double spacing = tag.attributes.value(QLatin1String("cellspacing")).toDouble(&ok);
        if (ok)
            table.spacing = spacing;
        const double padding = tag.attributes.value(QLatin1String("cellpadding")).toDouble(&ok);
        if (ok)
            table.padding = padding;
        // Saves the enclosing row's state; closeTable restores it when the table ends.
        m_stack.append({m_row, m_rowAlignment, m_inRow, m_inCell, m_cellBold, m_tableScales, m_tableBold, m_counted,
                        m_leavesBefore, m_rowsInTable});
        m_counted = false;
        m_rowsInTable = 0;
        // Fonts and bold open now belong to the table's surroundings, and endCellStyles trims back
        // to them.
        m_tableScales = m_scale.size();
        m_tableBold = m_bold;
        m_inRow = false;
        m_open.append(int(m_out.tables.size()));
        m_out.tables.push_back(table);
        m_inRow = false;
        m_inCell = false;
    }

    void closeTable()
    {
        // A stray </table> is ignored.
        if (m_open.isEmpty())
            return;
        // Ends the nested table's last row before the enclosing state returns.
        endRow();
        m_open.removeLast();
        const Saved saved = m_stack.takeLast();
        m_row = saved.row;
        // The row's earlier cells already went out before the table.
        m_row.cells.clear();
        m_rowAlignment = saved.alignment;
        m_inRow = saved.inRow;
        m_inCell = saved.inCell;
        m_cellBold = saved.cellBold;
        // Trims with the nested table's limits before the saved limits come back; restoring first
        // would keep fonts opened inside the table.
        m_scale.resize(std::min(m_scale.size(), m_tableScales));
        m_bold = std::min(m_bold, m_tableBold);
        m_tableScales = saved.tableScales;
        m_tableBold = saved.tableBold;
        m_counted = saved.counted;
        m_leavesBefore = saved.leavesBefore;
        m_rowsInTable = saved.rowsInTable;
        m_row.heads = saved.row.heads;
        // What follows the table in the row shows only if it has something to show.
        m_partial = m_inRow;
        if (m_inRow && m_inCell)
            m_row.cells.append(Cell{}); // the rest of the cell around the table
    }

    void openCell(const Tag &tag)
    {
        // A <td> without <tr> starts a row in the innermost table, and outside every table it is
        // ignored.
        if (!m_inRow) {
            if (m_open.isEmpty())
                return;
            m_row = PaintedTables::Row{m_open.last(), {}, QColor()};
            m_inRow = true;
        }
        Cell cell;
        cell.background = colourOf(tag);
        cell.alignment = alignmentOf(tag, m_rowAlignment);
        // A missing or non-positive colspan counts as 1.
        cell.span = std::max(1, tag.attributes.value(QLatin1String("colspan")).toInt());
        cell.noWrap = keepsOneLine(tag);
        m_row.cells.append(cell);
        m_inCell = true;
        m_cellBold = false;
    }

    Cell &cellForText()
    {
        if (!m_inRow) {
            // Text outside every table: a row of a table of its own.
            if (m_open.isEmpty()) {
                // The loose table is created once, on the first loose text, and its row stays open
                // until a tag ends it.
                if (m_loose < 0) {
                    m_loose = int(m_out.tables.size());
                    m_out.tables.push_back(PaintedTables::Table{0, 1, 0, 0, QColor(), 0});
                }
                m_row = PaintedTables::Row{m_loose, {}, QColor()};
            } else {
                m_row = PaintedTables::Row{m_open.last(), {}, QColor()};
            }
            m_inRow = true;
        }
        // Text after </td> in the same row starts a new cell.
        if (m_row.cells.isEmpty() || !m_inCell) {
            m_row.cells.append(Cell{});
            m_inCell = true;
        }
        Cell &cell = m_row.cells.last();
        if (m_cellBold && cell.text.isEmpty())
            cell.bold = true;
        return cell;
    }

    // A row goes out unless it only held tables; an empty row parts the rows around it.
    // The row's end, or what it shows before a table inside it (partial).
    void emitRow(bool partial = false)
    {
        bool shows = false;
        for (Cell &cell : m_row.cells) {
            // Recorded before spaces are collapsed and only for non-blank text.
            cell.endsInSpace = cell.text.endsWith(QLatin1Char(' ')) && !isBlank(cell.text);
            // Several runs go through shownRuns so each face still covers the characters it held
            // after collapsing.
            if (cell.runs.size() > 1) {
                QString shown;
                cell.runs = shownRuns(cell.text, cell.runs, shown);
                cell.text = shown;
            } else {
                cell.text = shownText(cell.text);
            }
            // With at most one run left, the cell's own face stands for the whole text.
            if (cell.runs.size() <= 1)
                cell.runs.clear();
            // Applied after collapsing, so a nowrap cell's single spaces become no-break spaces.
            if (cell.noWrap)
                cell.text.replace(QLatin1Char(' '), QChar::Nbsp);
            shows = shows || cell.rule || !cell.text.isEmpty() || cell.background.isValid();
        }
        // A row counts as the window's pages count it: when no table inside it has a row that counts.
        m_row.leaf = -1;
        // A full row that began with <tr> takes the next leaf number only if no nested row was
        // counted meanwhile; otherwise its leaf stays -1. Partial emits do not use up the count.
        if (!partial && m_counted) {
            if (m_leaves == m_leavesBefore)
                m_row.leaf = m_leaves++;
            m_counted = false;
        }
        // A row that shows nothing still goes out when it has cells, so it parts the rows around
        // it; an empty partial remainder is dropped.
        if (shows || (!m_partial && !m_row.cells.isEmpty()))
            m_out.rows.push_back(m_row);
        m_row.cells.clear();
        m_inRow = false;
        m_inCell = false;
    }

    void endRow()
    {
        if (m_inRow)
            emitRow();
        else if (m_counted && m_leaves == m_leavesBefore)
            ++m_leaves; // a counted row that showed nothing
        m_counted = false;
    }

    // The face of text about to be added to the cell: runs only once a part differs.
    void addRun(Cell &cell, qsizetype length, bool bold, double scale)
    {
        // Empty text adds nothing.
        if (length == 0)
            return;
        // The cell's first text only records its face, and no runs are made yet.
        if (cell.text.isEmpty()) {
            m_textFace = {0, bold, scale};
            return;
        }
        // When a second face appears, a first run is made that covers all the text so far.
        // Example: plain "a" then bold "b" gives runs {1, plain} and {1, bold}.
        if (cell.runs.isEmpty()) {
            if (m_textFace.bold == bold && m_textFace.scale == scale)
                return;
            cell.runs.append({cell.text.size(), m_textFace.bold, m_textFace.scale});
        }
        if (cell.runs.last().bold == bold && cell.runs.last().scale == scale)
            cell.runs.last().length += length;
        else
            cell.runs.append({length, bold, scale});
    }

    // The state of a table's surroundings, saved by openTable and restored by closeTable.
    struct Saved
    {
        PaintedTables::Row row;
        Qt::Alignment alignment;
        bool inRow;
        bool inCell;
        bool cellBold;
        qsizetype tableScales;
        int tableBold;
        bool counted;
        int leavesBefore;
        int rowsInTable;
    };

    PaintedTables &m_out;
    // Indexes of the open tables into m_out.tables, innermost last.
    QList<int> m_open;
    QList<Saved> m_stack;
    PaintedTables::Row m_row;
    Qt::Alignment m_rowAlignment = Qt::AlignLeft;
    bool m_inRow = false;
    bool m_inCell = false;
    bool m_cellBold = false;
    bool m_title = false;
    bool m_partial = false; // the row holds a table: what is left of it shows only with text
    int m_bold = 0;
    int m_noBreak = 0; // <nobr> open around the text
    PaintedTables::Run m_textFace; // of the open cell's text while it has one face
    int m_leaves = 0;       // the rows counted so far
    int m_leavesBefore = 0; // when the open row began
    bool m_counted = false; // the open row began with <tr>: it may count
    int m_rowsInTable = 0;  // the <tr> of the innermost open table so far
    // The scales of open fonts, innermost last.
    QList<double> m_scale;
    qsizetype m_tableScales = 0; // the fonts and bold open around the current table
    int m_tableBold = 0;
    // Index of the table for text outside every table, or -1 until one is needed.
    int m_loose = -1;
};

} // namespace

PaintedTables PaintedTables::fromHtml(const QString &html, StepProgress *progress)
{
    PaintedTables tables;
    Reader reader(tables);
    qsizetype pos = 0;
    const QStringView all(html);
    qsizetype nextStep = 0; // where the next step is told
    while (pos < all.size()) {
        // nextStep is the position where the step next changes, so progress is told at most
        // ReadSteps times. With 10 steps and 1000 characters, steps are told at 0, 100, 200 and so
        // on.
        if (progress && pos >= nextStep) {
            const int step = int(pos * ReadSteps / all.size());
            progress->setStep(step);
            // A cancel stops reading, but finish still runs on what was read.
            if (progress->wasCanceled())
                break;
            nextStep = (step + 1) * all.size() / ReadSteps;
        }
        const qsizetype open = all.indexOf(QLatin1Char('<'), pos);
        // With no further '<', the rest is text.
        if (open < 0) {
            reader.text(all.mid(pos));
            break;
        }
        if (open > pos)
            reader.text(all.mid(pos, open - pos));
        // A comment is skipped up to its "-->", or to the end when it has none.
        if (all.mid(open, 4) == QLatin1String("<!--")) {
            const qsizetype end = all.indexOf(QLatin1String("-->"), open);
            pos = end < 0 ? all.size() : end + 3;
            continue;
        }
        const qsizetype close = all.indexOf(QLatin1Char('>'), open);
        // Nothing after an unclosed '<' is read.
        if (close < 0)
            break;
        // Declarations such as <!DOCTYPE> are skipped. open + 1 is in range because the '>' lies
        // after open.
        if (all.at(open + 1) != QLatin1Char('!'))
            reader.tag(parseTag(all.mid(open + 1, close - open - 1)));
        pos = close + 1;
    }
    reader.finish();
    // A table's column count is the largest sum of spans over its rows, and it never drops below
    // the initial value.
    for (const Row &row : tables.rows) {
        int columns = 0;
        for (const Cell &cell : row.cells)
            columns += cell.span;
        Table &table = tables.tables[std::size_t(row.table)];
        table.columns = std::max(table.columns, columns);
    }
    return tables;
}
