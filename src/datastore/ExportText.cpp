#include "ExportText.h"

#include "LegacyText.h"
#include "TrailingBlanks.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>

namespace exporttext {

namespace {

// The bytes whose characters QChar::isSpace() takes for white space, in
// Windows-1252 and in Latin-1 without 0x80 to 0x9F: tab to carriage return,
// the blank and the no-break space (0x85 is "…" in Windows-1252).
constexpr std::array<bool, 256> spaceBytes = [] {
    std::array<bool, 256> space{};
    for (int byte = '\t'; byte <= '\r'; ++byte)
        space[std::size_t(byte)] = true;
    space[' '] = true;
    space[0xA0] = true;
    return space;
}();

bool isSpace(char byte) { return spaceBytes[uchar(byte)]; }

// The end of the text without its trailing blanks, then its other white space.
const char *withoutTrailingSpace(const char *begin, const char *end)
{
    end = withoutTrailingBlanks(begin, end);
    while (end > begin && isSpace(end[-1]))
        --end;
    return end;
}

} // namespace

void appendReduced(QByteArrayView stored, std::string &out)
{
    const char *c = stored.data();
    const char *end = withoutTrailingSpace(c, c + stored.size());
    while (c < end && isSpace(*c))
        ++c;
    // Words parted by single blanks, the usual content, go out as they stand.
    const char *plain = c;
    while (plain < end && (!isSpace(*plain) || (*plain == ' ' && !isSpace(plain[1]))))
        ++plain;
    out.append(c, std::size_t(plain - c));
    for (c = plain; c < end;) {
        if (!isSpace(*c)) {
            out += *c++;
            continue;
        }
        out += ' ';
        while (isSpace(*c)) // the text ends in a character that is none
            ++c;
    }
}

bool readAlikeInLatin1(QByteArrayView stored)
{
    return std::none_of(stored.begin(), stored.end(), [](char c) { return uchar(c) >= 0x80 && uchar(c) <= 0x9F; });
}

// Every character with a Windows-1252 byte is white space exactly where its byte is.
void appendSimplified(QStringView text, std::string &out)
{
    QByteArray bytes;
    if (!LegacyText::toWindows1252(text, bytes)) {
        bytes = LegacyText::encode(text.toString().simplified());
        out.append(bytes.constData(), std::size_t(bytes.size()));
        return;
    }
    appendReduced(bytes, out);
}

} // namespace exporttext
