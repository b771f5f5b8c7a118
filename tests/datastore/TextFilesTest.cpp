#include "StoreIds.h"
#include "StoreSchema.h"
#include "TextFilesWithTableNames.h"

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    const char *name;
    const char *file;
    bool textFile;
};

class TextFileName : public ::testing::TestWithParam<NameCase>
{
};

} // namespace

TEST_P(TextFileName, IsRecognisedByItsNameOnly)
{
    EXPECT_EQ(isTextFileWithTableName(QString::fromUtf8(GetParam().file)), GetParam().textFile);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TextFileName,
    ::testing::Values(NameCase{"FemaleNames", "nafra.dbf", true}, NameCase{"MaleNames", "namman.dbf", true},
                      NameCase{"FantasyNames", "nampha.dbf", true}, NameCase{"ContractText", "pftrag.dbf", true},
                      NameCase{"CertificateLabels", "transgemini.dbf", true},
                      NameCase{"UpperCaseFromWindows", "NAFRA.DBF", true},
                      NameCase{"UnixPath", "/data/Quiekhaus/namman.dbf", true},
                      NameCase{"WindowsPath", "C:\\Quiekhaus\\NAMPHA.DBF", true},
                      NameCase{"Table", "basis.dbf", false}, NameCase{"IndexOfNameFile", "nafra.cdx", false},
                      NameCase{"LongerName", "xnafra.dbf", false}, NameCase{"FolderOnly", "nafra.dbf/", false}),
    [](const auto &info) { return std::string(info.param.name); });

// A skipped file must never be a table the store keeps.
TEST(TextFileName, NoTableOfTheStoreCarriesSuchAName)
{
    for (int i = 0; i < store::TableCount; ++i) {
        const QString file = storeschema::table(static_cast<store::TableId>(i)).file;
        EXPECT_FALSE(isTextFileWithTableName(file)) << file.toStdString();
    }
}
