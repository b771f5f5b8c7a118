#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

struct z_stream_s;

// A text packed as qCompress packs it (the text's length, most significant
// byte first, then one zlib stream at the default level), taken in pieces as
// they come, so that the whole text is never held. The bytes equal those
// qCompress gives for the whole text: deflate's output does not depend on how
// its input is cut.
class PackedText
{
public:
    PackedText();
    ~PackedText();
    PackedText(const PackedText &) = delete;
    PackedText &operator=(const PackedText &) = delete;

    void append(QByteArrayView piece);
    // Ends the text and gives the packed bytes; nothing when zlib failed
    // (its reason in failure()). The text cannot grow after.
    std::optional<QByteArray> finish();
    QString failure() const;

private:
    // Deflates the pending input; flush as deflate() takes it.
    bool pack(int flush);

    std::unique_ptr<z_stream_s> m_stream;
    QByteArray m_packed;
    quint64 m_length = 0; // of the text so far
    bool m_failed = false;
};
