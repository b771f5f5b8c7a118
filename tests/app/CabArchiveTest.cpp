/*
 * Tests the cabinet archives of the backup. Archives that the program writes are checked with
 * outside tools: cabextract, gcab, cmp and a Python dbfread script. Archives that the test builds
 * with gcab and then patches are fed back to CabArchive::list and CabArchive::unpack. Every test
 * here that unpacks names a CabKind, so tables and pictures are unpacked apart, and names that
 * leave the target are refused. The BackupTest fixture supplies the home and data folders, `run`
 * for outside programs and `bytes` for reading a file whole.
 */
#include "BackupFixture.h"

#include "AppPaths.h"
#include "BackupCommands.h"
#include "BackupFiles.h"
#include "CabArchive.h"
#include "ObjectDataStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// gcab -t prints one line per entry. The name is the text before the first space, and the names
// are sorted so they compare with QDir's name-sorted list.
QStringList listedNames(const QString &gcabListing)
{
    QStringList names;
    for (const QString &line : gcabListing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names.append(line.section(QLatin1Char(' '), 0, 0));
    names.sort();
    return names;
}

} // namespace

// Adds nothing to BackupTest, so these tests are reported under their own suite name.
class CabArchiveTest : public BackupTest
{
};

TEST_F(CabArchiveTest, ArchivesOfAFilledFolderAreReadByIndependentToolsAndUnpackToTheOriginals)
{
    const QString archive = home() + QStringLiteral("/Sicherung.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    // archiveDatabase must succeed without leaving anything in m_shown.
    EXPECT_TRUE(m_shown.isEmpty());
    // The test expects a second archive holding the pictures, named after the first with "_pix"
    // before the extension.
    const QString pictures = home() + QStringLiteral("/Sicherung_pix.cab");

    QString listing;
    for (const QString &cab : {archive, pictures}) {
        // cabextract -t checks each archive without writing it out; its output goes into the
        // failure message.
        EXPECT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-t"), cab}, &listing), 0) << listing.toStdString();
    }
    ASSERT_EQ(run(QStringLiteral("gcab"), {QStringLiteral("-t"), archive}, &listing), 0);
    // More than 40 tables are required so that an almost empty data folder cannot make the list
    // comparison pass cheaply.
    QStringList tables = QDir(data()).entryList({"*.dbf", "*.cdx", "*.fpt"}, QDir::Files, QDir::Name);
    EXPECT_GT(tables.size(), 40);
    EXPECT_EQ(listedNames(listing), tables);
    ASSERT_EQ(run(QStringLiteral("gcab"), {QStringLiteral("-t"), pictures}, &listing), 0);
    // Names inside a cabinet use backslashes, so the picture in a subfolder is listed as
    // "wurf\jung.png", while cabextract writes it as "wurf/jung.png".
    EXPECT_EQ(listedNames(listing), (QStringList{"haupt.jpg", "wurf\\jung.png"}));

    QTemporaryDir out;
    ASSERT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), out.path(), archive}), 0);
    // Pictures go into a "pix" subfolder so that they stay apart from the tables and can be
    // compared against pixDir().
    ASSERT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), out.path() + "/pix", pictures}), 0);
    for (const QString &table : tables)
        EXPECT_EQ(run(QStringLiteral("cmp"), {data() + table, out.path() + "/" + table}), 0) << table.toStdString();
    for (const QString &picture : {QStringLiteral("haupt.jpg"), QStringLiteral("wurf/jung.png")})
        EXPECT_EQ(run(QStringLiteral("cmp"), {AppPaths::instance().pixDir() + picture, out.path() + "/pix/" + picture}), 0);
}

TEST_F(CabArchiveTest, ArchivedTablesHoldWhatTheStoreHadNotYetClosed)
{
    // Rows added here have not been flushed yet; the archive must still contain them.
    addAnimals(3, QStringLiteral("Spät"));
    const QString archive = home() + QStringLiteral("/t.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    QTemporaryDir out;
    ASSERT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), out.path(), archive}), 0);
    QString names;
    // The script counts the records of basis.dbf whose NAME starts with "Sp". Matching only that
    // ASCII prefix keeps the count independent of how "ä" is decoded.
    ASSERT_EQ(run(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import sys\nfrom dbfread import DBF\nprint(sum(1 for r in DBF(sys.argv[1], "
                                  "encoding='latin-1') if r['NAME'].startswith('Sp')))"),
                   out.path() + QStringLiteral("/basis.dbf")},
                  &names),
              0)
        << names.toStdString();
    // trimmed drops the newline that print adds.
    EXPECT_EQ(names.trimmed(), QStringLiteral("3"));
}

// Names are patched into an archive that gcab wrote: gcab itself never stores them.
TEST_F(CabArchiveTest, CraftedArchiveWritesNothingOutsideTheTargetNorOfTheWrongKind)
{
    QTemporaryDir work;
    // Each placeholder has the same length as the name patched in: "ZZZevil.dbf" and "..\evil.dbf"
    // both have 11 characters, and the /tmp pair both have 17. The archive's offsets therefore
    // stay valid after the byte replacement.
    const QStringList inputs{QStringLiteral("ZZZevil.dbf"), QStringLiteral("ZtmpZqbk-evil.dbf"), QStringLiteral("notes.txt"),
              QStringLiteral("good.dbf")};
    for (const QString &input : inputs) {
        QFile file(work.filePath(input));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content of " + input.toLatin1());
    }
    const QString crafted = work.filePath(QStringLiteral("crafted.cab"));
    // -c creates the archive, -z compresses it and --nopath stores only base names.
    QStringList arguments{QStringLiteral("-c"), QStringLiteral("-z"), QStringLiteral("--nopath"), crafted};
    for (const QString &input : inputs)
        arguments.append(work.filePath(input));
    ASSERT_EQ(run(QStringLiteral("gcab"), arguments), 0);
    QByteArray cab = bytes(crafted);
    // The trailing NUL ties the match to a stored name; the file contents hold no NUL after the
    // name.
    cab.replace(QByteArray("ZZZevil.dbf") + '\0', QByteArray("..\\evil.dbf") + '\0');
    cab.replace(QByteArray("ZtmpZqbk-evil.dbf") + '\0', QByteArray("/tmp/qbk-evil.dbf") + '\0');
    QFile patched(crafted);
    ASSERT_TRUE(patched.open(QIODevice::WriteOnly));
    patched.write(cab);
    patched.close();
    // list reports the stored names as they are, unfiltered, in the order gcab was given.
    const auto listed = CabArchive::list(crafted);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 4);
    EXPECT_EQ(listed->at(0).name, QStringLiteral("..\\evil.dbf"));

    // The target is two levels deep, so "..\evil.dbf" would land in work/a, which is checked
    // below.
    const QString target = work.filePath(QStringLiteral("a/b"));
    ASSERT_TRUE(QDir().mkpath(target));
    const auto unpacked = CabArchive::unpack(crafted, CabKind::Tables, target);
    // The whole unpack fails. The target stays empty, so even good.dbf is not written when another
    // name is refused.
    ASSERT_FALSE(unpacked);
    EXPECT_TRUE(unpacked.error().detail.contains(QStringLiteral("evil")));
    EXPECT_TRUE(QDir(target).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("a/evil.dbf"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/qbk-evil.dbf")));
}

TEST_F(CabArchiveTest, FilesOfAnotherKindAreLeftOut)
{
    QTemporaryDir work;
    for (const QString &input : {QStringLiteral("notes.txt"), QStringLiteral("good.dbf"), QStringLiteral("bild.jpg")}) {
        QFile file(work.filePath(input));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const QString cab = work.filePath(QStringLiteral("mixed.cab"));
    QList<int> packed;
    // Each entry pairs the name stored in the archive with its source path.
    ASSERT_TRUE(CabArchive::pack(cab,
                                 {{"notes.txt", work.filePath("notes.txt")},
                                  {"good.dbf", work.filePath("good.dbf")},
                                  {"sub\\bild.jpg", work.filePath("bild.jpg")}},
                                 [&](int done, int total) { packed.append(done * 10 + total); }));
    EXPECT_EQ(packed, (QList<int>{13, 23, 33}));
    QTemporaryDir tables;
    QList<int> steps;
    const auto unpackedTables = CabArchive::unpack(cab, CabKind::Tables, tables.path(),
                                                   [&](int done, int total) { steps.append(done * 10 + total); });
    // Only the entries of the asked kind are counted: 11 is entry 1 of 1, because notes.txt and
    // the picture are skipped.
    EXPECT_EQ(steps, QList<int>{11});
    ASSERT_TRUE(unpackedTables) << unpackedTables.error().detail.toStdString();
    EXPECT_EQ(unpackedTables.value(), QStringList{"good.dbf"});
    EXPECT_EQ(QDir(tables.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"good.dbf"});
    QTemporaryDir pictures;
    const auto unpackedPictures = CabArchive::unpack(cab, CabKind::Pictures, pictures.path());
    ASSERT_TRUE(unpackedPictures);
    // Returned names use "/" in place of the stored backslash.
    EXPECT_EQ(unpackedPictures.value(), QStringList{"sub/bild.jpg"});
    EXPECT_TRUE(QFileInfo(pictures.filePath("sub/bild.jpg")).isFile());
    EXPECT_FALSE(QFileInfo::exists(pictures.filePath("good.dbf")));
}

// label names the test instance; table and picture are the expected isOfKind results for each
// kind.
struct NameCase
{
    const char *label;
    const char *name;
    bool table;
    bool picture;
};

class CabArchiveNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(CabArchiveNames, OnlyPlainNamesOfTheArchiveKindAreUnpacked)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(CabArchive::isOfKind(QString::fromUtf8(c.name), CabKind::Tables), c.table);
    EXPECT_EQ(CabArchive::isOfKind(QString::fromUtf8(c.name), CabKind::Pictures), c.picture);
}

// A table counts only as a bare name with extension dbf, cdx or fpt in any case. A picture may sit
// in folders. Parent, absolute, root, drive, drive-relative, empty and dot parts are refused, as
// are other extensions and the empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, CabArchiveNames,
    ::testing::Values(NameCase{"Table", "basis.dbf", true, false}, NameCase{"UpperCaseTable", "BASIS.CDX", true, false},
                      NameCase{"Memo", "origin.fpt", true, false},
                      NameCase{"TableInAFolder", "sub\\basis.dbf", false, false},
                      NameCase{"Picture", "a.jpg", false, true}, NameCase{"PictureInAFolder", "w\\x\\a.PNG", false, true},
                      NameCase{"ParentFolder", "..\\basis.dbf", false, false},
                      NameCase{"ParentInside", "w\\..\\..\\a.jpg", false, false},
                      NameCase{"Absolute", "/tmp/a.jpg", false, false}, NameCase{"RootBackslash", "\\a.jpg", false, false},
                      NameCase{"Drive", "C:\\a.jpg", false, false}, NameCase{"DriveRelative", "C:a.dbf", false, false},
                      NameCase{"EmptyPart", "w\\\\a.jpg", false, false}, NameCase{"Dot", ".\\a.jpg", false, false},
                      NameCase{"OtherKind", "notes.txt", false, false}, NameCase{"Empty", "", false, false}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(CabArchiveTest, MissingDamagedAndEmptyArchivesAreFailures)
{
    // A file that does not exist is a failure, not an empty listing.
    EXPECT_FALSE(CabArchive::list(home() + QStringLiteral("/none.cab")));
    QFile junk(home() + QStringLiteral("/junk.cab"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The cabinet signature alone, without a valid header, must fail with a non-empty detail.
    junk.write("MSCF this is no cabinet");
    junk.close();
    const auto listed = CabArchive::list(junk.fileName());
    ASSERT_FALSE(listed);
    EXPECT_FALSE(listed.error().detail.isEmpty());

    const QString empty = home() + QStringLiteral("/empty.cab");
    // Packing no entries fails and creates no file.
    EXPECT_FALSE(CabArchive::pack(empty, {}));
    EXPECT_FALSE(QFileInfo::exists(empty));
}

TEST_F(CabArchiveTest, AFailedPackKeepsTheArchiveOfThatNameAndLeavesNoPart)
{
    const QString archive = home() + QStringLiteral("/alt.cab");
    ASSERT_TRUE(CabArchive::pack(archive, BackupFiles::tableEntries(data())));
    const QByteArray before = bytes(archive);
    // The tables are changed and flushed so that a successful second pack would produce different
    // bytes.
    addAnimals(2, QStringLiteral("Neu"));
    ObjectDataStore::instance().flushDatabase();
    CabArchive::setSimulatedFailure(QStringLiteral("disk full"));
    const auto packed = CabArchive::pack(archive, BackupFiles::tableEntries(data()));
    ASSERT_FALSE(packed);
    EXPECT_EQ(packed.error().detail, QStringLiteral("disk full"));
    // The old archive is kept byte for byte, and no file ending in ".part" is left in home.
    EXPECT_EQ(bytes(archive), before);
    EXPECT_EQ(QDir(home()).entryList({"*.part"}, QDir::Files), QStringList());
}
