#include "KeyBytes.h"

#include <algorithm>

namespace xbase {

KeyBytes::KeyBytes(const QString &text, int keyLength)
{
    const int length = int(std::min<qsizetype>(text.size(), std::max(keyLength, 0)));
    if (length > Held) {
        m_bytes = text.toLatin1().left(length);
        return;
    }
    const QChar *chars = text.constData();
    for (int i = 0; i < length; ++i) {
        const char16_t c = chars[i].unicode();
        m_held[i] = c < 0x100 ? char(c) : '?';
    }
    m_bytes = QByteArray::fromRawData(m_held, length);
}

} // namespace xbase
