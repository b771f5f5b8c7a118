#include "MonthEntryWriter.h"

#include "TemplateText.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

// The mark of value i: a private-use character, which no value may hold.
constexpr char16_t FirstMark = 0xE000;
constexpr char16_t LastMark = 0xE0FF;
// Which values of an entry are empty is kept as bits.
constexpr qsizetype MostValues = 32;

bool isMark(QChar c) { return c.unicode() >= FirstMark && c.unicode() <= LastMark; }

bool holdsMark(const QString &text) { return std::any_of(text.begin(), text.end(), isMark); }

QString withValues(const QString &text, const QStringList &values)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (isMark(c))
            out += values.value(c.unicode() - FirstMark);
        else
            out += c;
    }
    return out;
}

bool propertyHoldsMark(const QVariant &property)
{
    if (property.typeId() == QMetaType::QString)
        return holdsMark(property.toString());
    if (property.typeId() == QMetaType::QStringList)
        return holdsMark(property.toStringList().join(QString()));
    return false;
}

// The format with the values in those of its texts that hold marks.
QTextCharFormat withValues(const QTextCharFormat &format, const QList<int> &marked, const QStringList &values)
{
    QTextCharFormat filled = format;
    for (const int id : marked) {
        const QVariant property = format.property(id);
        if (property.typeId() == QMetaType::QString) {
            filled.setProperty(id, withValues(property.toString(), values));
        } else {
            QStringList texts = property.toStringList();
            for (QString &text : texts)
                text = withValues(text, values);
            filled.setProperty(id, texts);
        }
    }
    return filled;
}

} // namespace

// Words parted by single blanks, without markup or characters the parser
// treats in a way of its own: the HTML gives the value back as it stands.
bool MonthEntryWriter::standsAsItIs(const QString &value)
{
    if (value.isEmpty())
        return true; // left out of the template, as it is from the HTML
    if (value.front().isSpace() || value.back().isSpace())
        return false;
    QChar previous;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u == '<' || u == '>' || u == '&' || u == '"' || u == '\'' || u < 0x20 || (u >= 0x7F && u <= 0xA0) ||
            isMark(c) || u == QChar::LineSeparator || u == QChar::ParagraphSeparator ||
            u == QChar::ObjectReplacementCharacter || (c.isSpace() && (u != ' ' || previous == QLatin1Char(' '))))
            return false;
        previous = c;
    }
    return true;
}

// The template as the cursor's document would take its HTML, a mark for each
// value that is not empty: the blanks around an empty one fold as they do in
// the entry.
const MonthEntryWriter::Template &MonthEntryWriter::templateOf(const CalendarEntries::Parts &entry,
                                                               const QTextCursor &cursor)
{
    const QStringList &values = entry.values;
    quint32 empty = 0;
    for (qsizetype i = 0; i < values.size() && i < MostValues; ++i) {
        if (values[i].isEmpty())
            empty |= 1u << i;
    }
    QHash<quint32, Template> &forms = m_templates[entry.form];
    if (const auto found = forms.constFind(empty); found != forms.constEnd())
        return *found;
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks.append(values[i].isEmpty() ? QString() : QString(QChar(char16_t(FirstMark + i))));
    QTextDocument scratch;
    QTextCursor(&scratch).insertFragment(
        QTextDocumentFragment::fromHtml(fillTemplate(entry.form, marks), cursor.document()));
    Template parsed;
    parsed.parsed = scratch.blockCount() == 1 && values.size() <= MostValues;
    for (auto it = scratch.begin().begin(); parsed.parsed && !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        Run run{fragment.text(), fragment.charFormat(), holdsMark(fragment.text()), {}};
        const QMap<int, QVariant> properties = run.format.properties();
        for (auto property = properties.cbegin(); property != properties.cend(); ++property) {
            if (propertyHoldsMark(property.value()))
                run.markedProperties.append(property.key());
        }
        parsed.runs.append(run);
    }
    return *forms.insert(empty, parsed);
}

// A line break goes in with a format that asks for no shaping: the layout
// shapes each break on its own, it has no glyph to show, and the thousands of
// breaks in a full sheet were a good part of its layout.
void MonthEntryWriter::write(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(QChar::LineSeparator); at >= 0; at = text.indexOf(QChar::LineSeparator, from)) {
        writeRun(cursor, text.mid(from, at - from), format);
        QTextCharFormat lineBreak = format;
        lineBreak.setFontStyleStrategy(QFont::StyleStrategy(format.fontStyleStrategy() | QFont::PreferNoShaping));
        writeRun(cursor, QString(QChar::LineSeparator), lineBreak);
        from = at + 1;
    }
    writeRun(cursor, from == 0 ? text : text.mid(from), format);
}

void MonthEntryWriter::writeRun(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    if (text.isEmpty())
        return;
    if (!m_pendingText.isEmpty() && format != m_pendingFormat)
        flush(cursor);
    if (m_pendingText.isEmpty())
        m_pendingFormat = format;
    m_pendingText += text;
}

void MonthEntryWriter::flush(QTextCursor &cursor)
{
    if (m_pendingText.isEmpty())
        return;
    cursor.insertText(m_pendingText, m_pendingFormat);
    m_pendingText.clear();
}

void MonthEntryWriter::append(QTextCursor &cursor, const QList<CalendarEntries::Parts> &entries)
{
    for (const CalendarEntries::Parts &entry : entries) {
        const Template &form = templateOf(entry, cursor);
        if (!form.parsed || !std::all_of(entry.values.begin(), entry.values.end(), standsAsItIs)) {
            flush(cursor);
            cursor.insertHtml(fillTemplate(entry.form, entry.values));
            continue;
        }
        for (const Run &run : form.runs) {
            write(cursor, run.textHasMarks ? withValues(run.text, entry.values) : run.text,
                  run.markedProperties.isEmpty() ? run.format
                                                 : withValues(run.format, run.markedProperties, entry.values));
        }
    }
    flush(cursor);
}

void MonthEntryWriter::append(QTextCursor &cursor, const CalendarEntries::Parts &entry)
{
    append(cursor, QList<CalendarEntries::Parts>{entry});
}
