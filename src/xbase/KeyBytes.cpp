#include "KeyBytes.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace xbase {

KeyBytes::KeyBytes(const QString &text, int keyLength)
{
    const int length = int(std::min<qsizetype>(text.size(), std::max(keyLength, 0)));
    if (length > Held) {
        m_bytes = text.toLatin1().left(length);
        return;
    }
    // Eight bytes are stored at once: the search reads them back in words,
    // which single byte stores would hold up.
    const QChar *chars = text.constData();
    for (int from = 0; from < length; from += 8) {
        quint64 word = 0;
        for (int i = 0; i < 8 && from + i < length; ++i) {
            const char16_t c = chars[from + i].unicode();
            word |= quint64(c < 0x100 ? quint8(c) : quint8('?')) << (8 * i);
        }
        word = qToLittleEndian(word);
        std::memcpy(m_held + from, &word, 8);
    }
    m_bytes = QByteArray::fromRawData(m_held, length);
}

} // namespace xbase
