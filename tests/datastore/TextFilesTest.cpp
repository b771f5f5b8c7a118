/*
 * Tests isTextFileWithTableName against file names and paths. Only the last path part counts,
 * compared without letter case: nafra.dbf, namman.dbf, nampha.dbf, pftrag.dbf and transgemini.dbf
 * match. A further check loops over every table of the store schema and requires that none of its
 * files matches the name test.
 */
#include "StoreIds.h"
#include "StoreSchema.h"
#include "TextFilesWithTableNames.h"

#include <gtest/gtest.h>

namespace {

// One naming case: name is the test suffix, file the path checked, and textFile the expected
// answer.
struct TextNameCase
{
    const char *name;
    const char *file;
    bool textFile;
};

class TextFileName : public ::testing::TestWithParam<TextNameCase>
{
};

} // namespace

TEST_P(TextFileName, IsRecognisedByItsNameOnly)
{
    EXPECT_EQ(isTextFileWithTableName(QString::fromUtf8(GetParam().file)), GetParam().textFile);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TextFileName,
    ::testing::Values(TextNameCase{"FemaleNames", "nafra.dbf", true}, TextNameCase{"MaleNames", "namman.dbf", true},
                      TextNameCase{"FantasyNames", "nampha.dbf", true}, TextNameCase{"ContractText", "pftrag.dbf", true},
                      TextNameCase{"CertificateLabels", "transgemini.dbf", true},
                      TextNameCase{"UpperCaseFromWindows", "NAFRA.DBF", true},
                      TextNameCase{"UnixPath", "/data/Quiekhaus/namman.dbf", true},
                      TextNameCase{"WindowsPath", "C:\\Quiekhaus\\NAMPHA.DBF", true},
                      TextNameCase{"Table", "basis.dbf", false}, TextNameCase{"IndexOfNameFile", "nafra.cdx", false},
                      TextNameCase{"LongerName", "xnafra.dbf", false}, TextNameCase{"FolderOnly", "nafra.dbf/", false}),
    [](const auto &info) { return std::string(info.param.name); });

// A skipped file must never be a table the store keeps.
TEST(TextFileName, NoTableOfTheStoreCarriesSuchAName)
{
    // Walks every table id up to store::TableCount and checks the file of each.
    for (int i = 0; i < store::TableCount; ++i) {
        const QString file = storeschema::table(static_cast<store::TableId>(i)).file;
        EXPECT_FALSE(isTextFileWithTableName(file)) << file.toStdString();
    }
}
