#include "ExchangeSplitter.h"

#include "LegacyText.h"

#include <array>

namespace {

using Member = QString ExchangeSections::*;

struct SectionTag
{
    QLatin1StringView tag;
    Member section;
};

// Tested in this order: the first tag a line holds decides.
constexpr std::array<SectionTag, 6> sectionTags{{
    {QLatin1StringView("<stamm>"), &ExchangeSections::stamm},
    {QLatin1StringView("<litter>"), &ExchangeSections::litter},
    {QLatin1StringView("<baum>"), &ExchangeSections::baum},
    {QLatin1StringView("<krank>"), &ExchangeSections::krank},
    {QLatin1StringView("<weight>"), &ExchangeSections::weight},
    {QLatin1StringView("<prausz>"), &ExchangeSections::prausz},
}};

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
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.contains(QLatin1StringView("<from>")))
            current = nullptr;
        for (const SectionTag &candidate : sectionTags) {
            if (line.contains(candidate.tag)) {
                current = candidate.section;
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
