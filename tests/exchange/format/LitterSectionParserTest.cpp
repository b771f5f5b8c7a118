/*
 * Tests LitterSectionParser::parse on the <litter> section, where each <w> block holds a date, a
 * partner line split by $$ and ##, and child lines split by <#>. Fixed texts show how fields land
 * in the litter and its young, that a block needs both a date and a partner line to count, and
 * that a bad date is noted and left empty. A fuzz test then mutates a golden file, splits it,
 * feeds the litter and the three entry sections to their parsers, and checks bounds, widths and
 * control characters in every value.
 */
#include "EntryLayouts.h"
#include "EntrySectionParser.h"
#include "ExchangeMutation.h"
#include "ExchangeSplitter.h"
#include "LitterSectionParser.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Column widths for each field: parse cuts to them, and expectSoundLitters checks the fuzzed
// results against the same values.
LitterImportLimits litterLimits()
{
    LitterImportLimits limits;
    limits.youngName = 30;
    limits.youngSex = 8;
    limits.youngCode = 20;
    limits.cause = 30;
    limits.partnerName = 30;
    limits.partnerSex = 8;
    limits.colourPart = 60;
    limits.designation = 30;
    limits.salutation = 15;
    limits.clan = 30;
    limits.firstName = 30;
    limits.lastName = 40;
    limits.street = 30;
    limits.postcode = 5;
    limits.place = 30;
    limits.shownOnly = 100;
    return limits;
}

// The first partner line, split at $$, gives name, clan, sex, birth, the breeder part and six
// colour parts. Its breeder part, split at ##, gives designation Hof Otto, salutation Herr, name
// Otto Ohne and the address, whose comma separates street Weg 2 from place 54321 Bdorf. Each child
// line gives name, sex, colour, code, buyer, hand-over, death and cause. The second block's
// partner line is all separators.
const QString twoLitters = QString::fromUtf8(
    "<litter>\n"
    "   <w>\n"
    "       <date>01.03.2026\n"
    "       <coparent>Bruno$$Ohneort$$männlich$$05.05.2023$$Hof Otto##Herr##Otto Ohne##Weg 2, 54321 Bdorf"
    "$$rot$$AA$$Rosette$$Ch Ch$$$$rot\n"
    "         <child><#>Krümel<#>weiblich<#>creme$$ee$$Sheltie$$Ch Ch$$$$rot<#>J-1<#>##Herr##Karl Kauf##,  "
    "<#>15.05.2026<#><#><#>\n"
    "         <child><#>Still<#>männlich<#>creme$$ee$$Sheltie$$Ch Ch$$$$rot<#>J-2<#>#### ##,  <#><#>01.03.2026"
    "<#>Totgeburt<#>\n"
    "   <w>\n"
    "       <date>10.10.2026\n"
    "       <coparent>$$$$$$$$#### ##$$$$$$$$$$$$\n"
    "</litter>\n");

TEST(LitterSectionParser, TakesTheLittersTheirPartnersAndYoung)
{
    // The picture is month first, yet the dates in the section must still be read day first.
    const LitterImport parsed = LitterSectionParser::parse(twoLitters, "MM/DD/CCYY", litterLimits());
    ASSERT_EQ(parsed.litters.size(), 2);
    const LitterBlockImport &first = parsed.litters[0];
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.date, QDate(2026, 3, 1)) << "day first, whatever the receiver's format";
    EXPECT_EQ(first.partner.name, "Bruno");
    EXPECT_EQ(first.partner.clan, "Ohneort");
    EXPECT_EQ(first.partner.sex, QString::fromUtf8("männlich"));
    EXPECT_EQ(first.partner.birth, QDate(2023, 5, 5));
    EXPECT_EQ(first.partner.designation, "Hof Otto");
    EXPECT_EQ(first.partner.salutation, "Herr");
    EXPECT_EQ(first.partner.breederName, "Otto Ohne");
    EXPECT_EQ(first.partner.street, "Weg 2");
    EXPECT_EQ(first.partner.place, "54321 Bdorf");
    EXPECT_EQ(first.partner.colour, (std::array<QString, 6>{"rot", "AA", "Rosette", "Ch Ch", "", "rot"}));
    ASSERT_EQ(first.young.size(), 2);
    EXPECT_EQ(first.young[0].name, QString::fromUtf8("Krümel"));
    // The buyer part ##Herr##Karl Kauf##, has an empty designation, so the buyer is the name.
    EXPECT_EQ(first.young[0].buyer, "Karl Kauf") << "the name stands in for a missing designation";
    EXPECT_EQ(first.young[0].handOver, QDate(2026, 5, 15));
    EXPECT_EQ(first.young[0].code, "J-1");
    EXPECT_EQ(first.young[1].death, QDate(2026, 3, 1));
    EXPECT_EQ(first.young[1].cause, "Totgeburt");
    // Litters are numbered from 1 in block order; the second block counts although every partner
    // field is empty, and it gives no notes.
    EXPECT_EQ(parsed.litters[1].number, 2);
    EXPECT_TRUE(parsed.litters[1].young.isEmpty());
    EXPECT_TRUE(parsed.notes.isEmpty());
}

TEST(LitterSectionParser, ABlockWithoutItsPartnerIsNoLitterAndEveryYoungHasAllFields)
{
    // First block: date and child but no partner line. Second: tab-indented, child before date and
    // partner. Third: partner without a date. Only the second becomes a litter.
    const LitterImport parsed = LitterSectionParser::parse(
        "<litter>\n   <w>\n       <date>01.03.2026\n         <child><#>Ohne<#>\n"
        "   <w>\n\t<child><#>Früh<#>weiblich\n\t<date>02.03.2026\n\t<coparent>Bruno\n"
        "   <w>\n   <coparent>Ohne Datum\n</litter>\n",
        "DD.MM.CCYY", litterLimits());
    ASSERT_EQ(parsed.litters.size(), 1);
    EXPECT_EQ(parsed.litters[0].date, QDate(2026, 3, 2));
    EXPECT_EQ(parsed.litters[0].partner.name, "Bruno");
    // A partner line of only a name leaves all six colour parts empty.
    EXPECT_EQ(parsed.litters[0].partner.colour, (std::array<QString, 6>{}));
    ASSERT_EQ(parsed.litters[0].young.size(), 1) << "a young before its partner line belongs to the litter";
    EXPECT_EQ(parsed.litters[0].young[0].name, QString::fromUtf8("Früh"));
    // The child line stops after sex, yet the young still has every field, the missing ones empty.
    EXPECT_TRUE(parsed.litters[0].young[0].cause.isEmpty());
}

TEST(LitterSectionParser, AnUnreadableDateIsNotedAndLeftEmpty)
{
    const LitterImport parsed = LitterSectionParser::parse(
        "<litter>\n   <w>\n       <date>31.02.2026\n       <coparent>Bruno\n</litter>\n", "DD.MM.CCYY",
        litterLimits());
    ASSERT_EQ(parsed.litters.size(), 1);
    // 31.02.2026 is no day: the litter stays with an invalid date and one note quotes the text.
    EXPECT_FALSE(parsed.litters[0].date.isValid());
    ASSERT_EQ(parsed.notes.size(), 1);
    EXPECT_TRUE(parsed.notes[0].second.contains("31.02.2026"));
}

QByteArray mutatedSections(const QByteArray &valid, QRandomGenerator &random)
{
    // Pieces aimed at the litter and entry formats: their separators and tags, an impossible date,
    // control characters, and a run of 120 characters longer than any width used here.
    static const QList<QByteArray> pieces{"##",      "$$",      "<#>",   "\n",     "\r",        "\t",
                                          "<w>",     "<date>",  "<child>", "<coparent>", "<ill>", "<wei>",
                                          "<prizee>", "<bem>",  "<gew>", "31.02.2008", "\x01", QByteArray(1, '\0'),
                                          QByteArray(120, 'x'), "<litter>", "<krank>"};
    return mutatedExchange(valid, random, pieces);
}

// A width of 0 means no limit; any character of category Other_Control, which covers tabs and line
// breaks, fails the check.
bool isCleanValue(const QString &value, int width)
{
    if (width > 0 && value.size() > width)
        return false;
    return std::none_of(value.cbegin(), value.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

void expectSoundLitters(const LitterImport &parsed, const LitterImportLimits &w)
{
    EXPECT_LE(parsed.litters.size(), LitterSectionParser::MaxLitters);
    for (const LitterBlockImport &litter : parsed.litters) {
        EXPECT_LE(litter.young.size(), LitterSectionParser::MaxYoung);
        EXPECT_TRUE(isCleanValue(litter.partner.name, w.partnerName));
        EXPECT_TRUE(isCleanValue(litter.partner.sex, w.partnerSex));
        EXPECT_TRUE(isCleanValue(litter.partner.clan, w.clan));
        EXPECT_TRUE(isCleanValue(litter.partner.designation, w.designation));
        // The breeder name may be as long as both name widths plus one character between them.
        EXPECT_TRUE(isCleanValue(litter.partner.breederName, w.firstName + 1 + w.lastName));
        for (const QString &part : litter.partner.colour)
            EXPECT_TRUE(isCleanValue(part, w.colourPart));
        for (const LitterYoungImport &young : litter.young) {
            EXPECT_TRUE(isCleanValue(young.name, w.youngName));
            EXPECT_TRUE(isCleanValue(young.sex, w.youngSex));
            EXPECT_TRUE(isCleanValue(young.code, w.youngCode));
            EXPECT_TRUE(isCleanValue(young.cause, w.cause));
            for (const QString &part : young.colour)
                EXPECT_TRUE(isCleanValue(part, w.colourPart));
        }
    }
}

void expectSoundEntries(const EntryImport &parsed, const EntryLayout &layout)
{
    EXPECT_LE(parsed.rows.size(), EntrySectionParser::MaxBlocks);
    for (const EntryRow &row : parsed.rows) {
        // Each row must have one cell per tag; the loop after it starts at 1, leaving the date
        // cell out of the width check.
        ASSERT_EQ(row.cells.size(), layout.tags.size()) << "a partial row";
        for (qsizetype i = 1; i < row.cells.size(); ++i)
            EXPECT_TRUE(isCleanValue(row.cells[i], layout.widths[i]));
    }
}

TEST(BlockSectionParsersFuzz, FiveThousandMutatedSectionsGiveWholeBoundedRows)
{
    QFile file(QDir(QStringLiteral(EXCHANGE_GOLDEN_DIR)).filePath(QStringLiteral("stock-all-sections.qex")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "golden file missing";
    // The stamm and baum sections are cut out, each from its tag up to the next section's tag,
    // which relies on the golden file's section order.
    QByteArray valid = file.readAll();
    valid.remove(valid.indexOf("<stamm>"), valid.indexOf("<litter>") - valid.indexOf("<stamm>"));
    valid.remove(valid.indexOf("<baum>"), valid.indexOf("<krank>") - valid.indexOf("<baum>"));
    const LitterImportLimits limits = litterLimits();
    EntryLayout layouts[3] = {EntryLayouts::illness(), EntryLayouts::weight(), EntryLayouts::prize()};
    for (EntryLayout &layout : layouts)
        layout.widths = QList<int>(layout.tags.size(), 30);
    const QString picture = QStringLiteral("DD.MM.CCYY");
    const ExchangeSections sound = ExchangeSplitter::split(valid);
    // The unmutated file must give two litters and three weight rows, so the mutations start from
    // sections that parse.
    ASSERT_EQ(LitterSectionParser::parse(sound.litter, picture, limits).litters.size(), 2);
    ASSERT_EQ(EntrySectionParser::parse(sound.weight, layouts[1], picture).rows.size(), 3);
    // Fixed seed; the first failure reports its index and hex input and stops the loop.
    QRandomGenerator random(20261215);
    for (int i = 0; i < 5000; ++i) {
        const QByteArray input = mutatedSections(valid, random);
        const ExchangeSections sections = ExchangeSplitter::split(input);
        expectSoundLitters(LitterSectionParser::parse(sections.litter, picture, limits), limits);
        expectSoundEntries(EntrySectionParser::parse(sections.krank, layouts[0], picture), layouts[0]);
        expectSoundEntries(EntrySectionParser::parse(sections.weight, layouts[1], picture), layouts[1]);
        expectSoundEntries(EntrySectionParser::parse(sections.prausz, layouts[2], picture), layouts[2]);
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "input " << i << ": " << input.toHex().toStdString();
            return;
        }
    }
}

} // namespace
