#include "PackedText.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Lines that compress well and bytes that do not, so that the packed bytes pass
// the first megabyte the packer makes room for.
QByteArray sampleText()
{
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "<g>" + QByteArray::number(i) + "\xA7*\xA7Tier " + QByteArray::number(i % 97) + "\xA7*\xA7\n";
    QRandomGenerator random(127);
    QByteArray noise(1200 * 1024, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    return text + noise + text;
}

} // namespace

TEST(PackedText, PiecesOfAnySizePackAsQCompressPacksTheWholeText)
{
    const QByteArray text = sampleText();
    QRandomGenerator random(5);
    PackedText packed;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype piece = std::min<qsizetype>(text.size() - at, random.bounded(1, 70000));
        packed.append(QByteArrayView(text).sliced(at, piece));
        packed.append({}); // an empty piece changes nothing
        at += piece;
    }
    const std::optional<QByteArray> bytes = packed.finish();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, qCompress(text)) << "the file's bytes as before";
    EXPECT_EQ(qUncompress(*bytes), text);
}

TEST(PackedText, AnEmptyTextPacksAsQCompressPacksIt)
{
    PackedText packed;
    packed.append({});
    EXPECT_EQ(packed.finish(), std::optional<QByteArray>(qCompress(QByteArray())));
}
