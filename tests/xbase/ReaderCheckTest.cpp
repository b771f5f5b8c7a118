// Our files as two independent readers see them: python3-dbfread and dbf_dump.
#include "XbaseTestFiles.h"

#include "DatePicture.h"
#include "DiskFile.h"
#include "Table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

const char *DumpScript = R"(
import json, sys
from dbfread import DBF
t = DBF(sys.argv[1], encoding='latin-1')
def row(r):
    return {k: (v.isoformat() if hasattr(v, 'isoformat') else v) for k, v in dict(r).items()}
print(json.dumps({
    'fields': [[f.name, f.type, f.length] for f in t.fields],
    'records': [row(r) for r in t.records],
    'deleted': [row(r) for r in t.deleted],
    'count': t.header.numrecords,
}))
)";

QJsonObject dbfread(const QString &file)
{
    const QString out = python(QString::fromLatin1(DumpScript), {path(file)});
    EXPECT_FALSE(out.startsWith("ERROR")) << qPrintable(out);
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

// Names with non-ASCII letters; dbfread reads the file as Latin-1, so it only gets them back if
// the table stored them in that encoding.
const QString Mueller = QStringLiteral("Müller");
const QString Weiss = QStringLiteral("Weiß");

// Five rows: a date given through a picture, an empty date, memos of 64, 65 and 5000 characters,
// and a last row with no memo at all.
void writeCheckSample()
{
    auto table = createPeople("people.dbf");
    ASSERT_EQ(addPerson(*table, Mueller, Weiss, DatePicture::parse("05.03.2007", "dd.MM.CCYY"), "m"), Status::Ok);
    ASSERT_EQ(addPerson(*table, "Zwei", "Anna", "", QString(64, QChar(0xFC))), Status::Ok);
    ASSERT_EQ(addPerson(*table, "Drei", "Bert", "19991231", QString(65, 'y')), Status::Ok);
    ASSERT_EQ(addPerson(*table, "Vier", "Carl", "20240229", QString(5000, QChar(0xDF))), Status::Ok);
    ASSERT_EQ(addPerson(*table, "Leer", "", ""), Status::Ok);
    ASSERT_TRUE(table->close());
}

} // namespace

TEST(ReaderCheck, DbfreadReadsFieldsValuesAndMemos)
{
    writeCheckSample();
    const QJsonObject t = dbfread("people.dbf");
    // The field layout is compared as compact JSON, so every name, type and length must match
    // exactly and in order.
    EXPECT_EQ(QJsonDocument(t["fields"].toArray()).toJson(QJsonDocument::Compact),
              QByteArray(R"([["NAME","C",12],["VORNAME","C",8],["GEB","D",8],["BEM","M",10]])"));
    const QJsonArray records = t["records"].toArray();
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(records[0]["NAME"].toString(), Mueller);
    EXPECT_EQ(records[0]["VORNAME"].toString(), Weiss);
    EXPECT_EQ(records[0]["GEB"].toString(), QStringLiteral("2007-03-05"));
    EXPECT_EQ(records[0]["BEM"].toString(), QStringLiteral("m"));
    // dbfread gives an empty date field as JSON null, not as blank text.
    EXPECT_TRUE(records[1]["GEB"].isNull());
    EXPECT_EQ(records[1]["BEM"].toString(), QString(64, QChar(0xFC)));
    EXPECT_EQ(records[2]["BEM"].toString(), QString(65, 'y'));
    EXPECT_EQ(records[3]["GEB"].toString(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(records[3]["BEM"].toString(), QString(5000, QChar(0xDF)));
    EXPECT_TRUE(records[4]["BEM"].isNull());
    EXPECT_EQ(t["count"].toInt(), 5);
}

TEST(ReaderCheck, DbfDumpPrintsTheSameRows)
{
    writeCheckSample();
    // dbf_dump prints one line per record with the given separator; SkipEmptyParts drops the empty
    // piece after the final newline, so the count is the record count.
    const QString out = run("/usr/bin/dbf_dump", {"--fs=|", path("people.dbf")});
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << qPrintable(out);
    EXPECT_EQ(lines[0], Mueller + "|" + Weiss + "|20070305|m");
    EXPECT_EQ(lines[2], "Drei|Bert|19991231|" + QString(65, 'y'));
    EXPECT_EQ(lines[3], "Vier|Carl|20240229|" + QString(5000, QChar(0xDF)));
    const QString info = run("/usr/bin/dbf_dump", {"--info", path("people.dbf")});
    EXPECT_TRUE(info.contains("Num of records:\t5")) << qPrintable(info);
}

TEST(ReaderCheck, PackedRowIsGoneForDbfread)
{
    writeCheckSample();
    {
        auto table = Table::open(path("people.dbf"));
        ASSERT_TRUE(table);
        // Row 2 is marked deleted and flushed without packing, so dbfread must list it among the
        // deleted records and not among the live ones.
        table.value()->go(2);
        table.value()->deleteRecord();
        ASSERT_TRUE(table.value()->flush());
        const QJsonObject marked = dbfread("people.dbf");
        EXPECT_EQ(marked["records"].toArray().size(), 4);
        ASSERT_EQ(marked["deleted"].toArray().size(), 1);
        EXPECT_EQ(marked["deleted"].toArray().at(0).toObject().value("NAME").toString(), QStringLiteral("Zwei"));
        // pack drops the marked row and memoCompress rewrites the memo file, so the 5000-character
        // memo, now in the third row, must still point at its whole text.
        ASSERT_EQ(table.value()->pack(), Status::Ok);
        ASSERT_EQ(table.value()->memoCompress(), Status::Ok);
        ASSERT_TRUE(table.value()->close());
    }
    const QJsonObject t = dbfread("people.dbf");
    EXPECT_EQ(t["deleted"].toArray().size(), 0);
    const QJsonArray records = t["records"].toArray();
    ASSERT_EQ(records.size(), 4);
    QStringList names;
    for (const auto &r : records)
        names << r.toObject().value("NAME").toString();
    EXPECT_EQ(names.join(','), Mueller + ",Drei,Vier,Leer");
    EXPECT_EQ(records[2]["BEM"].toString(), QString(5000, QChar(0xDF)));
    EXPECT_EQ(t["count"].toInt(), 4);
}

TEST(ReaderCheck, InterruptedPackLeavesATableDbfreadStillReads)
{
    writeCheckSample();
    auto table = Table::open(path("people.dbf"));
    table.value()->go(1);
    table.value()->deleteRecord();
    table.value()->flush();
    // The hook makes the replacement step refuse, so pack fails after writing its new copy but
    // before it takes the table's place; the file on disk must still be the flushed one, with four
    // live rows and row 1 deleted.
    xbase::DiskFile::setBeforeReplace([] { return false; });
    EXPECT_EQ(table.value()->pack(), Status::Failed);
    // The empty function clears the hook, so later replacements go ahead again.
    xbase::DiskFile::setBeforeReplace({});
    const QJsonObject t = dbfread("people.dbf");
    EXPECT_EQ(t["records"].toArray().size(), 4);
    EXPECT_EQ(t["deleted"].toArray().size(), 1);
}

TEST(DateField, PictureTextIsStoredAsCcyymmddAndFormatsBack)
{
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A", DatePicture::parse("05.03.2007", "dd.MM.CCYY"));
    // Day 32 of month 13 cannot be parsed, so the field is stored as eight blanks; formatted back,
    // it gives the picture's separators with blanks in place of the digits.
    addPerson(*table, "B", "B", DatePicture::parse("32.13.2007", "dd.MM.CCYY"));
    table->go(1);
    EXPECT_EQ(table->raw(2), QByteArray("20070305"));
    EXPECT_EQ(DatePicture::format(table->raw(2), "dd.MM.CCYY"), QStringLiteral("05.03.2007"));
    table->go(2);
    EXPECT_EQ(table->raw(2), QByteArray(8, ' '));
    EXPECT_EQ(DatePicture::format(table->raw(2), "dd.MM.CCYY"), QStringLiteral("  .  .    "));
}
