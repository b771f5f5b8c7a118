/*
 * Checks the external database export against a golden file. A folder is built by
 * BreederFolderBuilder for 40 animals, and rows the export alters on the way are added by hand:
 * odd white space, characters outside Latin-1, invalid guest dates, a buyer mail behind the "-1"
 * marker, prefixed keys and a row that is deleted but not yet packed. The file must then match the
 * stored bytes exactly. ExportFileReporter answers the save dialog with a preset path, and with
 * QUIEK_WRITE_GOLDEN=1 the test writes the golden file instead of comparing.
 */
#include "StoreFixture.h"

#include "BreederFolderBuilder.h"
#include "StoreColumns.h"
#include "StoreSchema.h"
#include "Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Id = store::TableId;

// Written by this test with QUIEK_WRITE_GOLDEN=1 from the export as it was when
// the file was made; every later change of the export must keep its bytes.
const QString ExportGoldenFile = QStringLiteral(QUIEK_SOURCE_DIR "/tests/datastore/golden/breeder40.quibu_dbb");

// Ignores the caption, folder and filter and returns the preset path. An empty answer stands for a
// cancelled dialog.
class ExportFileReporter : public RecordingReporter
{
public:
    QString saveFileName(const QString &, const QString &, const QString &) override { return answer; }
    QString answer;
};

// Returns an empty array when the file cannot be opened, so a missing golden file shows up as
// empty.
QByteArray exportFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line in which the unpacked texts part, for the message.
std::string firstDifferentLine(const QByteArray &packed, const QByteArray &expected)
{
    // Both arrays are in the qCompress format, with its four-byte length in front, so they are
    // unpacked before they are split into lines.
    const QList<QByteArray> lines = qUncompress(packed).split('\n');
    const QList<QByteArray> wanted = qUncompress(expected).split('\n');
    // Runs to the longer of the two lists. value(i) gives an empty line past the end, so a shorter
    // file shows its first missing line as empty.
    for (qsizetype i = 0; i < std::max(lines.size(), wanted.size()); ++i) {
        if (lines.value(i) != wanted.value(i))
            return "line " + std::to_string(i + 1) + ":\n  written:  " + lines.value(i).toStdString() +
                   "\n  expected: " + wanted.value(i).toStdString();
    }
    // Reached when every unpacked line matches but the packed bytes differ.
    return "the texts agree, the packing differs";
}

// A small breeder's folder with the rows whose values the export changes on the
// way: white space, bytes Latin-1 reads otherwise, dates and numbers of the guest animals, address memos
// behind the marker, prefixed keys and a row waiting for its pack.
class DatabaseExportFileTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The reporter also answers the file question. TearDown removes it from the store again,
        // so the store no longer points at this fixture's reporter once the test is over.
        store().setReporter(&m_answers);
        store().openDatabase();
    }
    void TearDown() override
    {
        store().setReporter(nullptr);
        StoreTest::TearDown();
    }
    // Appends a raw row through the test access, writing the text fields first and then the memo
    // fields. The helper returns void because gtest's ASSERT needs that.
    static void appendExportRow(Id id, const QList<std::pair<QString, QString>> &texts,
                                const QList<std::pair<QString, QString>> &memos = {})
    {
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(id, [&](rows::FieldWriter &w) {
            for (const auto &[field, value] : texts)
                w.text(field, value);
            for (const auto &[field, value] : memos)
                w.memo(field, value);
        }));
    }

    ExportFileReporter m_answers;
};

TEST_F(DatabaseExportFileTest, ABreedersFolderGivesTheFileByteForByteAsBefore)
{
    BreederFolderBuilder builder(40);
    ASSERT_TRUE(builder.build()) << m_answers.warnings.join("; ").toStdString();

    // A leading and trailing blank, tab, CR/LF, a double blank, two no-break spaces, an ellipsis,
    // a euro sign and U+0081. The export reduces these differently depending on the code page it
    // reads a column in.
    const QString odd = QStringLiteral(" a\t\r\nb  c\u00A0\u00A0d\u2026 e\u20AC\u0081 ");
    appendExportRow(Id::Container, {{col::ID, "9001"}, {col::BEZ, odd}, {col::CLEAN, odd}});
    appendExportRow(Id::Container, {{col::ID, "9002"}, {col::BEZ, "   "}, {col::CLEAN, "2023 1 3"}});
    // "-1" in MAIL and HTTP is the marker that sends the export to the memo keyed "9003am" for the
    // mail.
    appendExportRow(Id::Export, {{col::ID, "9003"}, {col::BEZ, "Marke"}, {col::MAIL, "-1"}, {col::HTTP, "-1"}});
    store().addAdressMemo("9003am", QStringLiteral("lang@\u00E4rger.example\t "));
    appendExportRow(Id::Notani, {{col::ID, "g77"}, {col::NAME, "Gast " + odd}});
    appendExportRow(Id::Notani, {{col::ID, "gx"}, {col::NAME, "ohne Nummer"}});
    // TOD has too few digits, 2023-02-29 is not a date, and VERTRAG is not a number, so all of
    // them take the export's fallback paths.
    appendExportRow(Id::Notdates, {{col::OLDIE, "g77"}, {col::TOD, "20231"}, {col::BIS, "20230229"},
                                   {col::VON, "20240229"}, {col::VERTRAG, "7x"}},
                    {{col::BEM, odd + "\n\n  Ende"}});
    appendExportRow(Id::Genealani, {{col::ID, "u5"}, {col::NAME, "uhu"}});
    appendExportRow(Id::Fwf, {{col::ID, "FF12"}, {col::COUNT, "1"}});
    appendExportRow(Id::Dtw, {{col::ID, "9004"}, {col::DID, "weg"}});
    // findKey positions the table on the row so that markDeleted marks it. The row stays in the
    // file until a pack, and the export has to skip it.
    ASSERT_TRUE(ObjectDataStoreTestAccess::core().findKey(Id::Dtw, tag::DID, col::DID, "weg"));
    ASSERT_TRUE(ObjectDataStoreTestAccess::core().markDeleted(Id::Dtw));

    QTemporaryDir out;
    m_answers.answer = out.path() + QStringLiteral("/herde.quibu_dbb");
    ASSERT_TRUE(store().writeExternalDatabase()) << m_answers.infos.join("; ").toStdString();
    const QByteArray written = exportFileBytes(m_answers.answer);
    // In writing mode the test returns right after storing the bytes, so a fresh golden file is
    // never compared with itself.
    if (qEnvironmentVariableIntValue("QUIEK_WRITE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(ExportGoldenFile).path());
        QFile file(ExportGoldenFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written);
        return;
    }
    const QByteArray expected = exportFileBytes(ExportGoldenFile);
    ASSERT_FALSE(expected.isEmpty()) << ExportGoldenFile.toStdString() << " missing";
    // Compares with == rather than EXPECT_EQ so that a mismatch prints the first differing text
    // line instead of the packed bytes.
    EXPECT_TRUE(written == expected) << firstDifferentLine(written, expected);
}

} // namespace
