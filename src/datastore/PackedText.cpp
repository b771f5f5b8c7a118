#include "PackedText.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The zlib stream starts after the text's length.
constexpr qsizetype LengthBytes = 4;
constexpr qsizetype OutputStep = qsizetype(1) << 20;

// A piece longer than zlib's counters take is handed over in parts.
constexpr qsizetype MostAtOnce = std::numeric_limits<uInt>::max() / 2;

} // namespace

PackedText::PackedText() : m_stream(std::make_unique<z_stream>()), m_packed(LengthBytes, '\0')
{
    // compress2(), which qCompress calls, starts its stream so.
    m_failed = deflateInit(m_stream.get(), Z_DEFAULT_COMPRESSION) != Z_OK;
}

PackedText::~PackedText()
{
    deflateEnd(m_stream.get());
}

void PackedText::append(QByteArrayView piece)
{
    m_length += quint64(piece.size());
    while (!m_failed && !piece.isEmpty()) {
        const qsizetype part = std::min(piece.size(), MostAtOnce);
        m_stream->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.data()));
        m_stream->avail_in = uInt(part);
        m_failed = !pack(Z_NO_FLUSH);
        piece = piece.sliced(part);
    }
}

bool PackedText::pack(int flush)
{
    for (;;) {
        if (m_stream->avail_out == 0) {
            const qsizetype used = m_packed.size();
            m_packed.resize(used + OutputStep);
            m_stream->next_out = reinterpret_cast<Bytef *>(m_packed.data() + used);
            m_stream->avail_out = uInt(OutputStep);
        }
        const int result = deflate(m_stream.get(), flush);
        if (result == Z_STREAM_END)
            return true;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return false;
        // More input is needed, or for the end more room.
        if (flush == Z_NO_FLUSH && m_stream->avail_in == 0)
            return true;
    }
}

std::optional<QByteArray> PackedText::finish()
{
    // qCompress packs an empty text as four zero bytes alone.
    if (m_length == 0)
        return QByteArray(LengthBytes, '\0');
    if (m_failed || m_length > std::numeric_limits<quint32>::max() || !pack(Z_FINISH)) {
        m_failed = true;
        return std::nullopt;
    }
    m_packed.truncate(m_packed.size() - m_stream->avail_out);
    m_stream->avail_out = 0;
    for (int i = 0; i < LengthBytes; ++i)
        m_packed[i] = char((m_length >> (8 * (LengthBytes - 1 - i))) & 0xFF);
    m_failed = true;
    return std::exchange(m_packed, QByteArray());
}

QString PackedText::failure() const
{
    if (m_length > std::numeric_limits<quint32>::max())
        return QStringLiteral("zlib: %1 bytes").arg(m_length);
    return QStringLiteral("zlib: %1").arg(QString::fromLatin1(m_stream->msg ? m_stream->msg : "deflate"));
}
