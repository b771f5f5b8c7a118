/*
 * Exercises the external database export from end to end. A store is filled through its operations
 * or by raw appends, then exported through store().exports() or through a bare DatabaseExport over
 * empty tables. The packed file is checked by unpacking it, by reading single sections, against a
 * golden file, and with a python checker that compares sections with the tables. The text starts
 * with "<quibu_db>", then each of the 38 sections has a header "<<<TAG>#n#$count$" followed by
 * "<g>" record lines whose values are joined by the separator, and it ends with "</quibu_db>".
 * Further tests cover the file name, cancelling, failing writes and reads, and store readers the
 * export relies on.
 */
#include "StammFixture.h"
#include "StoreAddresses.h"
#include "StoreExport.h"
#include "StoreForeign.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "AddressRows.h"
#include "AppPaths.h"
#include "BreederFolderBuilder.h"
#include "DatabaseExport.h"
#include "ExportSections.h"
#include "StoreColumns.h"
#include "StoreSchema.h"
#include "Table.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "NOTTIERDATEN_.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace {

using Id = store::TableId;

const QString Sep = QStringLiteral("\u00A7*\u00A7");

// The section tags in the order of the file, written out here rather than taken from the writer.
const QStringList SectionTags = {
    "INFO",   "STAMM",  "COLOR", "HERK",  "HERKTIER", "EXTRA", "ABN",     "ABGABE",    "TOD",   "ZUCHT",
    "WURF",   "WTIER",  "WCOLOR", "BAUM", "FREMD",    "FCOLOR", "NOT",    "NCOLOR",    "BECKEN", "TROPHY",
    "FWF",    "DTW",    "NOTIZ", "ZUGRU", "BACK",     "DIARY", "PHOTO",   "KRANK",     "DKRANK", "NACHFRAGE",
    "ABGEB",  "ARTIKEL", "BESTAND", "EINNA", "AUSGABE", "JUWA", "JUWATI", "WAA"};

// Answers the file question with a fixed name.
class AnsweringReporter : public RecordingReporter
{
public:
    // Records the caption, folder and filter of the question so ExportFileName can check them.
    // Returns the preset answer, where an empty one means the user cancelled.
    QString saveFileName(const QString &caption, const QString &directory, const QString &filter) override
    {
        asked = QStringList{caption, directory, filter};
        return answer;
    }
    QString answer;
    QStringList asked;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checker of the file format in tests/; with a folder it compares with the tables.
std::string runChecker(const QString &file, const QString &folder = QString())
{
    // The script path is taken from the source tree. The folder argument is added only when it is
    // given, and it makes the script compare each section with the rows of the tables.
    QStringList arguments{QStringLiteral(QUIEK_SOURCE_DIR "/tests/datastore/check_export.py"), file};
    if (!folder.isEmpty())
        arguments.append(folder);
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    // Waits at most two minutes. The output streams are read only after the wait.
    process.waitForFinished(120000);
    const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    const bool passed = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // Returns an empty string on success, so EXPECT_EQ(..., "") prints the checker's whole output
    // when it fails.
    return passed ? std::string() : (output + "(failed)").toStdString();
}

// A record line of the values, each followed by the separator unless the last one goes without.
QString line(const QStringList &values, bool lastSeparator = true)
{
    // Example: line({"9", "2", ""}) gives "<g>9§*§2§*§§*§", because the empty last value still
    // gets a separator after it.
    return QStringLiteral("<g>") + values.join(Sep) + (lastSeparator ? Sep : QString());
}

// The lines of one section, header first.
QStringList sectionLines(const QString &text, const QString &tag)
{
    QStringList lines;
    bool inside = false;
    // Each "<<<" line sets inside to whether it opens the wanted section. Because ">" is part of
    // the match, "NOT" does not pick up "<<<NOTIZ>". The closing "</quibu_db>" is not a "<<<"
    // line, so it stays part of the last section's lines.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("<<<")))
            inside = line.startsWith(QStringLiteral("<<<") + tag + QStringLiteral(">"));
        if (inside)
            lines.append(line);
    }
    return lines;
}

// Written by ABreedersFolderGivesTheFileByteForByteAsBefore with
// QUIEK_WRITE_GOLDEN=1 from the export as it was then; every later change of
// the export must keep its bytes.
const QString ExportGoldenFile = QStringLiteral(QUIEK_SOURCE_DIR "/tests/datastore/golden/breeder40.quibu_dbb");

// The first line in which the unpacked texts part, for the message.
std::string firstDifferentLine(const QByteArray &packed, const QByteArray &expected)
{
    const QList<QByteArray> lines = qUncompress(packed).split('\n');
    const QList<QByteArray> wanted = qUncompress(expected).split('\n');
    for (qsizetype i = 0; i < std::max(lines.size(), wanted.size()); ++i) {
        if (lines.value(i) != wanted.value(i))
            return "line " + std::to_string(i + 1) + ":\n  written:  " + lines.value(i).toStdString() +
                   "\n  expected: " + wanted.value(i).toStdString();
    }
    return "the texts agree, the packing differs";
}

// The whole store, filled through its operations, exported through the facade.
class DatabaseExportTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        store().setReporter(&m_answers);
        store().openDatabase();
    }
    void TearDown() override
    {
        store().setReporter(nullptr);
        StoreTest::TearDown();
    }

    // The facade export asks the reporter for the file name, so setting the answer first decides
    // where the file goes, or cancels the export when the answer is empty.
    bool exportAs(const QString &name)
    {
        m_answers.answer = name;
        return store().exports().writeExternalDatabase();
    }

    // The text of a written file, decoded as Windows-1252.
    static QString text(const QString &path)
    {
        // Unpacks with qUncompress, which reads the four-byte length in front of the packed data.
        const QByteArray packed = fileBytes(path);
        const QByteArray raw = qUncompress(packed);
        return QString::fromLatin1(raw); // the test data hold no byte that Windows-1252 reads otherwise
    }

    QString exported()
    {
        const QString path = m_dir.path() + QStringLiteral("/daten.quibu_dbb");
        // Uses EXPECT rather than ASSERT, so a failed export is recorded and the text of whatever
        // file exists is still returned.
        EXPECT_TRUE(exportAs(path)) << m_answers.infos.join("; ").toStdString();
        return text(path);
    }

    static void append(Id id, const std::function<void(rows::FieldWriter &)> &fill)
    {
        // The ASSERT only leaves this helper, so the calling test goes on after a failed append.
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(id, fill));
    }
    static void appendTexts(Id id, const QList<std::pair<QString, QString>> &fields)
    {
        append(id, [&](rows::FieldWriter &w) {
            for (const auto &[field, value] : fields)
                w.text(field, value);
        });
    }
    void remark(Id id, const QString &key, const QString &memo)
    {
        // Writes the remark as a memo under the given key. Bem2 rows are keyed by the animal ID
        // plus "E".
        append(id, [&](rows::FieldWriter &w) { w.text(col::ID, key).memo(col::BEM, memo); });
    }

    QString addStock(const QString &name)
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = QStringLiteral("weiblich");
        animal.status = QStringLiteral("1");
        animal.birthText = QStringLiteral("03.04.2021");
        COLOR_ colour;
        colour.farbe = QStringLiteral("rot");
        colour.rasse = QStringLiteral("Rex");
        // addStammtier returns the key padded to its column, and the tests compare it trimmed.
        return store().stock().addStammtier(animal, colour, false).trimmed();
    }

    AnsweringReporter m_answers;
    QTemporaryDir m_dir;
};

// A core of its own over empty tables, without the rows the facade adds when it opens.
class BareExportTest : public StoreTest
{
protected:
    // The temporary folders are declared before the core and the export, because those are built
    // from their paths.
    QTemporaryDir m_tables;
    QTemporaryDir m_out;
    StoreCore m_core{m_tables.path()};
    DatabaseExport m_export{m_core};
};

} // namespace

TEST_F(BareExportTest, AnEmptyDatabaseGivesEveryHeaderWithZeroCountsAndTheEndTagLast)
{
    const QString path = m_out.path() + "/leer.quibu_dbb";
    ASSERT_TRUE(m_export.writeTo(path));
    QByteArray expected = "<quibu_db>\n";
    // Every section appears even with no rows, with n and the count both 0.
    for (const QString &tag : SectionTags)
        expected += "<<<" + tag.toLatin1() + ">#0#$0$\n";
    expected += "</quibu_db>";

    const QByteArray packed = fileBytes(path);
    ASSERT_GE(packed.size(), 4);
    // Builds the expected prefix from the text's length written as eight hex digits and turned
    // back into four bytes. A 300-byte text, for example, gives 00 00 01 2C.
    EXPECT_EQ(packed.left(4), QByteArray::fromHex(QByteArray::number(expected.size(), 16).rightJustified(8, '0')))
        << "the text's length, most significant byte first";
    EXPECT_EQ(qUncompress(packed), expected);
    EXPECT_EQ(runChecker(path, m_tables.path()), "");
}

TEST_F(BareExportTest, EverySectionReadsColumnsItsTableHas)
{
    // A column missing from the schema would read empty; the fixture makes such a read a failure.
    for (const exportfile::Section &section : exportfile::sections()) {
        SCOPED_TRACE(section.tag.toStdString());
        // section() reports failure for a section whose table lacks a column it reads.
        EXPECT_TRUE(m_export.section(section));
    }
    // The writer's section list must have as many entries as the 38 tags written out above.
    EXPECT_EQ(exportfile::sections().size(), SectionTags.size());
}

TEST_F(DatabaseExportTest, ASectionCountsActiveRowsAndItsHighestIdFollowsTheNumbers)
{
    const QString a = addStock(QStringLiteral("Anna"));
    addStock(QStringLiteral("Berta"));
    // Keys 3, 12 and 7 of cages: n is the numeric maximum, not the largest text.
    for (const char *key : {"3", "12", "7"})
        appendTexts(Id::Container, {{col::ID, key}, {col::BEZ, QStringLiteral("Stall ") + key}});
    appendTexts(Id::Genealani, {{col::ID, "u17"}, {col::NAME, "Fremd"}});
    // "u2x" counts as a row but gives no number after the prefix is stripped, so n stays 17 while
    // the count is 2.
    appendTexts(Id::Genealani, {{col::ID, "u2x"}, {col::NAME, "Krumm"}});
    appendTexts(Id::Notani, {{col::ID, "g4"}, {col::NAME, "Gast"}});
    appendTexts(Id::Fwf, {{col::ID, "F9"}, {col::COUNT, "2"}});
    const QString text = exported();

    EXPECT_EQ(sectionLines(text, "BECKEN").value(0), "<<<BECKEN>#12#$3$");
    EXPECT_EQ(sectionLines(text, "FREMD").value(0), "<<<FREMD>#17#$2$");
    EXPECT_TRUE(sectionLines(text, "FREMD").contains(line({"17", "Fremd", "", "", "", "", "", "", "", "", "", "", ""})))
        << "no oldiedates row: four empty values after PID";
    EXPECT_EQ(sectionLines(text, "NOT").value(0), "<<<NOT>#4#$1$");
    // The "F" prefix is stripped from F9, so the record starts with "9".
    EXPECT_EQ(sectionLines(text, "FWF").value(1), line({"9", "2", ""}));
    // The second stock animal gets the key one above the first, and that key is the section's n.
    EXPECT_EQ(sectionLines(text, "STAMM").value(0), QStringLiteral("<<<STAMM>#%1#$2$").arg(a.toInt() + 1));
    EXPECT_EQ(runChecker(m_dir.path() + "/daten.quibu_dbb", folder()), "");
}

// Two rows in every exported table, each field filled after its type; the checker
// compares every section with the rows python3-dbfread reads from the tables.
TEST_F(DatabaseExportTest, EveryFilledTableAgreesWithItsSection)
{
    for (const exportfile::Section &section : exportfile::sections()) {
        const QString prefix = section.prefix.isNull() ? QString() : QString(section.prefix);
        for (int row = 1; row <= 2; ++row) {
            // Fills every field by its type. The ID gets the section prefix plus 7 or 14. Memos
            // get CR/LF and a double blank, dates get 1 or 2 April 2023 in the store's date
            // picture, and any other text is cut to the column width so the append cannot
            // overflow.
            append(section.table, [&](rows::FieldWriter &w) {
                const xbase::Table &table = w.table();
                for (int i = 0; i < table.fieldCount(); ++i) {
                    const xbase::FieldSpec field = table.field(i);
                    const QString number = QString::number(row * 7);
                    if (field.name == col::ID)
                        w.text(field.name, prefix + number);
                    else if (field.type == xbase::FieldType::Memo)
                        w.memo(field.name, field.name + QStringLiteral(" Zeile\r\n  zwei ") + number);
                    else if (field.type == xbase::FieldType::Date)
                        w.date(field.name, QStringLiteral("0%1.04.2023").arg(row), StoreCore::datePicture());
                    else
                        w.text(field.name, (number + QStringLiteral(" ") + field.name).left(table.width(i)));
                }
            });
        }
    }
    exported();
    // The checker reads the same tables with python3-dbfread, so the test fails for any section
    // whose values the export alters in a way the checker does not expect.
    EXPECT_EQ(runChecker(m_dir.path() + "/daten.quibu_dbb", folder()), "");
}

// A small breeder's folder with the rows whose values the export changes on the
// way: white space, bytes Latin-1 reads otherwise, dates and numbers of the
// guest animals, address memos behind the marker, prefixed keys and a row
// waiting for its pack.
TEST_F(DatabaseExportTest, ABreedersFolderGivesTheFileByteForByteAsBefore)
{
    BreederFolderBuilder builder(40);
    ASSERT_TRUE(builder.build()) << m_answers.warnings.join("; ").toStdString();

    const QString odd = QStringLiteral(" a\t\r\nb  c\u00A0\u00A0d\u2026 e\u20AC\u0081 ");
    appendTexts(Id::Container, {{col::ID, "9001"}, {col::BEZ, odd}, {col::CLEAN, odd}});
    appendTexts(Id::Container, {{col::ID, "9002"}, {col::BEZ, "   "}, {col::CLEAN, "2023 1 3"}});
    appendTexts(Id::Export, {{col::ID, "9003"}, {col::BEZ, "Marke"}, {col::MAIL, "-1"}, {col::HTTP, "-1"}});
    AddressRows addresses(ObjectDataStoreTestAccess::core());
    addresses.addMemo("9003am", QStringLiteral("lang@\u00E4rger.example\t "));
    appendTexts(Id::Notani, {{col::ID, "g77"}, {col::NAME, "Gast " + odd}});
    appendTexts(Id::Notani, {{col::ID, "gx"}, {col::NAME, "ohne Nummer"}});
    append(Id::Notdates, [&](rows::FieldWriter &w) {
        w.text(col::OLDIE, "g77").text(col::TOD, "20231").text(col::BIS, "20230229").text(col::VON, "20240229");
        w.text(col::VERTRAG, "7x").memo(col::BEM, odd + "\n\n  Ende");
    });
    appendTexts(Id::Genealani, {{col::ID, "u5"}, {col::NAME, "uhu"}});
    appendTexts(Id::Fwf, {{col::ID, "FF12"}, {col::COUNT, "1"}});
    appendTexts(Id::Dtw, {{col::ID, "9004"}, {col::DID, "weg"}});
    // The row with DID "weg" is marked deleted but stays in the file until a pack.
    ASSERT_TRUE(ObjectDataStoreTestAccess::core().findKey(Id::Dtw, tag::DID, col::DID, "weg"));
    ASSERT_TRUE(ObjectDataStoreTestAccess::core().markDeleted(Id::Dtw));

    const QString path = m_dir.path() + QStringLiteral("/herde.quibu_dbb");
    ASSERT_TRUE(exportAs(path)) << m_answers.infos.join("; ").toStdString();
    const QByteArray written = fileBytes(path);
    if (qEnvironmentVariableIntValue("QUIEK_WRITE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(ExportGoldenFile).path());
        QFile file(ExportGoldenFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written);
        return;
    }
    const QByteArray expected = fileBytes(ExportGoldenFile);
    ASSERT_FALSE(expected.isEmpty()) << ExportGoldenFile.toStdString() << " missing";
    EXPECT_TRUE(written == expected) << firstDifferentLine(written, expected);
}

// Keys 3, 12 and 7 come out in text order, 12, 3, 7. The export must leave IDAB as the selected
// tag after it has read the table in ID order.
TEST_F(DatabaseExportTest, IdOrderedSectionsFollowTheKeyTextsAndLeaveTheSelectedTagAlone)
{
    for (const char *key : {"3", "12", "7"})
        appendTexts(Id::Staab, {{col::ID, key}, {col::IDAB, "1"}});
    ObjectDataStoreTestAccess::selectTag(Id::Staab, tag::IDAB);
    const QStringList lines = sectionLines(exported(), "ABGABE");
    // Four lines: the header and the three rows.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith("<g>12" + Sep));
    EXPECT_TRUE(lines[2].startsWith("<g>3" + Sep));
    EXPECT_TRUE(lines[3].startsWith("<g>7" + Sep));
    EXPECT_EQ(ObjectDataStoreTestAccess::selectedTag(Id::Staab), tag::IDAB);
}

TEST_F(DatabaseExportTest, AStockAnimalCarriesItsJoinedValuesAndMemoLineBreaksBecomeOneBlank)
{
    // The export reduces the runs of blanks in the name to single blanks.
    const QString id = addStock(QStringLiteral("Anna  von   Bach"));
    const QString bare = addStock(QStringLiteral("Berta"));
    STAMMEXTRA_ extra;
    extra.id = id;
    extra.chip = QStringLiteral("276 0981");
    extra.skin = QStringLiteral("Sksk BdBd");
    store().stock().addStammExtra(extra);
    // The CR/LF, tab and final newline of the remark each become one blank, and the trailing one
    // disappears.
    remark(Id::Bem, id, QStringLiteral("erste Zeile\r\nzweite\tZeile\n"));
    remark(Id::Bem2, id + "E", QStringLiteral("noch etwas"));
    // The info entry under "K" plus the ID gives the date that ends the animal's record.
    store().info().setInfo("K" + id, QStringLiteral("12.05.2022"));
    const QString text = exported();

    const QStringList stamm = sectionLines(text, "STAMM");
    ASSERT_EQ(stamm.size(), 3);
    // The birth date 03.04.2021 is written as 20210403. With lastSeparator false, the STAMM line
    // has no separator after its final date.
    EXPECT_EQ(stamm[1], line({id, "Anna von Bach", "", "weiblich", "20210403", "", "3", "-1,-1", "1", "", "276 0981",
                              "-1", "", "erste Zeile zweite Zeile", "noch etwas", "", "12.05.2022"},
                             false));
    // The animal without extras ends with empty values for chip, remarks and date.
    EXPECT_TRUE(stamm[2].endsWith(Sep + Sep + Sep + Sep + Sep)) << "no extras: empty chip, remarks and date";
    const QStringList colour = sectionLines(text, "COLOR");
    EXPECT_EQ(colour.value(1), line({id, "Rex", "rot", "", "", "", "", "Sksk BdBd"}));
    // The animal with extras shows the skin value as stored ("Sksk BdBd"); the one without extras
    // gets "SkSk BdBd" in that column.
    EXPECT_EQ(colour.value(2), line({bare, "Rex", "rot", "", "", "", "", "SkSk BdBd"}));
    // No carriage return may remain anywhere in the exported text.
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    EXPECT_EQ(runChecker(m_dir.path() + "/daten.quibu_dbb", folder()), "");
}

TEST_F(DatabaseExportTest, LongAddressesComeFromTheAddressMemoOnlyBehindTheMarker)
{
    HERKUNFT_ origin;
    origin.bez = QStringLiteral("Bachs");
    // Fifty characters, which still fit the origin's web column, so the value is exported from the
    // column itself.
    origin.http = QStringLiteral("https://www.meerschweinchen-vom-bach.example/zucht");
    origin.mail = QStringLiteral("kurz@bach.example");
    const QString key = store().addresses().addHerkunft(origin, false).trimmed();
    // The buyer's MAIL holds the marker "-1", so its mail is taken from the memo under "5am".
    appendTexts(Id::Export, {{col::ID, "5"}, {col::BEZ, "Käufer"}, {col::MAIL, "-1"}});
    AddressRows addresses(ObjectDataStoreTestAccess::core());
    addresses.addMemo("5am", QStringLiteral("ein.sehr.langer.name@kaeufer.example"));
    // The other address keeps the "-1" marker in its mail value, because only buyers follow the
    // marker to the memo.
    appendTexts(Id::Addadd, {{col::ID, "2"}, {col::BEZ, "Tierarzt"}, {col::MAIL, "-1"}});
    const QString text = exported();

    const QStringList herk = sectionLines(text, "HERK");
    const QString line = herk.filter("<g>" + key + Sep).value(0);
    EXPECT_TRUE(line.endsWith(Sep + "kurz@bach.example" + Sep + origin.http + Sep + Sep)) << line.toStdString();
    const QString mine = herk.filter("my breeding").value(0);
    // The own-breeding row has no web address and ends in empty values.
    EXPECT_TRUE(mine.endsWith(Sep + Sep + Sep + Sep)) << "an empty HTTP is written empty";
    EXPECT_TRUE(sectionLines(text, "ABN").value(1).endsWith(Sep + "ein.sehr.langer.name@kaeufer.example" + Sep + Sep +
                                                            Sep));
    EXPECT_TRUE(sectionLines(text, "EXTRA").value(1).endsWith(Sep + "-1" + Sep + Sep + Sep))
        << "other addresses keep the marker";
}

TEST_F(DatabaseExportTest, LittersAndYoungCarryTheirTextsAndRemarks)
{
    const QString mother = addStock(QStringLiteral("Anna"));
    WURF_ litter;
    litter.mother = mother;
    litter.father = QStringLiteral("u1");
    litter.dateText = QStringLiteral("01.03.2022");
    const QString wurf = store().litters().addWurf(litter).trimmed();
    WURFTEXT_ texts;
    texts.id = wurf;
    texts.bez = QStringLiteral("A-Wurf");
    texts.remark = QStringLiteral("drei\nschöne");
    texts.picture = QStringLiteral("C:\\quiek\\pix\\wurf.jpg");
    store().litters().addWurfText(texts);
    JUNGTIER_ young;
    young.wid = wurf;
    young.tid = wurf + "j1";
    young.name = QStringLiteral("Erbse");
    young.sex = QStringLiteral("männlich");
    store().litters().addJungtier(young);
    WURFTEXT_ youngTexts;
    youngTexts.id = young.tid;
    youngTexts.remark = QStringLiteral("frech");
    youngTexts.picture = QStringLiteral("erbse.jpg");
    store().litters().addWurfText(youngTexts);
    // The info entry keyed by the young animal's ID supplies the date near the end of its record.
    store().info().setInfo(young.tid, QStringLiteral("01.09.2022"));
    remark(Id::Bem2, young.tid + "E", QStringLiteral("zweite"));
    const QString text = exported();

    EXPECT_EQ(sectionLines(text, "WURF").value(1),
              line({wurf, mother, "u1", "20220301", "drei schöne", "A-Wurf", "C:\\quiek\\pix\\wurf.jpg", "3"}));
    const QString line = sectionLines(text, "WTIER").value(1);
    EXPECT_TRUE(line.startsWith("<g>" + young.tid + Sep + wurf + Sep + "Erbse" + Sep + "männlich" + Sep))
        << line.toStdString();
    // Picture, remark and info date are followed by an empty value and then the Bem2 remark stored
    // under the ID plus "E".
    EXPECT_TRUE(line.endsWith(Sep + "erbse.jpg" + Sep + "frech" + Sep + "01.09.2022" + Sep + Sep + "zweite" + Sep))
        << line.toStdString();
    EXPECT_EQ(runChecker(m_dir.path() + "/daten.quibu_dbb", folder()), "");
}

TEST_F(DatabaseExportTest, ForeignAndGuestAnimalsCarryTheirDatesAsDigitsAndTheContractAsANumber)
{
    FREMDTIER_ animal;
    animal.name = QStringLiteral("Fremdling");
    animal.sex = QStringLiteral("männlich");
    const QString foreign = store().foreign().addFremdtier(animal).trimmed();
    FREMDTIERDATEN_ dates;
    dates.id = foreign;
    dates.deathText = QStringLiteral("02.01.2023");
    dates.file = QStringLiteral("fremd.jpg");
    store().foreign().addFremdtierDaten(dates);

    const QString guest = store().foreign().addNottier(animal).trimmed();
    NOTTIERDATEN_ stay;
    stay.id = guest;
    stay.fromText = QStringLiteral("01.07.2023");
    stay.untilText = QStringLiteral("15.07.2023");
    stay.vertrag = 2;
    stay.pricePerDay = QStringLiteral("1,50");
    stay.remark = QStringLiteral("mag\nGurke");
    store().foreign().addNottierDaten(stay);
    COLORDATA_ colour;
    colour.farbe = QStringLiteral("weiß");
    colour.zub = QStringLiteral("Heu");
    store().foreign().addNottierColor(guest, colour);
    const QString unstayed = store().foreign().addNottier(animal).trimmed();
    const QString text = exported();

    const QStringList head{"Fremdling", "männlich", "", "", "", "", "n", "n"};
    EXPECT_EQ(sectionLines(text, "FREMD").value(1),
              line(QStringList{foreign.mid(1)} + head + QStringList{"20230102", "", "fremd.jpg", ""}));
    EXPECT_EQ(sectionLines(text, "NOT").filter("<g>" + guest.mid(1) + Sep).value(0),
              line(QStringList{guest.mid(1)} + head +
                   QStringList{"", "", "20230715", "mag Gurke", "1,50", "2", "", "", "Heu", "20230701", "2"}));
    EXPECT_EQ(sectionLines(text, "NOT").filter("<g>" + unstayed.mid(1) + Sep).value(0),
              line(QStringList{unstayed.mid(1)} + head + QStringList{"", "", "", "", "", "0", "", "", "", "", "2"}))
        << "without a stay row: empty values and contract 0";
    EXPECT_EQ(runChecker(m_dir.path() + "/daten.quibu_dbb", folder()), "");
}

// Text in a value that looks like the format ("<g>", the separator, "%1") is written unchanged,
// neither escaped nor treated as a placeholder.
TEST_F(DatabaseExportTest, ValuesAreWrittenVerbatimInTheTablesCodePage)
{
    appendTexts(Id::Container, {{col::ID, "1"}, {col::BEZ, "50% von <g>" + Sep + " %1"}});
    appendTexts(Id::Container, {{col::ID, "2"}, {col::BEZ, QStringLiteral("a€b") + QChar(0x81)}});
    const QString path = m_dir.path() + "/daten.quibu_dbb";
    ASSERT_TRUE(exportAs(path));
    const QByteArray raw = qUncompress(fileBytes(path));
    EXPECT_TRUE(raw.contains("<g>1\xA7*\xA7" "50% von <g>\xA7*\xA7 %1\xA7*\xA7"));
    // The euro sign is stored as Windows-1252 byte 0x80, and U+0081 stays byte 0x81.
    EXPECT_TRUE(raw.contains("<g>2\xA7*\xA7" "a\x80" "b\x81\xA7*\xA7"))
        << "the table's Windows-1252 bytes go out as they are stored";
    // The unpacked text still ends with the end tag, so nothing was cut off after the values with
    // odd bytes.
    EXPECT_TRUE(raw.endsWith("</quibu_db>")) << "nothing is cut off";
}

// The stored bytes go out with their white space reduced as QString::simplified
// reduces the text they stand for: a name as Windows-1252, where 0xA0 is the
// no-break space and 0x85 is "…"; a date as Latin-1, where 0x85 is white space and
// 0x80 has no Windows-1252 byte.
TEST_F(DatabaseExportTest, WhiteSpaceIsReducedInTheTextTheStoredBytesStandFor)
{
    struct Case
    {
        QString stored;
        QByteArray name;
        QByteArray day;
    };
    // Each case gives the stored text, the expected BEZ bytes read as Windows-1252, and the
    // expected CLEAN bytes read as Latin-1. The ellipsis survives in BEZ as 0x85 but is white
    // space in CLEAN, and the euro becomes "?" in CLEAN.
    const QList<Case> cases = {
        {" a\t\r\nb ", "a b", "a b"},
        {"\v\fz", "z", "z"},
        {QStringLiteral("\u00A0x\u00A0\u00A0y"), "x y", "x y"},
        {QStringLiteral("a\u2026 b"), "a\x85 b", "a b"},
        {QStringLiteral("\u20AC1"), "\x80" "1", "?1"},
        {QStringLiteral("\u0081 \u0081"), "\x81 \x81", "\x81 \x81"},
        {"   ", "", ""},
    };
    for (int i = 0; i < cases.size(); ++i)
        appendTexts(Id::Container, {{col::ID, QString::number(i + 1)}, {col::BEZ, cases[i].stored},
                                    {col::CLEAN, cases[i].stored}});
    const QString path = m_dir.path() + "/daten.quibu_dbb";
    ASSERT_TRUE(exportAs(path));
    const QByteArray raw = qUncompress(fileBytes(path));
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].stored.toStdString());
        // BEZ and CLEAN are separated by two empty values in the BECKEN record.
        const QByteArray line = "<g>" + QByteArray::number(i + 1) + "\xA7*\xA7" + cases[i].name + "\xA7*\xA7\xA7*\xA7\xA7*\xA7" +
                                cases[i].day + "\xA7*\xA7";
        EXPECT_TRUE(raw.contains(line)) << line.toStdString();
    }
}

// A memo's stored bytes go out as the name's do above: reduced as the text
// they stand for in Windows-1252.
TEST_F(DatabaseExportTest, MemoWhiteSpaceIsReducedInTheTextTheStoredBytesStandFor)
{
    // The CR/LF pairs and the trailing newline collapse like other white space, while the euro and
    // ä keep their Windows-1252 bytes 0x80 and 0xE4.
    const QList<std::pair<QString, QByteArray>> cases = {
        {" a\t\r\n\r\nb ", "a b"},
        {QStringLiteral("\u00A0x\u00A0\u00A0y\n"), "x y"},
        {QStringLiteral("a\u2026 b"), "a\x85 b"},
        {QStringLiteral("\u20AC1  \u00E4"), "\x80" "1 \xE4"},
        {QStringLiteral("\u0081 \u0081"), "\x81 \x81"},
    };
    QStringList ids;
    for (int i = 0; i < cases.size(); ++i) {
        ids << addStock(QStringLiteral("Tier %1").arg(i));
        remark(Id::Bem, ids.last(), cases[i].first);
    }
    const QString path = m_dir.path() + "/daten.quibu_dbb";
    ASSERT_TRUE(exportAs(path));
    const QList<QByteArray> lines = qUncompress(fileBytes(path)).split('\n');
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first.toStdString());
        const QByteArray start = "<g>" + ids[i].toLatin1() + "\xA7*\xA7" "Tier " + QByteArray::number(i);
        // Finds each animal's line by its ID followed by its name, because the remark is in the
        // middle of the record.
        const auto animal = std::find_if(lines.begin(), lines.end(), [&](const QByteArray &l) { return l.startsWith(start); });
        ASSERT_NE(animal, lines.end());
        EXPECT_TRUE(animal->contains("\xA7*\xA7" + cases[i].second + "\xA7*\xA7")) << animal->toStdString();
    }
}

TEST_F(DatabaseExportTest, TablesNeverOpenedSinceTheStartStillGiveCompleteSections)
{
    appendTexts(Id::Container, {{col::ID, "1"}, {col::BEZ, "Stall"}});
    appendTexts(Id::Shf, {{col::ID, "4"}, {col::TID, "1"}});
    appendTexts(Id::Artman, {{col::ID, "2"}, {col::BEZ, "Heu"}});
    appendTexts(Id::Ausbu, {{col::ID, "6"}, {col::X3, "eigenes X3"}});
    // Reopening closes every table. The handle checks show that these four were not opened again
    // before the export.
    reopen();
    for (const Id id : {Id::Container, Id::Shf, Id::Artman, Id::Ausbu})
        ASSERT_EQ(ObjectDataStoreTestAccess::handle(id), nullptr);
    const QString text = exported();
    EXPECT_EQ(sectionLines(text, "BECKEN"),
              QStringList({"<<<BECKEN>#1#$1$", line({"1", "Stall", "", "", "", "", ""})}));
    EXPECT_EQ(sectionLines(text, "TROPHY").value(0), "<<<TROPHY>#4#$1$");
    EXPECT_EQ(sectionLines(text, "ARTIKEL").value(0), "<<<ARTIKEL>#2#$1$");
    EXPECT_TRUE(sectionLines(text, "AUSGABE").value(1).endsWith(Sep + "eigenes X3" + Sep));
}

TEST_F(DatabaseExportTest, ARowWaitingForItsPackIsNotExported)
{
    appendTexts(Id::Dtw, {{col::ID, "1"}, {col::DID, "a"}});
    appendTexts(Id::Dtw, {{col::ID, "2"}, {col::DID, "b"}});
    ASSERT_TRUE(ObjectDataStoreTestAccess::core().findKey(Id::Dtw, tag::DID, col::DID, "a"));
    ASSERT_TRUE(ObjectDataStoreTestAccess::core().markDeleted(Id::Dtw));
    // The header counts only the one active row. The deleted row is still in the file, waiting for
    // the pack, but is not exported.
    EXPECT_EQ(sectionLines(exported(), "DTW").value(0), "<<<DTW>#0#$1$");
}

namespace {

// name labels the test, chosen is the dialog's answer, and written is the one file expected in the
// folder afterwards.
struct NameCase
{
    const char *name;
    const char *chosen;
    const char *written;
};

class ExportFileName : public DatabaseExportTest, public ::testing::WithParamInterface<NameCase>
{
};

// The suffix check is case-sensitive, so "daten.QUIBU_DBB" gets ".quibu_dbb" added after it.
TEST_P(ExportFileName, GetsTheSuffixUnlessItEndsInItExactly)
{
    ASSERT_TRUE(exportAs(m_dir.path() + "/" + GetParam().chosen));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{GetParam().written});
    // The question names the caption, the backup folder of AppPaths and the filter for the suffix.
    EXPECT_EQ(m_answers.asked, QStringList({"Externe Datenbankdatei anlegen...", AppPaths::instance().backupDir(),
                                            "*.quibu_dbb"}));
}

INSTANTIATE_TEST_SUITE_P(Names, ExportFileName,
                         ::testing::Values(NameCase{"Bare", "daten", "daten.quibu_dbb"},
                                           NameCase{"Kept", "daten.quibu_dbb", "daten.quibu_dbb"},
                                           NameCase{"Capitals", "daten.QUIBU_DBB", "daten.QUIBU_DBB.quibu_dbb"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

TEST_F(DatabaseExportTest, AFileOfTheUserBesideTheTargetIsLeftAlone)
{
    QFile own(m_dir.path() + "/daten.quibu_temp");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("meins");
    own.close();
    // The listing includes hidden files, so it would also show any file the export left beside the
    // target.
    ASSERT_TRUE(exportAs(m_dir.path() + "/daten.quibu_dbb"));
    EXPECT_EQ(fileBytes(own.fileName()), "meins");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"daten.quibu_dbb", "daten.quibu_temp"}));
}

// An empty answer counts as cancelled: false is returned, no file is written and no message is
// shown.
TEST_F(DatabaseExportTest, CancellingWritesAndShowsNothing)
{
    EXPECT_FALSE(exportAs(QString()));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    EXPECT_TRUE(m_answers.infos.isEmpty());
}

TEST_F(DatabaseExportTest, AFolderThatCannotBeWrittenGivesTheMessageAndNoFile)
{
    // The folder "fehlt" does not exist, so the file cannot be created and the fixed message is
    // shown.
    EXPECT_FALSE(exportAs(m_dir.path() + "/fehlt/daten"));
    EXPECT_EQ(m_answers.infos, QStringList{"Fehler: Das erstellen der externen Datenbankdatei war nicht möglich!\n"
                                           "Fehlen die Zugriffsrechte auf den ausgewählten Ordner?"});
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(DatabaseExportTest, AFailedWriteKeepsTheEarlierFileByteForByteAndLeavesNothingBeside)
{
    // Two hundred animals make the packed text large enough to exceed the 16-byte limit set below.
    for (int i = 0; i < 200; ++i)
        addStock(QStringLiteral("Tier %1").arg(i));
    const QString path = m_dir.path() + "/daten.quibu_dbb";
    ASSERT_TRUE(exportAs(path));
    const QByteArray before = fileBytes(path);
    addStock(QStringLiteral("Nachzügler"));

    // No file may grow past 16 bytes: the new one cannot be written.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the test
    // process. The limit and the signal are restored before any check, so the reads and later
    // writes work again.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = exportAs(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    // The earlier file keeps its bytes exactly, and no partly written file remains beside it.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"daten.quibu_dbb"});
    ASSERT_EQ(m_answers.infos.size(), 1);
    EXPECT_TRUE(m_answers.infos[0].startsWith("Fehler: Das erstellen der externen Datenbankdatei war nicht möglich!"));
}

TEST_F(DatabaseExportTest, ATableThatCannotBeReadFailsTheExportInsteadOfLeavingItsSectionOut)
{
    ASSERT_TRUE(store().closeDatabase());
    QFile damaged(file("container.dbf"));
    // Overwrites the closed container table with bytes that are not dBASE, then resets the code
    // base and reopens the store so that it reads the damaged file.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("kein dBASE");
    damaged.close();
    store().resetCodeBase();
    store().openDatabase();

    // The export fails, writes no file, and names the unreadable table in its message.
    EXPECT_FALSE(exportAs(m_dir.path() + "/daten"));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    EXPECT_TRUE(m_answers.infos.join("").contains("container.dbf"));
}

// The four readers of the animal tables

namespace {

struct StatusTextCase
{
    const char *name;
    const char *status;
    const char *subStatus;
    const char *text;
};

class StammStatusText : public DatabaseExportTest, public ::testing::WithParamInterface<StatusTextCase>
{
};

TEST_P(StammStatusText, FollowsTheCodeAndTheSubStatus)
{
    // The status code goes in STATUS and the sub-status in COLOR, the column the reader takes it
    // from.
    appendTexts(Id::Basis, {{col::ID, "5"}, {col::STATUS, GetParam().status}, {col::COLOR, GetParam().subStatus}});
    EXPECT_EQ(store().stock().getStammStatusText("5"), GetParam().text);
}

// Code 0 reads its text from the sub-status, and a sub-status of 9 gives an empty text. Codes 1 to
// 4 have fixed texts whatever the sub-status; 5 and 7 give empty texts.
INSTANTIATE_TEST_SUITE_P(
    Codes, StammStatusText,
    ::testing::Values(StatusTextCase{"Castrated", "0", "4", "Castrated"}, StatusTextCase{"Pup", "0", "0", "Pup"},
                      StatusTextCase{"SubStatusOutOfRange", "0", "9", ""},
                      StatusTextCase{"Breeding", "1", "4", "Zucht"},
                      StatusTextCase{"HandedOver", "2", "", "Abgegeben"}, StatusTextCase{"Dead", "3", "", "Tod"},
                      StatusTextCase{"DeadThere", "4", "", "Abgegeben/dort verstorben"},
                      StatusTextCase{"ForSale", "5", "0", ""}, StatusTextCase{"Unknown", "7", "0", ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

TEST_F(DatabaseExportTest, AnAnimalThatIsNotThereHasNoStatusText)
{
    EXPECT_EQ(store().stock().getStammStatusText("99"), QString(""));
}

TEST_F(DatabaseExportTest, LitterYearsAreDistinctAscendingAndWithinTheirRange)
{
    // 1970 and 2200 fall outside the accepted years, 1971 and 2199 are inside, and the two 2022
    // dates give one year.
    for (const char *date : {"20220101", "19700601", "22000101", "20190505", "20220707", "19710101", "21991231"})
        appendTexts(Id::Litter, {{col::ID, date}, {col::DATE, date}});
    EXPECT_EQ(store().litters().getWurfYears(), QList<int>({1971, 2019, 2022, 2199}));
}

TEST_F(DatabaseExportTest, TheRawLitterTextKeepsThePictureAndTheRemarkAsStored)
{
    WURFTEXT_ texts;
    texts.id = QStringLiteral("8");
    texts.bez = QStringLiteral("B-Wurf");
    texts.remark = QStringLiteral("eins\nzwei");
    texts.picture = QStringLiteral("C:\\alt\\pix\\nirgends.jpg");
    texts.t2 = QStringLiteral("t2");
    store().litters().addWurfText(texts);
    // Selects BEZ before the read so the test can see that the reader leaves ID selected
    // afterwards.
    ObjectDataStoreTestAccess::selectTag(Id::Littername, tag::BEZ);

    const WURFTEXT_ raw = store().litters().getWurfTextRaw("8");
    EXPECT_EQ(raw.id, "8");
    EXPECT_EQ(raw.bez, "B-Wurf");
    EXPECT_EQ(raw.remark, "eins\nzwei") << "the remark as stored, for the editor that writes it back";
    EXPECT_EQ(raw.picture, "C:\\alt\\pix\\nirgends.jpg");
    // The raw reader leaves t2 null even though a value was stored for it.
    EXPECT_TRUE(raw.t2.isNull());
    EXPECT_EQ(ObjectDataStoreTestAccess::selectedTag(Id::Littername), tag::ID);
    // An unknown key gives a default-constructed WURFTEXT_.
    EXPECT_EQ(store().litters().getWurfTextRaw("9"), WURFTEXT_{}) << "all members null";
}

TEST_F(DatabaseExportTest, TheDescentRecordComesFromTheTableOfTheKey)
{
    const QString stock = addStock(QStringLiteral("Anna"));
    FREMDTIER_ animal;
    animal.name = QStringLiteral("Fremdling");
    const QString foreign = store().foreign().addFremdtier(animal).trimmed();
    EXPECT_EQ(store().exports().getTierAbstammungRecord(stock).name, "Anna");
    EXPECT_EQ(store().exports().getTierAbstammungRecord(foreign).name, "Fremdling");
    // The foreign key is the stock key with "u" in front, so the numbers of the two tables
    // overlap.
    ASSERT_EQ(foreign, "u" + stock);
    // Only the "u" prefix decides the table: "u" plus the stock number reads the foreign animal.
    EXPECT_EQ(store().exports().getTierAbstammungRecord("u" + stock).name, "Fremdling") << "not the stock animal of that number";
}

TEST(ExportPrefixes, ReduceWhiteSpaceAndRemoveOneLeadingLetterOfTheirOwnCase)
{
    // White space is reduced first, then one leading "u" is removed. "U17" keeps its capital, and
    // "uu1" loses only one letter.
    EXPECT_EQ(ObjectDataStore::stripFremdtierPrefix(" u17  "), "17");
    EXPECT_EQ(ObjectDataStore::stripFremdtierPrefix("U17"), "U17");
    EXPECT_EQ(ObjectDataStore::stripFremdtierPrefix("uu1"), "u1");
    // "g  4" is reduced to "g 4", then loses its "g", which leaves " 4".
    EXPECT_EQ(ObjectDataStore::stripNottierPrefix("g  4"), " 4");
    // Verpaarung keys lose a capital "F" only, so "f9" stays as it is.
    EXPECT_EQ(ObjectDataStore::stripVerpaarungPrefix("F9"), "9");
    EXPECT_EQ(ObjectDataStore::stripVerpaarungPrefix("f9"), "f9");
}
