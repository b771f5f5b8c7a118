/*
 * Decodes the bytes from Windows-1252, then walks the text line by line and appends each non-empty
 * line to the section chosen by the last tag line. The current section is held as a pointer to an
 * ExchangeSections member taken from exchangeSectionTags, and the opening-tag strings are built
 * once and cached.
 */
#include "ExchangeSplitter.h"

#include "LegacyText.h"

namespace {

using Member = QString ExchangeSections::*;

// "<name>" of every section, in the order the tags are tested: the first tag a line holds decides.
const std::array<QString, exchangeSectionTags.size()> &splitterTags()
{
    static const std::array<QString, exchangeSectionTags.size()> tags = [] {
        std::array<QString, exchangeSectionTags.size()> opening;
        for (std::size_t at = 0; at < opening.size(); ++at)
            opening[at] = QLatin1Char('<') + exchangeSectionTags[at].name + QLatin1Char('>');
        return opening;
    }();
    return tags;
}

} // namespace

ExchangeSections ExchangeSplitter::split(const QByteArray &bytes)
{
    const QString text = LegacyText::fromWindows1252(bytes);
    return split(QStringView(text));
}

ExchangeSections ExchangeSplitter::split(QStringView text)
{
    ExchangeSections sections;
    Member current = nullptr;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QStringView line = text.sliced(start, end - start);
        start = end + 1;
        // Every trailing "\r" goes, so "a\r\r" becomes "a". Blank lines are never kept in any
        // section.
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // The tag test below still runs after "<from>", so a line holding both ends the section
        // and then opens the tagged one. The closing line "</name>" does not contain "<name>", so
        // it stays in its section.
        if (line.contains(QLatin1StringView("<from>")))
            current = nullptr;
        const std::array<QString, exchangeSectionTags.size()> &tags = splitterTags();
        for (std::size_t at = 0; at < tags.size(); ++at) {
            if (line.contains(tags[at])) {
                current = exchangeSectionTags[at].text;
                break;
            }
        }
        if (current) {
            QString &section = sections.*current;
            section.append(line);
            section.append(QLatin1Char('\n'));
        }
    }
    return sections;
}
