#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The pieces of the chart text format that every reader shares: the title,
// subtitle and footer keyword lines, tab-separated fields and number fields.
class ChartText
{
public:
    static constexpr QLatin1StringView titleKey{"Title:"};
    static constexpr QLatin1StringView subTitleKey{"SubTitle:"};
    static constexpr QLatin1StringView footerKey{"Footer:"};

    // The text form counts only lines that are not empty.
    static QStringList textLines(const QString &text);
    // The lines of a chart file, "\n" or "\r\n" ended; empty lines count. The
    // file is Windows-1252 unless it is valid UTF-8.
    static std::optional<QStringList> fileLines(const QString &path);
    // The line at the index, or an empty line past the end.
    static QString lineAt(const QStringList &lines, int index);

    // A keyword line keeps what follows the keyword's length of characters,
    // wherever in the line the keyword stands; nullopt without the keyword.
    static std::optional<QString> keywordText(const QString &line, QLatin1StringView keyword);

    static QStringList fields(const QString &line);        // empty fields dropped
    static QStringList headerFields(const QString &line);  // empty fields kept
    // The x-axis name and unit of a header's first field "name/unit".
    static std::optional<std::pair<QString, QString>> axisTexts(const QString &field);

    // A decimal number with a point; a text that gives no finite number is none.
    static std::optional<double> number(const QString &field);
};
