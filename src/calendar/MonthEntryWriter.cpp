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

bool isMark(QChar c) { return c.unicode() >= FirstMark && c.unicode() <= LastMark; }

bool holdsMark(const QString &text) { return std::any_of(text.begin(), text.end(), isMark); }

QString withValues(const QString &text, const QStringList &values)
{
    if (!holdsMark(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += isMark(c) ? values.value(c.unicode() - FirstMark) : QString(c);
    return out;
}

// The format with the values in its texts (a link's target, an image's name).
QTextCharFormat withValues(const QTextCharFormat &format, const QStringList &values)
{
    QTextCharFormat filled = format;
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (it.value().typeId() == QMetaType::QString) {
            filled.setProperty(it.key(), withValues(it.value().toString(), values));
        } else if (it.value().typeId() == QMetaType::QStringList) {
            QStringList texts = it.value().toStringList();
            for (QString &text : texts)
                text = withValues(text, values);
            filled.setProperty(it.key(), texts);
        }
    }
    return filled;
}

bool formatHoldsMark(const QTextCharFormat &format)
{
    const QMap<int, QVariant> properties = format.properties();
    for (const QVariant &property : properties) {
        if (property.typeId() == QMetaType::QString && holdsMark(property.toString()))
            return true;
        if (property.typeId() == QMetaType::QStringList && holdsMark(property.toStringList().join(QString())))
            return true;
    }
    return false;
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
            isMark(c) || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph ||
            u == QChar::ObjectReplacementCharacter || (c.isSpace() && (u != ' ' || previous == QLatin1Char(' '))))
            return false;
        previous = c;
    }
    return true;
}

// The template as the cursor's document would take its HTML, a mark for each
// value that is not empty: the blanks around an empty one fold as they do in
// the entry.
const MonthEntryWriter::Template &MonthEntryWriter::templateOf(const QString &form, const QStringList &values,
                                                               const QTextCursor &cursor)
{
    QString key = form;
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i) {
        key += values[i].isEmpty() ? QLatin1Char('0') : QLatin1Char('1');
        marks.append(values[i].isEmpty() ? QString() : QString(QChar(char16_t(FirstMark + i))));
    }
    if (const auto found = m_templates.constFind(key); found != m_templates.constEnd())
        return *found;
    QTextDocument scratch;
    QTextCursor(&scratch).insertFragment(
        QTextDocumentFragment::fromHtml(fillTemplate(form, marks), cursor.document()));
    Template parsed;
    parsed.parsed = scratch.blockCount() == 1 && values.size() <= LastMark - FirstMark + 1;
    for (auto it = scratch.begin().begin(); parsed.parsed && !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        parsed.runs.append({fragment.text(), fragment.charFormat(), formatHoldsMark(fragment.charFormat())});
    }
    return *m_templates.insert(key, parsed);
}

void MonthEntryWriter::append(QTextCursor &cursor, const CalendarEntries::Parts &entry)
{
    const Template &form = templateOf(entry.form, entry.values, cursor);
    if (!form.parsed || !std::all_of(entry.values.begin(), entry.values.end(), standsAsItIs)) {
        cursor.insertHtml(fillTemplate(entry.form, entry.values));
        return;
    }
    for (const Run &run : form.runs)
        cursor.insertText(withValues(run.text, entry.values),
                          run.formatHasMarks ? withValues(run.format, entry.values) : run.format);
}
