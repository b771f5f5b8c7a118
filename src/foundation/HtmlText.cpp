/*
 * Turns plain user text into HTML snippets: escaped lines as table rows or joined by breaks, text
 * wrapped at a width, and a document encoded as UTF-8 with a charset declared.
 */
#include "HtmlText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct HtmlTexts
{
    Q_DECLARE_TR_FUNCTIONS(HtmlText)
};

// Keeps each line that holds more than whitespace, unchanged, its leading blanks included.
QStringList usedLines(const QString &text)
{
    QStringList used;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            used.append(line);
    return used;
}

QString rows(const QString &text, const char *rowPattern)
{
    QString html = HtmlTexts::tr("<table border=0 width=100%>");
    const QString row = HtmlTexts::tr(rowPattern);
    for (const QString &line : usedLines(text))
        html += row.arg(line.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

} // namespace

QString newlinesToBlanks(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

QString breakHtmlLines(const QString &text, int width)
{
    // Short texts come back whole: with width 10, any text of up to 14 characters is only escaped.
    if (width < 1 || text.size() < width + 5)
        return text.toHtmlEscaped();

    QString rest = text;
    QString piece = rest.left(width);
    QString result;
    while (rest.size() > width) {
        const qsizetype blank = piece.lastIndexOf(QLatin1Char(' '));
        if (blank < 0) {
            result += piece.toHtmlEscaped() + QStringLiteral("-<br>");
            rest.remove(0, width);
        } else if (blank == 0) {
            // A word longer than the line follows a break: drop the blank so the
            // word is split on the next round instead of looping here.
            rest.remove(0, 1);
        } else {
            result += piece.left(blank).toHtmlEscaped() + QStringLiteral("<br>");
            // Removes up to the blank but not the blank itself, so the next piece starts with it;
            // a later blank in that piece breaks there, otherwise the blank == 0 branch drops it.
            rest.remove(0, blank);
        }
        piece = rest.left(width);
    }
    return result + piece.toHtmlEscaped();
}

QString htmlBoldTable(const QString &text)
{
    return rows(text, "<tr><td><b>%1</b></td></tr>");
}

QString htmlTable(const QString &text)
{
    return rows(text, "<tr><td>%1</td></tr>");
}

QString htmlLineBreaks(const QString &text)
{
    const QString line = HtmlTexts::tr("%1<br>");
    QString html;
    for (const QString &used : usedLines(text))
        html += line.arg(used.toHtmlEscaped());
    // Removes the four characters of the last "<br>"; with no used lines the empty result stays
    // empty.
    html.chop(4);
    return html;
}

QByteArray utf8Html(QString html)
{
    // Any "charset" in the document, even in body text, counts as declared; the meta tag goes
    // right after "<head>", six characters, or at the very start when there is no head.
    if (!html.contains(QLatin1String("charset"), Qt::CaseInsensitive)) {
        const qsizetype head = html.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive);
        html.insert(head >= 0 ? head + 6 : 0, QLatin1String("<meta charset=\"utf-8\" />"));
    }
    return html.toUtf8();
}
