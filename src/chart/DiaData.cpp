#include "DiaData.h"

#include "ChartText.h"

int DiaData::readText(const QString &text)
{
    // An empty text is a failed read, not an empty chart.
    if (text.isEmpty())
        return 0;
    const QStringList lines = ChartText::textLines(text);
    // Fewer than four lines cannot hold the three keyword lines and the header.
    if (lines.size() < 4)
        return 0;
    return readLines(lines);
}

int DiaData::readFile(const QString &path)
{
    const std::optional<QStringList> lines = ChartText::fileLines(path);
    // A file that cannot be read gives 0, the same as a text that cannot be parsed.
    if (!lines)
        return 0;
    return readLines(*lines);
}

int DiaData::readLines(const QStringList &lines)
{
    // The keywords are checked before anything else, so a text without them adds no series or
    // rows.
    if (!readKeywords(lines))
        return 0;
    readHeader(ChartText::lineAt(lines, 3));

    int rowsWithValues = 0;
    for (qsizetype i = 4; i < lines.size(); ++i) {
        const QStringList fields = ChartText::fields(lines.at(i));
        // A line of tabs only has no label to make a row of.
        if (fields.isEmpty())
            continue;
        const int row = readRow(fields);
        if (row < 0)
            return 0;
        rowsWithValues += row;
    }
    // Example: rows "A\t1" and "B" add two rows, but only A has a value, so the result is 1. If
    // only B were present, the result would be -1.
    return rowsWithValues > 0 ? rowsWithValues : -1;
}

bool DiaData::readKeywords(const QStringList &lines)
{
    // Each keyword line must carry its own key. A miss returns false, and the texts read before it
    // stay set.
    const auto title = ChartText::keywordText(ChartText::lineAt(lines, 0), ChartText::titleKey);
    if (!title)
        return false;
    m_title = *title;
    const auto subTitle = ChartText::keywordText(ChartText::lineAt(lines, 1), ChartText::subTitleKey);
    if (!subTitle)
        return false;
    m_subTitle = *subTitle;
    const auto footer = ChartText::keywordText(ChartText::lineAt(lines, 2), ChartText::footerKey);
    if (!footer)
        return false;
    m_footer = *footer;
    return true;
}

void DiaData::readHeader(const QString &line)
{
    const QStringList fields = ChartText::headerFields(line);
    // The first header field sets the axis name and unit only when axisTexts can split it.
    // Otherwise they keep their earlier values.
    if (const auto axis = ChartText::axisTexts(fields.first())) {
        setXAxisName(axis->first);
        setXAxisUnit(axis->second);
    }
    // With a single header field, that field also names the only series, so a chart with one
    // series still gets a name.
    if (fields.size() < 2)
        addSeries(fields.first());
    for (qsizetype i = 1; i < fields.size(); ++i)
        addSeries(fields.at(i));
}

int DiaData::readRow(const QStringList &fields)
{
    // The row is added before its values are checked, so a bad number leaves a row that is only
    // partly filled.
    addRow(fields.first());
    const int row = rowCount() - 1;
    bool hasValue = false;
    // Values fill at most seriesCount series. Example: three series and the fields "Jan", "4", "5"
    // set series 0 and 1 and leave series 2 unset, and any extra fields are ignored.
    for (int series = 0; series < seriesCount() && series + 1 < fields.size(); ++series) {
        const std::optional<double> number = ChartText::number(fields.at(series + 1));
        // A field that is no number fails the whole read through readLines.
        if (!number)
            return -1;
        setValue(series, row, *number);
        hasValue = true;
    }
    return hasValue ? 1 : 0;
}

template<typename Pick>
double DiaData::extreme(Pick pick) const
{
    // Starts from 0, so that the axis always reaches 0.
    double result = 0.0;
    // Example: values 3 and 7 give a maximum of 7 and a minimum of 0. Values -2 and -5 give a
    // maximum of 0 and a minimum of -5. A document with no rows gives 0 for both.
    for (int row = 0; row < rowCount(); ++row) {
        for (int series = 0; series < seriesCount(); ++series)
            result = pick(result, value(series, row));
    }
    return result;
}

double DiaData::maxValue() const
{
    return extreme([](double a, double b) { return qMax(a, b); });
}

double DiaData::minValue() const
{
    return extreme([](double a, double b) { return qMin(a, b); });
}
