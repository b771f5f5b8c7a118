// Texts in the code page the table header declares: Windows-1252 for ours.
#include "XbaseTestFiles.h"

#include "Table.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::FieldType;
using xbase::Status;
using xbase::Table;

namespace {

const QString Marks = QStringLiteral("„“–€ŠŽœ");
const QByteArray MarkBytes("\x84\x93\x96\x80\x8a\x8e\x9c");

// Opens with peopleTags so the named tags can be selected. If the open fails, EXPECT_TRUE records
// the failure and nullptr is returned. Otherwise ownership of the table moves to the caller.
std::unique_ptr<Table> reopen(const QString &file)
{
    auto table = Table::open(path(file), peopleTags());
    EXPECT_TRUE(table);
    return table ? std::move(table.value()) : nullptr;
}

// Patches the header's code page mark, as a table made elsewhere carries it.
void markCodePage(const QString &file, char mark)
{
    // Only the code page byte changes. Every other byte written by createPeople stays as it was.
    QByteArray bytes = readFile(path(file));
    bytes[29] = mark;
    writeFile(path(file), bytes);
}

// Reads the table with the Python library dbfread as a second, independent reader, forcing cp1252.
// ignore_missing_memofile=False makes a missing memo file an error instead of empty memos.
// default=str turns values that json cannot dump into strings.
QJsonArray dbfreadCp1252(const QString &file)
{
    const QString out = python(QStringLiteral(R"(
import json, sys
from dbfread import DBF
print(json.dumps([dict(r) for r in DBF(sys.argv[1], encoding='cp1252', ignore_missing_memofile=False)], default=str))
)"),
                               {path(file)});
    // If the output is not JSON, fromJson yields an empty array, which the caller's row-count
    // check catches.
    EXPECT_FALSE(out.startsWith("ERROR")) << qPrintable(out);
    return QJsonDocument::fromJson(out.toUtf8()).array();
}

} // namespace

// One record written through the engine is checked three ways: its raw bytes, the engine reading
// it back, and dbfread reading it with cp1252.
TEST(CodePage, Windows1252TextsRoundTripAsTheirBytes)
{
    {
        auto table = createPeople("people.dbf", peopleTags());
        ASSERT_EQ(addPerson(*table, Marks, QStringLiteral("Œuvre"), "", QStringLiteral("Bemerkung ") + Marks),
                  Status::Ok);
        // The scope ends here so the table is closed and destroyed before its file is read raw.
        ASSERT_TRUE(table->close());
    }
    const QByteArray file = readFile(path("people.dbf"));
    EXPECT_TRUE(file.contains(MarkBytes)) << "the name is stored as Windows-1252 bytes";
    // Byte 29 is the header's code page mark, the one markCodePage patches; a new table carries
    // 0x03.
    EXPECT_EQ(file.at(29), '\x03');

    auto table = reopen("people.dbf");
    ASSERT_EQ(table->top(), Status::Ok);
    // Character fields are padded to their width, so the read value is trimmed before comparing.
    EXPECT_EQ(table->str("NAME").trimmed(), Marks);
    EXPECT_EQ(table->str("VORNAME").trimmed(), QStringLiteral("Œuvre"));
    // The memo lives in the separate memo file and is decoded with the same code page as the
    // fields.
    EXPECT_EQ(table->memo(table->fieldIndex("BEM")), QStringLiteral("Bemerkung ") + Marks);

    const QJsonArray rows = dbfreadCp1252("people.dbf");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["NAME"].toString(), Marks);
    EXPECT_EQ(rows[0]["BEM"].toString(), QStringLiteral("Bemerkung ") + Marks);
}

TEST(CodePage, BytesWrittenByAnotherProgramReadAsTheirLettersAndSeekUnderThem)
{
    {
        auto table = createPeople("people.dbf", peopleTags());
        ASSERT_EQ(addPerson(*table, "Xarka", "Eins"), Status::Ok);
        ASSERT_EQ(addPerson(*table, "Sabine", "Zwei"), Status::Ok);
        ASSERT_TRUE(table->close());
    }
    // Another program wrote "Šárka" in Windows-1252 in place of the first name.
    QByteArray bytes = readFile(path("people.dbf"));
    const qsizetype at = bytes.indexOf("Xarka");
    ASSERT_GT(at, 0);
    // Five bytes replace five bytes, so the field width and record length stay the same.
    bytes.replace(at, 5, QByteArray("\x8a\xe1rka"));
    writeFile(path("people.dbf"), bytes);
    QFile::remove(path("people.cdx")); // its keys are rebuilt from the table

    auto table = reopen("people.dbf");
    ASSERT_EQ(table->go(1), Status::Ok);
    EXPECT_EQ(table->str("NAME").trimmed(), QStringLiteral("Šárka"));
    table->selectTag(table->tagIndex("NAME TAG"));
    // Succeeds only if the search prefix is encoded in the same code page as the keys rebuilt from
    // the stored bytes.
    ASSERT_EQ(table->seek(QStringLiteral("Šá")), Status::Ok);
    EXPECT_EQ(table->recno(), 1);
    EXPECT_EQ(table->findExact(table->tagIndex("VOR TAG"), QStringLiteral("Eins")), 1);
}

TEST(CodePage, CharactersOutsideTheCodePageAreRefusedAndNamed)
{
    auto table = createPeople("people.dbf", peopleTags());
    ASSERT_EQ(addPerson(*table, "Alt", "Eins", "", "alte Notiz"), Status::Ok);
    // The flush puts the first record on disk, so `before` is the state every refused change must
    // leave untouched.
    ASSERT_TRUE(table->flush());
    const QByteArray before = readFile(path("people.dbf"));

    ASSERT_EQ(table->go(1), Status::Ok);
    // Ż, ł and ć have no Windows-1252 byte. Each is named in „“ quotes, while ó, which the code
    // page holds, is not named.
    EXPECT_EQ(table->assign("NAME", QStringLiteral("Żółć")), Status::Failed);
    const QString error = table->lastError();
    for (const QString &named : {QStringLiteral("„Ż“"), QStringLiteral("„ł“"), QStringLiteral("„ć“")})
        EXPECT_TRUE(error.contains(named)) << qPrintable(error);
    EXPECT_FALSE(error.contains(QStringLiteral("ó"))) << "Windows-1252 holds ó";
    // 🐹 lies outside the Basic Multilingual Plane. The check shows it is named as one whole
    // character, not as two halves.
    EXPECT_EQ(table->setMemo(table->fieldIndex("BEM"), QStringLiteral("Katze 猫 🐹")), Status::Failed);
    EXPECT_TRUE(table->lastError().contains(QStringLiteral("„🐹“")));
    EXPECT_EQ(table->str("NAME").trimmed(), QStringLiteral("Alt"));
    EXPECT_EQ(table->memo(table->fieldIndex("BEM")), QStringLiteral("alte Notiz"));
    ASSERT_TRUE(table->close());
    // Since no change was accepted, closing writes nothing and the file stays byte for byte the
    // same.
    EXPECT_EQ(readFile(path("people.dbf")), before);

    // In an append the refused field stays blank; the caller decides not to append.
    auto again = reopen("people.dbf");
    again->appendStart();
    again->blank();
    EXPECT_EQ(again->assign("NAME", QStringLiteral("Żółć")), Status::Failed);
    EXPECT_EQ(again->str("NAME").trimmed(), QString());
}

TEST(CodePage, ARestoredRecordPutsBackTheRowAndItsKeys)
{
    auto table = createPeople("people.dbf", peopleTags());
    ASSERT_EQ(addPerson(*table, "Alt", "Eins"), Status::Ok);
    ASSERT_EQ(table->go(1), Status::Ok);
    const QByteArray before = table->recordBytes();
    ASSERT_EQ(table->assign("NAME", "Neu"), Status::Ok);
    // The raw bytes from recordBytes restore the field, and the index key follows them: "Neu" is
    // no longer found.
    ASSERT_EQ(table->restoreRecord(before), Status::Ok);
    EXPECT_EQ(table->str("NAME").trimmed(), QStringLiteral("Alt"));
    table->selectTag(table->tagIndex("NAME TAG"));
    EXPECT_EQ(table->seek("Neu"), Status::NotFound);
    EXPECT_EQ(table->seek("Alt"), Status::Ok);
}

TEST(CodePage, AnotherDeclaredCodePageIsReadAndWrittenInIt)
{
    {
        auto table = createPeople("ost.dbf", peopleTags());
        ASSERT_EQ(addPerson(*table, "Platz", "Eins"), Status::Ok);
        ASSERT_TRUE(table->close());
    }
    markCodePage("ost.dbf", '\xC8'); // Windows-1250, Central European
    {
        auto table = reopen("ost.dbf");
        ASSERT_EQ(table->go(1), Status::Ok);
        ASSERT_EQ(table->assign("NAME", QStringLiteral("Żółć")), Status::Ok) << qPrintable(table->lastError());
        // € and ß also exist in Windows-1250, so the same bytes-per-character path succeeds.
        EXPECT_EQ(table->assign("VORNAME", QStringLiteral("€5 ß")), Status::Ok);
        EXPECT_EQ(table->assign("VORNAME", QStringLiteral("Œ")), Status::Failed) << "Windows-1250 has no Œ";
        ASSERT_TRUE(table->close());
    }
    // Żółć encoded in Windows-1250, one byte per character, proving the patched mark was used for
    // writing.
    EXPECT_TRUE(readFile(path("ost.dbf")).contains(QByteArray("\xAF\xF3\xB3\xE6")));
    auto table = reopen("ost.dbf");
    ASSERT_EQ(table->go(1), Status::Ok);
    EXPECT_EQ(table->str("NAME").trimmed(), QStringLiteral("Żółć"));
    EXPECT_EQ(table->str("VORNAME").trimmed(), QStringLiteral("€5 ß"));
}
