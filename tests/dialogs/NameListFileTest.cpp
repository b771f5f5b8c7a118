/*
 * Tests the name list file. Text is split at "##" once its line breaks are removed. Imports take
 * either semicolon parts or whole lines. Names that would split differently when read back are
 * refused. Writing sorts the names and encodes them as Windows-1252, and reading accepts UTF-8 or
 * Windows-1252. An existing upper-case file name is reused. A missing file reads as empty, and a
 * failed write leaves nothing behind. Each test uses the test home folder.
 */
#include "NameListFile.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A missing file yields "<missing>", so it can never pass as an empty or expected file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT in a void helper only returns from the helper; the calling test still goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct ParseCase
{
    const char *name;
    const char *text;
    QStringList names;
};

class NameListParse : public ::testing::TestWithParam<ParseCase>
{
};

struct ImportCase
{
    const char *name;
    const char *text;
    bool semicolons;
    QStringList entries;
};

class NameListImport : public ::testing::TestWithParam<ImportCase>
{
};

} // namespace

TEST_P(NameListParse, SplitsAtDoubleHashAfterJoiningTheLines)
{
    EXPECT_EQ(NameListFile::parse(QString::fromUtf8(GetParam().text)), GetParam().names);
}

// "Anna#\r\n#Berta" becomes "Anna##Berta" once the CR and LF are removed, so the separator may
// span a line break. In the "Lines" case no separator is left, so the two lines form a single
// name.
INSTANTIATE_TEST_SUITE_P(
    Texts, NameListParse,
    ::testing::Values(ParseCase{"TwoNames", "Anna##Berta", {"Anna", "Berta"}},
                      ParseCase{"LinesAreNoSeparator", "Anna\nBerta", {"AnnaBerta"}},
                      ParseCase{"SeparatorAcrossLines", "Anna#\r\n#Berta", {"Anna", "Berta"}},
                      ParseCase{"EmptyPartsDropped", "##Anna####Berta##\n\n", {"Anna", "Berta"}},
                      ParseCase{"BlanksKept", "Anna Lena##Berta", {"Anna Lena", "Berta"}},
                      ParseCase{"Empty", "", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(NameListImport, TakesLinesOrSemicolonParts)
{
    EXPECT_EQ(NameListFile::importEntries(QString::fromUtf8(GetParam().text), GetParam().semicolons),
              GetParam().entries);
}

// With semicolons, lines are joined first, so "Te\r\nresa" becomes "Teresa". In line mode each
// non-empty line is one entry, and "Maya;Sina" stays whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, NameListImport,
    ::testing::Values(ImportCase{"Semicolons", "Mia;Teresa;;Maya", true, {"Mia", "Teresa", "Maya"}},
                      ImportCase{"SemicolonLinesJoined", "Mia;Te\r\nresa;\n\nMaya", true, {"Mia", "Teresa", "Maya"}},
                      ImportCase{"Lines", "Mia\r\n\r\nTeresa\nMaya;Sina\n", false, {"Mia", "Teresa", "Maya;Sina"}},
                      ImportCase{"NoEntries", "\n\n;;", true, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// Joined by "##", a name containing "##", or ending or starting with '#', would split at a
// different place on reading back. For example, "Anna#" followed by "Berta" reads as
// "Anna###Berta". A single inner '#' stays unambiguous.
TEST(NameListFile, RefusesNamesThatWouldNotReadBack)
{
    EXPECT_TRUE(NameListFile::isStorable(QStringLiteral("Anna")));
    EXPECT_TRUE(NameListFile::isStorable(QStringLiteral("A#B")));
    EXPECT_FALSE(NameListFile::isStorable(QStringLiteral("Anna##Berta")));
    EXPECT_FALSE(NameListFile::isStorable(QStringLiteral("Anna#")));
    EXPECT_FALSE(NameListFile::isStorable(QStringLiteral("#Anna")));
}

TEST(NameListFile, WritesSortedWindows1252WithoutTrailingSeparator)
{
    const NameListFile list(testenv::home(), QStringLiteral("nafra.dbf"));
    ASSERT_TRUE(list.write({QStringLiteral("anna"), QStringLiteral("Zoë"), QStringLiteral("Änne"),
                            QStringLiteral("Anna")}));

    // The expected order is by code point: 'A' (0x41) < 'Z' < 'a' < 'Ä' (0xC4). In Windows-1252, ë
    // is 0xEB and Ä is 0xC4, and nothing follows the last name.
    EXPECT_EQ(bytesOf(testenv::home() + QStringLiteral("/nafra.dbf")), QByteArray("Anna##Zo\xEB##anna##\xC4nne"));
    EXPECT_EQ(list.read(), (QStringList{"Anna", "Zoë", "anna", "Änne"}));
}

TEST(NameListFile, ReadsUtf8AndWindows1252)
{
    const QString path = testenv::home() + QStringLiteral("/namman.dbf");
    const NameListFile list(testenv::home(), QStringLiteral("namman.dbf"));
    // The same names are written first as UTF-8 bytes and then as Windows-1252 bytes, and both
    // read back the same.
    writeBytes(path, QByteArray("J\xC3\xB6rg##Ren\xC3\xA9"));
    EXPECT_EQ(list.read(), (QStringList{"Jörg", "René"}));
    writeBytes(path, QByteArray("J\xF6rg##Ren\xE9"));
    EXPECT_EQ(list.read(), (QStringList{"Jörg", "René"}));
}

TEST(NameListFile, UsesTheFileOfAWindowsFolderInUpperCase)
{
    writeBytes(testenv::home() + QStringLiteral("/NAMPHA.DBF"), "Pixel");
    const NameListFile list(testenv::home(), QStringLiteral("nampha.dbf"));
    EXPECT_EQ(list.read(), QStringList{"Pixel"});
    ASSERT_TRUE(list.write({QStringLiteral("Pixel"), QStringLiteral("Flocke")}));
    EXPECT_EQ(bytesOf(testenv::home() + QStringLiteral("/NAMPHA.DBF")), QByteArray("Flocke##Pixel"));
    // The write goes to the upper-case file found on disk, and no lower-case twin is created.
    EXPECT_FALSE(QFile::exists(testenv::home() + QStringLiteral("/nampha.dbf")));
}

TEST(NameListFile, MissingFileIsAnEmptyListAndAFailedWriteKeepsNothingHalf)
{
    const NameListFile list(testenv::home(), QStringLiteral("nafra.dbf"));
    EXPECT_TRUE(list.read().isEmpty());
    // A directory at the file's path makes the write fail. The read afterwards proves that no
    // partial file was left.
    ASSERT_TRUE(QDir(testenv::home()).mkdir(QStringLiteral("nafra.dbf")));
    EXPECT_FALSE(list.write({QStringLiteral("Anna")}));
    EXPECT_TRUE(list.read().isEmpty());
}
