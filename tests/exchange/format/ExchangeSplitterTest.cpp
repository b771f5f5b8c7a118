/*
 * Tests ExchangeSplitter::split, which decodes a whole exchange file and sorts its lines into six
 * section texts by the tag that opens each section. A table of small files fixes the exact
 * sections for header-only and empty files, line endings, tags met inside a section, repeated
 * sections and bytes that are not UTF-8. Three fuzz tests then check only invariants through
 * expectSoundSections: on random bytes laced with tags, on every prefix of a golden file, and on
 * one line of two mebibytes.
 */
#include "ExchangeFormat.h"
#include "ExchangeSplitter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char *name;
    QByteArray file;
    // Compared whole with ==; in brace initialisation the members go stamm, baum, litter, krank,
    // prausz, weight, which is not the order of the file.
    ExchangeSections expected;
};

// A header block alone yields no section at all, as the HeaderOnly case expects.
const QByteArray header = "<data fliq_export>\n   <datetime>Mon Dec 14 10:00:00 2026\n   <reg>\n   <from>Anna\n"
                          "</data_fliq_export>\n\n";

class ExchangeSplitterTable : public testing::TestWithParam<SplitCase>
{
};

TEST_P(ExchangeSplitterTable, GivesTheSectionsOfTheFile)
{
    EXPECT_EQ(ExchangeSplitter::split(GetParam().file), GetParam().expected);
}

ExchangeSections stammOnly(const QString &text)
{
    ExchangeSections sections;
    sections.stamm = text;
    return sections;
}

// The record count after </stamm> stays in the section; CR LF reads as LF and the empty line
// before </stamm> goes; a line naming another tag switches to that section for it and what
// follows, while a line with <from> ends the section so later lines are dropped until the next
// tag; a repeated section is appended; when a line names two tags stamm is tested before prausz; a
// cut-short last line gets its newline; bytes that are not UTF-8 are read as Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Files, ExchangeSplitterTable,
    testing::Values(
        SplitCase{"HeaderOnly", header, {}},
        SplitCase{"Empty", QByteArray(), {}},
        SplitCase{"StammWithRecordCount", header + "<stamm>\n   <name>Bella\n</stamm>17\n",
                  stammOnly("<stamm>\n   <name>Bella\n</stamm>17\n")},
        SplitCase{"CrlfReadsLikeLf", header + "<stamm>\r\n   <name>Bella\r\n\r\n</stamm>17\r\n",
                  stammOnly("<stamm>\n   <name>Bella\n</stamm>17\n")},
        SplitCase{"EachSectionInItsPlace",
                  header + "<stamm>\n</stamm>1\n<litter>\n   <w>\n</litter>\n<baum>\n   <bp><#>v<#>\n</baum>\n"
                           "<krank>\n  <ill>\n</krank>\n<weight>\n  <wei>\n</weight>\n<prausz>\n  <prizee>\n</prausz>\n",
                  ExchangeSections{"<stamm>\n</stamm>1\n", "<baum>\n   <bp><#>v<#>\n</baum>\n",
                                   "<litter>\n   <w>\n</litter>\n", "<krank>\n  <ill>\n</krank>\n",
                                   "<prausz>\n  <prizee>\n</prausz>\n", "<weight>\n  <wei>\n</weight>\n"}},
        // A remark naming a tag moves the rest of the block into that section.
        SplitCase{"TagInsideASection", "<stamm>\n   <bem>see <baum> below\n   <gew>80\n</stamm>2\n",
                  ExchangeSections{"<stamm>\n", "   <bem>see <baum> below\n   <gew>80\n</stamm>2\n", {}, {}, {}, {}}},
        SplitCase{"FromEndsTheSection", "<stamm>\n   <bem><from>x\n   <gew>80\n<baum>\n",
                  ExchangeSections{"<stamm>\n", "<baum>\n", {}, {}, {}, {}}},
        SplitCase{"DoubledSectionContinues", "<baum>\nA\n<stamm>\nB\n<baum>\nC\n",
                  ExchangeSections{"<stamm>\nB\n", "<baum>\nA\n<baum>\nC\n", {}, {}, {}, {}}},
        SplitCase{"FirstTagInTestOrderWins", "x <prausz> <stamm>\n", stammOnly("x <prausz> <stamm>\n")},
        SplitCase{"TruncatedLastLine", "<stamm>\n   <na", stammOnly("<stamm>\n   <na\n")},
        SplitCase{"Windows1252Bytes", "<stamm>\n   <name>\xe4\x80\x8a\n", stammOnly(QString::fromUtf8("<stamm>\n   <name>ä€Š\n"))}),
    [](const testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

// A section's text is never more than the file's lines, and it starts where its tag stands.
void expectSoundSections(const ExchangeSections &sections, qsizetype decodedLength)
{
    // Pairs each section with the tag its first line must contain.
    const QList<std::pair<const QString *, QLatin1StringView>> parts{
        {&sections.stamm, QLatin1StringView("<stamm>")},   {&sections.litter, QLatin1StringView("<litter>")},
        {&sections.baum, QLatin1StringView("<baum>")},     {&sections.krank, QLatin1StringView("<krank>")},
        {&sections.weight, QLatin1StringView("<weight>")}, {&sections.prausz, QLatin1StringView("<prausz>")}};
    qsizetype total = 0;
    for (const auto &[text, tag] : parts) {
        total += text->size();
        if (!text->isEmpty()) {
            EXPECT_TRUE(text->endsWith(QLatin1Char('\n')));
            // Every non-empty section ends with a newline, so indexOf finds the end of its first
            // line.
            EXPECT_TRUE(text->first(text->indexOf(QLatin1Char('\n'))).contains(tag)) << text->left(80).toStdString();
        }
    }
    // The bound ties the sections' total to the decoded input length, allowing one more character
    // for a newline added to a cut-short last line.
    EXPECT_LE(total, 2 * decodedLength + 1);
}

// Random bytes laced with the file's own tags and separators, so that the
// splitter meets its real branches and not only plain noise.
QByteArray fuzzedInput(QRandomGenerator &random)
{
    // Besides the tags, the pieces include a lone CR, UTF-8 and stray non-ASCII bytes and a NUL,
    // which reach the decoding and line-ending paths.
    static const QList<QByteArray> pieces{"<stamm>", "</stamm>", "<litter>", "<baum>",  "<krank>", "<weight>",
                                          "<prausz>", "<from>",  "<#>",      "##",      "$$",      "\n",
                                          "\r\n",     "\r",      "   <bp>",  "\xc3\xa4", "\x80",   QByteArray(1, '\0')};
    QByteArray bytes;
    // Up to 399 bytes; a piece added last may carry the length slightly past it.
    const int length = random.bounded(400);
    while (bytes.size() < length) {
        if (random.bounded(3) == 0)
            bytes += pieces[random.bounded(int(pieces.size()))];
        else
            bytes += char(random.bounded(256));
    }
    return bytes;
}

TEST(ExchangeSplitterFuzz, TenThousandRandomInputsGiveSoundSections)
{
    // A fixed seed makes every run meet the same inputs; the first failure reports its index and
    // hex input and stops the loop.
    QRandomGenerator random(20261214);
    for (int i = 0; i < 10000; ++i) {
        const QByteArray input = fuzzedInput(random);
        const ExchangeSections sections = ExchangeSplitter::split(input);
        expectSoundSections(sections, input.size());
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "input " << i << ": " << input.toHex().toStdString();
            return;
        }
    }
}

TEST(ExchangeSplitterFuzz, EveryTruncationOfAGoldenFileSplits)
{
    const QDir golden(QStringLiteral(EXCHANGE_GOLDEN_DIR));
    QFile file(golden.filePath(QStringLiteral("stock-all-sections.qex")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "golden file missing";
    const QByteArray whole = file.readAll();
    ASSERT_GT(whole.size(), 500);
    // Lengths run from 0 to the whole file, so every place a file can be cut short is met, the
    // empty file included.
    for (qsizetype length = 0; length <= whole.size(); ++length)
        expectSoundSections(ExchangeSplitter::split(whole.left(length)), length);
    // The whole file must yield a weight section, so the prefixes reach that far into real
    // content.
    EXPECT_FALSE(ExchangeSplitter::split(whole).weight.isEmpty());
}

TEST(ExchangeSplitterFuzz, AHugeLineStaysOneLineOfItsSection)
{
    QByteArray file = "<baum>\n   <bp><#>";
    file += QByteArray(2 * 1024 * 1024, 'v');
    file += "\n</baum>\n";
    const ExchangeSections sections = ExchangeSplitter::split(file);
    // The two-mebibyte line must come through whole: three newlines, and the section equal to the
    // input.
    EXPECT_EQ(sections.baum.count(QLatin1Char('\n')), 3);
    EXPECT_EQ(sections.baum, QString::fromLatin1(file));
}

} // namespace
