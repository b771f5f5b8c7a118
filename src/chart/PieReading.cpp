/*
 * Reads a chart text into a pie's title, subtitle, footer and slices, giving no reading on any
 * failure. The first three lines must carry the title, subtitle and footer keywords. The fourth
 * line is skipped, and each later line with a label and at most one value adds a slice.
 */
#include "PieReading.h"

#include "ChartText.h"

std::optional<PieReading> PieReading::fromText(const QString &text)
{
    const QStringList lines = ChartText::textLines(text);
    // Fewer than four lines cannot hold the three keyword lines and the header.
    if (lines.size() < 4)
        return std::nullopt;
    return fromLines(lines);
}

std::optional<PieReading> PieReading::fromLines(const QStringList &lines)
{
    PieReading reading;
    const auto title = ChartText::keywordText(ChartText::lineAt(lines, 0), ChartText::titleKey);
    const auto subTitle = ChartText::keywordText(ChartText::lineAt(lines, 1), ChartText::subTitleKey);
    const auto footer = ChartText::keywordText(ChartText::lineAt(lines, 2), ChartText::footerKey);
    if (!title || !subTitle || !footer)
        return std::nullopt;
    reading.title = *title;
    reading.subTitle = *subTitle;
    reading.footer = *footer;

    // Line 4 is the header; a pie has no use for it.
    for (qsizetype i = 4; i < lines.size(); ++i) {
        const QStringList fields = ChartText::fields(lines.at(i));
        // A row with two or more values cannot be shown as a pie.
        if (fields.size() > 2)
            return std::nullopt;
        if (fields.isEmpty())
            continue;
        // A label without a value is kept as a slice of 0. An explicit 0 below is dropped, and a
        // negative or unreadable value fails the reading.
        if (fields.size() == 1) {
            reading.slices.append(PieSlice(fields.first(), 0.0));
            continue;
        }
        const std::optional<double> value = ChartText::number(fields.at(1));
        if (!value || *value < 0.0)
            return std::nullopt;
        if (*value != 0.0)
            reading.slices.append(PieSlice(fields.first(), *value));
    }
    // Only kept rows count toward the limit, so rows with an explicit 0 never make a reading too
    // large.
    if (reading.slices.size() > maxSlices)
        return std::nullopt;
    return reading;
}
