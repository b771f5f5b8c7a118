/*
 * Tests two parts of the datastore. The first part covers how rows::FieldWriter writes to an
 * xbase::Table. A fixture builds a one-row table whose character, date and memo columns hold
 * values that do not read back as stored. It then checks two things: handing the writer what those
 * columns read as leaves the stored bytes untouched, and a real change replaces them. The second
 * part is a parameterised suite that checks which file failedfile::writeText names for each kind
 * of error detail.
 */
#include "FailedFile.h"
#include "StoreSchema.h"
#include "Table.h"
#include "TableRows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A row whose columns hold what an editor cannot show whole: blanks at the
// start and doubled, a memo with line breaks, a date no picture shows.
class FieldWriterKeeps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto made = xbase::Table::create(m_dir.filePath(QStringLiteral("keep.dbf")),
                                         {{QStringLiteral("NAME"), xbase::FieldType::Character, 20, 0},
                                          {QStringLiteral("DAY"), xbase::FieldType::Date, 8, 0},
                                          {QStringLiteral("BEM"), xbase::FieldType::Memo, 10, 0}},
                                         {});
        ASSERT_TRUE(made) << made.error().text.toStdString();
        m_table = std::move(made.value());
        // The row has to be appended and then selected with go(1) before FieldWriter or assign can
        // write into it.
        m_table->appendStart();
        m_table->blank();
        ASSERT_EQ(m_table->append(), xbase::Status::Ok) << m_table->lastError().toStdString();
        ASSERT_EQ(m_table->go(1), xbase::Status::Ok);
        rows::FieldWriter(*m_table)
            .text(QStringLiteral("NAME"), QStringLiteral(" Jö  Müller"))
            .memo(QStringLiteral("BEM"), Memo);
        // This goes through assign rather than FieldWriter, so DAY ends up holding text that no
        // date picture can show.
        ASSERT_EQ(m_table->assign(QStringLiteral("DAY"), QStringLiteral("2026  13")), xbase::Status::Ok);
        ASSERT_TRUE(m_table->flush());
        // str gives the raw column padded to its width of 20, with the leading blank and the
        // doubled blank still in place.
        ASSERT_EQ(m_table->str(QStringLiteral("NAME")), QStringLiteral(" Jö  Müller         "));
        // This snapshot is the baseline the first test compares against after rewriting the same
        // values.
        m_stored = fileBytes();
    }

    QByteArray fileBytes() const
    {
        QByteArray bytes;
        for (const QString &name : {QStringLiteral("keep.dbf"), QStringLiteral("keep.fpt")}) {
            QFile file(m_dir.filePath(name));
            bytes += file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        // Each flush rewrites the header's change date, so comparing those first bytes would fail
        // even when nothing else changed.
        return bytes.mid(32); // past the header's date of the last change
    }

    // Has leading blanks, doubled blanks and CRLF breaks, all things a simplified reading would
    // lose.
    static inline const QString Memo = QStringLiteral("  erste Zeile\r\nzweite  \r\n");
    QTemporaryDir m_dir;
    std::unique_ptr<xbase::Table> m_table;
    QByteArray m_stored;
};

TEST_F(FieldWriterKeeps, TheStoredBytesOfValuesThatReadTheSame)
{
    rows::FieldWriter writer(*m_table);
    // rows::text gives the simplified "Jö Müller" and dateText gives whatever the invalid date
    // reads as. Writing these back must count as unchanged.
    writer.text(QStringLiteral("NAME"), rows::text(*m_table, QStringLiteral("NAME")))
        .date(QStringLiteral("DAY"), rows::dateText(*m_table, QStringLiteral("DAY"), QStringLiteral("dd.MM.CCYY")),
              QStringLiteral("dd.MM.CCYY"))
        .memo(QStringLiteral("BEM"), Memo);
    ASSERT_TRUE(writer.ok());
    ASSERT_TRUE(m_table->flush());
    EXPECT_EQ(rows::text(*m_table, QStringLiteral("NAME")), QStringLiteral("Jö Müller"));
    EXPECT_EQ(fileBytes(), m_stored);
}

// A value that differs from what is read gets written out whole, with nothing kept from the old
// stored form.
TEST_F(FieldWriterKeeps, NothingOfAChangedValue)
{
    rows::FieldWriter(*m_table)
        .text(QStringLiteral("NAME"), QStringLiteral("Jö Meier"))
        .date(QStringLiteral("DAY"), QStringLiteral("01.02.2026"), QStringLiteral("dd.MM.CCYY"))
        .memo(QStringLiteral("BEM"), QStringLiteral("erste Zeile zweite"));
    ASSERT_TRUE(m_table->flush());
    EXPECT_EQ(m_table->str(QStringLiteral("NAME")).trimmed(), QStringLiteral("Jö Meier"));
    EXPECT_EQ(rows::dateText(*m_table, QStringLiteral("DAY"), QStringLiteral("dd.MM.CCYY")), QStringLiteral("01.02.2026"));
    EXPECT_EQ(rows::memo(*m_table, QStringLiteral("BEM")), QStringLiteral("erste Zeile zweite"));
}

// name becomes the test's suffix, detail is the error text handed in, and told is the message
// expected back.
struct NamedCase
{
    const char *name;
    QString detail;
    QString told;
};

class FailedFileNames : public ::testing::TestWithParam<NamedCase>
{
};

TEST_P(FailedFileNames, TheFileTheFailureBefellByWhatItIs)
{
    // The folder and TableId::Basis stay fixed. As the NoFileNamed case shows, a detail naming no
    // file falls back to basis.dbf. A memo file in capitals is reported as its lower-case .dbf,
    // and a journal path wins over the index it follows.
    EXPECT_EQ(failedfile::writeText(QStringLiteral("/home/z/Quiekhaus"), GetParam().detail, store::TableId::Basis),
              GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Details, FailedFileNames,
    ::testing::Values(
        NamedCase{"Table", QStringLiteral("Schreibfehler: /home/z/Quiekhaus/origin.dbf: Kein Platz"),
                  QStringLiteral("Fehler beim Schreiben in die Tabelle origin.dbf!")},
        NamedCase{"MemoOfAWindowsTable", QStringLiteral("Schreibfehler /home/z/Quiekhaus/ORIGIN.FPT"),
                  QStringLiteral("Fehler beim Schreiben in die Tabelle origin.dbf!")},
        NamedCase{"Index", QStringLiteral("Der Index konnte nicht geschrieben werden. /home/z/Quiekhaus/basis.cdx: x"),
                  QStringLiteral("Fehler beim Schreiben in den Index basis.cdx der Tabelle basis.dbf!")},
        NamedCase{"JournalBehindAnIndex",
                  QStringLiteral("Index: /home/z/Quiekhaus/have.cdx: /home/z/Quiekhaus/.quiek-tx.journal: voll"),
                  QStringLiteral("Fehler beim Schreiben in das Änderungsprotokoll der Datenbank (.quiek-tx.journal)!")},
        NamedCase{"NoFileNamed", QStringLiteral("Feld NAME: zu lang"),
                  QStringLiteral("Fehler beim Schreiben in die Tabelle basis.dbf!")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
