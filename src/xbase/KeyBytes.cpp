#include "KeyBytes.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace xbase {

namespace {
// Bytes that stand for the same code point in every page below 0x80, and in
// Windows-1252 from 0xA0 on as well.
bool sameByte(char16_t c, bool windows1252)
{
    return c < 0x80 || (windows1252 && c >= 0xA0 && c < 0x100);
}
} // namespace

KeyBytes::KeyBytes(const QString &text, int keyLength, const CodePage &page)
{
    const int length = int(std::min<qsizetype>(text.size(), std::max(keyLength, 0)));
    const bool windows1252 = page.isWindows1252();
    if (length > Held) {
        m_bytes = QByteArray(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i) {
            const QChar c = text.at(i);
            m_bytes[i] = sameByte(c.unicode(), windows1252) ? char(c.unicode()) : page.keyByte(c);
        }
        return;
    }
    // Eight bytes are stored at once: the search reads them back in words,
    // which single byte stores would hold up.
    const QChar *chars = text.constData();
    for (int from = 0; from < length; from += 8) {
        quint64 word = 0;
        for (int i = 0; i < 8 && from + i < length; ++i) {
            const char16_t c = chars[from + i].unicode();
            const quint8 byte = sameByte(c, windows1252) ? quint8(c) : quint8(page.keyByte(QChar(c)));
            word |= quint64(byte) << (8 * i);
        }
        word = qToLittleEndian(word);
        std::memcpy(m_held + from, &word, 8);
    }
    m_bytes = QByteArray::fromRawData(m_held, length);
}

} // namespace xbase
