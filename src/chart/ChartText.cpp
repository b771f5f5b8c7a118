/*
 * Static helpers shared by the chart readers: they split text into lines and tab fields, take the
 * text after a keyword and check number fields. File lines keep their empty lines while pasted
 * text drops them, so line positions count differently in the two forms.
 */
#include "ChartText.h"

#include "LegacyText.h"

#include <cmath>

QStringList ChartText::textLines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QStringList> ChartText::fileLines(const QString &path)
{
    const Result<QString> text = LegacyText::readFile(path);
    if (!text)
        return std::nullopt;
    // Splitting on "\n" and chopping one "\r" covers both line endings: "a\r\nb\r\n" yields "a",
    // "b" and one empty last piece.
    QStringList lines = text->split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // The end of the last line is no further line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString ChartText::lineAt(const QStringList &lines, int index)
{
    return index < lines.size() ? lines.at(index) : QString();
}

std::optional<QString> ChartText::keywordText(const QString &line, QLatin1StringView keyword)
{
    if (!line.contains(keyword))
        return std::nullopt;
    return line.mid(keyword.size());
}

QStringList ChartText::fields(const QString &line)
{
    return line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
}

QStringList ChartText::headerFields(const QString &line)
{
    return line.split(QLatin1Char('\t'));
}

std::optional<std::pair<QString, QString>> ChartText::axisTexts(const QString &field)
{
    // "Jahr/Euro" gives the pair. "Jahr", "a/b/c" and "/Euro" give nullopt, because empty pieces
    // are dropped before the count of two is checked.
    const QStringList pieces = field.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    return std::make_pair(pieces.at(0), pieces.at(1));
}

std::optional<double> ChartText::number(const QString &field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
