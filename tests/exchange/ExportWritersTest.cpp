/*
 * Checks the export writers against stored golden files. Each case builds the sample herd from
 * ExchangeHerd, runs ExportParser or ExportJungesParser with field, section and address-level
 * switches, and compares htmlText() with the golden file through ExchangeHerd::expectGolden. Other
 * tests read a golden file raw to check its bytes and line ends, show that unchecked fields still
 * leave their tagged lines, and show that the young animal's weighing remark follows codes set in
 * the litter store.
 */
#include "ExchangeHerd.h"
#include "ExportJungesParser.h"
#include "ExportParser.h"
#include "ObjectDataStore.h"
#include "StoreLitters.h"

#include <gtest/gtest.h>

namespace {

// Ten switches, all on, one for each of the ten field lines the stamm block writes, from name to
// stark.
const QList<int> allFields(10, 1);
// Address levels passed to the writer. Two golden cases replace this with a single level switched
// on.
const QList<int> fullAddress{0, 1, 1, 1};

// One golden file, with the section and address-level switches that must reproduce it.
struct GoldenCase
{
    const char *file;
    QList<int> sections;
    QList<int> levels;
};

class StockExportGolden : public testing::TestWithParam<GoldenCase>
{
};

TEST_P(StockExportGolden, WritesTheFileByteForByte)
{
    ExchangeHerd herd;
    const ExportParser writer(herd.bella, allFields, GetParam().sections, GetParam().levels);
    ExchangeHerd::expectGolden(QString::fromLatin1(GetParam().file), writer.htmlText());
}

INSTANTIATE_TEST_SUITE_P(Files, StockExportGolden,
                         testing::Values(GoldenCase{"stock-all-sections.qex", {1, 1, 1, 1, 1}, fullAddress},
                                         GoldenCase{"stock-no-sections.qex", {0, 0, 0, 0, 0}, fullAddress},
                                         GoldenCase{"stock-designation-only.qex", {1, 1, 0, 0, 0}, {1, 0, 0, 0}},
                                         GoldenCase{"stock-name-only.qex", {1, 1, 0, 0, 0}, {0, 0, 1, 0}}),
                         [](const testing::TestParamInfo<GoldenCase> &info) {
                             // gtest test names may hold only letters, digits and underscores. So
                             // the name is the file name up to its first dot with the dashes
                             // removed: "stock-all-sections.qex" gives "stockallsections".
                             QString name = QString::fromLatin1(info.param.file).section('.', 0, 0);
                             return name.remove('-').toStdString();
                         });

TEST(YoungExportGolden, AYoungWithoutFatherAndItsWeighingsByteForByte)
{
    ExchangeHerd herd;
    const ExportJungesParser writer(herd.orphan, allFields, {1, 1}, fullAddress);
    ExchangeHerd::expectGolden(QStringLiteral("young-no-father.qex"), writer.htmlText());
}

TEST(ExportWriters, TextsLeaveAsWindows1252Bytes)
{
    const QByteArray file = ExchangeHerd::golden(QStringLiteral("stock-all-sections.qex"));
    // The remark is matched as raw bytes, so the check holds only when the text was encoded as the
    // message states.
    EXPECT_TRUE(file.contains("<bem>Zahm, \xe4\x80\x8a zweite Zeile\n")) << "one line, cp1252, no BOM";
    EXPECT_FALSE(file.startsWith("\xef\xbb\xbf"));
    EXPECT_FALSE(file.contains('\r'));
}

TEST(ExportWriters, UncheckedFieldsKeepTheirLinesEmptyButTheNameStays)
{
    ExchangeHerd herd;
    const ExportParser writer(herd.bella, QList<int>(10, 0), {0, 0, 0, 0, 0}, fullAddress);
    // Everything after the first "<stamm>\n" line, so the check starts at the block's first field.
    const QString stamm = writer.htmlText().section(QStringLiteral("<stamm>\n"), 1);
    // Even with every switch at 0, each tag keeps its line and only the name carries a value.
    EXPECT_TRUE(stamm.startsWith(QStringLiteral("   <name>Bella\n   <clan>\n   <sex>\n   <geb>\n   <herk>\n   <color>\n"
                                                "   <zbnr>\n   <bem>\n   <gew>\n   <stark>\n</stamm>")))
        << stamm.toStdString();
}

TEST(ExportWriters, TheWeaningAndBirthWeighingsAreNamed)
{
    ExchangeHerd herd;
    ObjectDataStore &store = ObjectDataStore::instance();
    // A fresh writer is built on each call, so each call reads the litter store as it was changed
    // just before.
    const auto weightBlock = [&] {
        return ExportJungesParser(herd.orphan, allFields, {0, 1}, fullAddress).htmlText().section("<weight>\n", 1);
    };
    // With this code set, the only weighing is named as the weaning weight.
    store.litters().setJungtierCode(herd.orphan, "20.10.2026");
    EXPECT_EQ(weightBlock(), "  <wei>\n    <date>20.10.2026\n    <gew>10\n    <bem>Absetzgewicht\n</weight>\n");
    // Setting the second value to the same date turns the remark into the birth weight.
    store.litters().setJungtierEx1(herd.orphan, "20.10.2026");
    EXPECT_TRUE(weightBlock().contains("<bem>Geburtsgewicht\n"));
}

} // namespace
