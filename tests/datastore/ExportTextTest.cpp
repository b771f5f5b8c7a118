#include "ExportText.h"

#include "LegacyText.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

std::string reduced(const QByteArray &stored)
{
    std::string out = "x"; // appended to what is there
    exporttext::appendReduced(stored, out);
    return out.substr(1);
}

std::string simplified(const QString &text)
{
    std::string out;
    exporttext::appendSimplified(text, out);
    return out;
}

std::string expected(const QString &text)
{
    return LegacyText::encode(text.simplified()).toStdString();
}

// Each byte alone, between letters, doubled and at both ends.
QList<QByteArray> samplesOf(char byte)
{
    const QByteArray b(1, byte);
    return {b, "a" + b + "b", "a" + b + b + "b", b + "a  b" + b, "  a" + b + " " + b + "b   " + b + "        "};
}

} // namespace

// Every byte, as the table's Windows-1252 and as a date's Latin-1 read it.
TEST(ExportText, StoredBytesGoOutAsTheSimplifiedTextTheyStandFor)
{
    for (int byte = 0; byte < 256; ++byte) {
        for (const QByteArray &stored : samplesOf(char(byte))) {
            SCOPED_TRACE(stored.toHex().toStdString());
            EXPECT_EQ(reduced(stored), expected(LegacyText::fromWindows1252(stored)));
            if (exporttext::readAlikeInLatin1(stored)) {
                EXPECT_EQ(reduced(stored), expected(QString::fromLatin1(stored)));
            }
        }
    }
    EXPECT_FALSE(exporttext::readAlikeInLatin1("a\x85"));
    EXPECT_TRUE(exporttext::readAlikeInLatin1("a\xA0\x7F"));
}

TEST(ExportText, TextGoesOutSimplifiedAndEncodedAsLegacyTextEncodesIt)
{
    const QList<QString> texts = {
        QStringLiteral(" erste Zeile\r\nzweite\tZeile \u00A0"),
        QStringLiteral("a\u0085b"),        // white space without a Windows-1252 byte
        QStringLiteral("a\u2003\u3000b c"), // more of them
        QStringLiteral("\u20AC \u2026\u0081"),
        QStringLiteral("Stra\u00DFe \u0416 \U0001F439  x"), // no byte: "?" for each character
        QString(),
        QStringLiteral("   "),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(simplified(text), expected(text));
    }
}
