/*
 * Tests StammSectionParser::parse, which reads the tagged lines of a base-data section into a
 * StammImport of stored values and a tree of PreviewRow rows for the user to check. parsed() fixes
 * the date picture and the column widths, so every expected cut follows tableLimits(). Values are
 * cut and cleaned, and the reason is listed under a last preview row labelled Hinweise. The fuzz
 * test mutates a golden exchange file and takes the stamm section from ExchangeSplitter::split. It
 * then uses expectSoundImport to check that every stored value fits its column, has no control
 * character and shows up somewhere in the preview.
 */
#include "ExchangeMutation.h"
#include "ExchangeSplitter.h"
#include "StammSectionParser.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// The widths of the tables the base data go to.
StammImportLimits tableLimits()
{
    // These are the column widths every expected cut below relies on. For example, name 50 turns a
    // 60-character name into 50 characters, and postcode 5 turns "D-12345" into "D-123".
    StammImportLimits limits;
    limits.name = 50;
    limits.sex = 8;
    limits.code = 50;
    limits.colourPart = 60;
    limits.remark = 2000;
    limits.litterSize = 90;
    limits.shownOnly = 100;
    limits.designation = 30;
    limits.salutation = 15;
    limits.clan = 30;
    limits.firstName = 30;
    limits.lastName = 40;
    limits.street = 30;
    limits.postcode = 5;
    limits.place = 30;
    return limits;
}

// The date picture used by every parse through parsed(); with it, bella's "01.02.2024" is read as
// 1 February 2024.
const QString picture = QStringLiteral("DD.MM.CCYY");

StammImport parsed(const QString &section) { return StammSectionParser::parse(section, picture, tableLimits()); }

// Searches only the top-level rows, not their children, and returns the first match. The pointer
// points into rows, so it is valid only while that list lives.
const PreviewRow *rowLabelled(const QList<PreviewRow> &rows, const QString &label)
{
    for (const PreviewRow &row : rows) {
        if (row.label == label)
            return &row;
    }
    return nullptr;
}

// herk holds four parts split on "##": short name, title, name and address. color holds six parts
// split on "$$", and the fifth is empty. The doubled blank in the breeder name and the blanks
// around " Glatthaar " show which values are collapsed and which are stored as written.
const QString bella = QString::fromUtf8("<stamm>\n"
                                        "   <name>Bella\n"
                                        "   <clan>Sonnenhof\n"
                                        "   <sex>weiblich\n"
                                        "   <geb>01.02.2024\n"
                                        "   <herk>Hof Sommer##Frau##Erika  Sommer##Hauptstr. 1, 12345 Ahausen\n"
                                        "   <color>schwarz$$aa$$ Glatthaar $$Ch Ch$$$$rot\n"
                                        "   <zbnr>ZB-1\n"
                                        "   <bem>Zahm\n"
                                        "   <gew>85\n"
                                        "   <stark>3 (1,2,0)\n"
                                        "</stamm>3\n");

TEST(StammSectionParser, TakesEveryFieldOfAWrittenSection)
{
    const StammImport stamm = parsed(bella);
    EXPECT_EQ(stamm.name, "Bella");
    EXPECT_EQ(stamm.sex, "weiblich");
    EXPECT_EQ(stamm.birth, QDate(2024, 2, 1));
    EXPECT_EQ(stamm.code, "ZB-1");
    EXPECT_EQ(stamm.remark, "Zahm");
    EXPECT_EQ(stamm.birthWeight, "85");
    EXPECT_EQ(stamm.litterSize, "3 (1,2,0)");
    EXPECT_EQ(stamm.clan, "Sonnenhof");
    EXPECT_EQ(stamm.designation, "Hof Sommer");
    EXPECT_EQ(stamm.salutation, "Frau");
    // The two blanks between first and last name are collapsed to one.
    EXPECT_EQ(stamm.breederName, "Erika Sommer");
    // The address is split at its comma: "Hauptstr. 1, 12345 Ahausen" gives street "Hauptstr. 1"
    // and place "12345 Ahausen".
    EXPECT_EQ(stamm.street, "Hauptstr. 1");
    EXPECT_EQ(stamm.place, "12345 Ahausen");
    // The stored colour parts keep their surrounding blanks and their empty slot. The preview rows
    // checked below trim them and drop the slot.
    EXPECT_EQ(stamm.colour, (std::array<QString, 6>{"schwarz", "aa", " Glatthaar ", "Ch Ch", "", "rot"}));

    QStringList labels;
    for (const PreviewRow &row : stamm.preview)
        labels.append(row.label);
    EXPECT_EQ(labels, (QStringList{"Name", "Zuchtname", "Geschlecht", "Geburtsdatum", QString::fromUtf8("Züchter"),
                                   "Rasse/Farbe", "Zuchtbuchnummer", "Bemerkungen", "Geburtsgewicht",
                                   QString::fromUtf8("aus Wurfstärke")}));
    const PreviewRow *breeder = rowLabelled(stamm.preview, QString::fromUtf8("Züchter"));
    ASSERT_NE(breeder, nullptr);
    // The breeder row is a bold heading with an empty value; its four parts are its children.
    EXPECT_TRUE(breeder->bold && breeder->value.isEmpty());
    EXPECT_EQ(breeder->children,
              (QList<PreviewRow>{{"Short Name", "Hof Sommer", false, {}}, {"Title", "Frau", false, {}},
                                 {"Name", "Erika Sommer", false, {}}, {"Address", "Hauptstr. 1, 12345 Ahausen", false, {}}}));
    const PreviewRow *colour = rowLabelled(stamm.preview, "Rasse/Farbe");
    ASSERT_NE(colour, nullptr);
    // Six colour parts give five rows because the empty fifth part is skipped. That is why "rot",
    // the sixth part, sits at child index 4.
    ASSERT_EQ(colour->children.size(), 5) << "the empty carrier part has no row";
    EXPECT_EQ(colour->children[2], (PreviewRow{"Breed", "Glatthaar", false, {}}));
    EXPECT_EQ(colour->children[4], (PreviewRow{"Eyes", "rot", false, {}}));
}

struct BreederCase
{
    const char *name;
    const char *herk;
    const char *breederName;
    const char *street;
    const char *place;
};

class StammBreederTable : public testing::TestWithParam<BreederCase>
{
};

TEST_P(StammBreederTable, SplitsTheBreederText)
{
    // The section here is a single herk line with no stamm tags around it, so the parser reads
    // tagged lines on their own.
    const StammImport stamm = parsed(QString::fromUtf8("   <herk>") + QString::fromUtf8(GetParam().herk) + "\n");
    EXPECT_EQ(stamm.breederName, QString::fromUtf8(GetParam().breederName));
    EXPECT_EQ(stamm.street, QString::fromUtf8(GetParam().street));
    EXPECT_EQ(stamm.place, QString::fromUtf8(GetParam().place));
}

// AddressWithoutComma shows that an address without a comma fills neither street nor place.
// FivePartsKeepFour shows that the parts after the fourth "##" are dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, StammBreederTable,
    testing::Values(BreederCase{"OneWordName", "##Herr##Otto##Weg 2, 1 A", "Otto", "Weg 2", "1 A"},
                    BreederCase{"AddressWithoutComma", "####Eva Lang##Weg 2 12345 Ahausen", "Eva Lang", "", ""},
                    BreederCase{"BlankName", "#### ##,  ", "", "", ""},
                    BreederCase{"PlaceWithoutPostcode", "####Eva Lang##Weg 2, Ahausen", "Eva Lang", "Weg 2",
                                "Ahausen"},
                    // Cut to the origin's columns: postcode 5, first name 30, street 30.
                    BreederCase{"CutToTheColumns",
                                "####Abcdefghijklmnopqrstuvwxyz12345 Lang##Strasse-mit-einem-sehr-langen-Namen 7, "
                                "D-12345 Ahausen",
                                "Abcdefghijklmnopqrstuvwxyz1234 Lang", "Strasse-mit-einem-sehr-langen-",
                                "D-123 Ahausen"},
                    BreederCase{"FivePartsKeepFour", "A##B##C D##E, F G##X", "C D", "E", "F G"}),
    [](const testing::TestParamInfo<BreederCase> &info) { return std::string(info.param.name); });

TEST(StammSectionParser, CutsAndUnreadableDatesAreListedUnderNotes)
{
    const StammImport stamm =
        parsed(QString("   <name>%1\n   <geb>31.02.2008\n   <sex>weiblich\tx\x01\n").arg(QString(60, 'N')));
    EXPECT_EQ(stamm.name, QString(50, 'N'));
    EXPECT_FALSE(stamm.birth.isValid());
    // Worked example: "weiblich\tx\x01" becomes "weiblich x" (10 characters), which is then cut to
    // the sex width 8.
    EXPECT_EQ(stamm.sex, "weiblich") << "the tab became a blank, the control character went, the rest was cut";
    const PreviewRow *birth = rowLabelled(stamm.preview, "Geburtsdatum");
    ASSERT_NE(birth, nullptr);
    // The birth date could not be read, but the preview still shows the raw text so the user sees
    // what was given.
    EXPECT_EQ(birth->value, "31.02.2008");
    ASSERT_FALSE(stamm.preview.isEmpty());
    const PreviewRow &notes = stamm.preview.last();
    EXPECT_EQ(notes.label, "Hinweise");
    // There is one note per problem, in the order of the section's lines.
    ASSERT_EQ(notes.children.size(), 3);
    EXPECT_EQ(notes.children[0], (PreviewRow{"Name", QString::fromUtf8("auf 50 Zeichen gekürzt"), false, {}}));
    EXPECT_EQ(notes.children[1].label, "Geburtsdatum");
    EXPECT_TRUE(notes.children[1].value.contains("31.02.2008"));
    EXPECT_EQ(notes.children[2].label, "Geschlecht");
}

TEST(StammSectionParser, AReadableBirthIsShownInTheReceiversPicture)
{
    // The input is in year-month-day form, not in the given picture, yet it is still read. The
    // preview shows it in the receiver's picture "CCYY/MM/DD".
    const StammImport stamm = StammSectionParser::parse("   <geb>2008-05-08\n", "CCYY/MM/DD", tableLimits());
    EXPECT_EQ(stamm.birth, QDate(2008, 5, 8));
    ASSERT_EQ(stamm.preview.size(), 1) << "no notes";
    EXPECT_EQ(stamm.preview[0].value, "2008/05/08");
}

TEST(StammSectionParser, ReadsABoundedNumberOfLines)
{
    QString section;
    for (int i = 0; i < 5000; ++i)
        section += QString("   <name>N%1\n").arg(i);
    const StammImport stamm = parsed(section);
    // Only MaxTaggedLines lines are read, each giving a preview row, plus the Hinweise row that
    // notes the rest.
    EXPECT_EQ(stamm.preview.size(), StammSectionParser::MaxTaggedLines + 1);
    // Each name line overwrites the last one, and numbering starts at N0, so the stored name comes
    // from the last line read.
    EXPECT_EQ(stamm.name, QString("N%1").arg(StammSectionParser::MaxTaggedLines - 1));
    EXPECT_EQ(stamm.preview.last().label, "Hinweise");
}

// Every value the import would store, with the width of its column.
QList<std::pair<QString, int>> storedValues(const StammImport &stamm, const StammImportLimits &w)
{
    QList<std::pair<QString, int>> values{
        {stamm.name, w.name},           {stamm.sex, w.sex},
        {stamm.code, w.code},           {stamm.remark, w.remark},
        {stamm.litterSize, w.litterSize}, {stamm.designation, w.designation},
        {stamm.salutation, w.salutation}, {stamm.clan, w.clan},
        {stamm.breederName, w.firstName + 1 + w.lastName},
        {stamm.street, w.street},       {stamm.place, w.postcode + 1 + w.place}};
    for (const QString &part : stamm.colour)
        values.append({part, w.colourPart});
    return values;
}

// Walks the tree depth-first. Values are collapsed with simplified() so the comparison ignores
// differences in whitespace.
void collectShown(const QList<PreviewRow> &rows, QStringList &shown)
{
    for (const PreviewRow &row : rows) {
        if (!row.value.isEmpty())
            shown.append(row.value.simplified());
        collectShown(row.children, shown);
    }
}

// What the import stores fits its column, holds no control character, and
// stands in the preview: the user saw whatever reaches a table.
void expectSoundImport(const StammImport &stamm)
{
    const StammImportLimits limits = tableLimits();
    QStringList shown;
    collectShown(stamm.preview, shown);
    // The preview check is by substring, so a stored value passes if any shown value contains it.
    for (const auto &[value, width] : storedValues(stamm, limits)) {
        EXPECT_LE(value.size(), width) << value.left(80).toStdString();
        for (const QChar c : value)
            EXPECT_NE(c.category(), QChar::Other_Control) << value.left(80).toStdString();
        const QString simplified = value.simplified();
        if (!simplified.isEmpty()) {
            const bool inPreview = std::any_of(shown.cbegin(), shown.cend(),
                                               [&](const QString &s) { return s.contains(simplified); });
            EXPECT_TRUE(inPreview) << simplified.left(80).toStdString();
        }
    }
    EXPECT_LE(stamm.preview.size(), StammSectionParser::MaxTaggedLines + 1);
}

QByteArray mutated(const QByteArray &valid, QRandomGenerator &random)
{
    // The pieces are separators, tags, line breaks, control characters, a NUL byte, malformed
    // dates and a 120-byte run longer than most column widths.
    static const QList<QByteArray> pieces{"##",     "$$",     "<#>",      "\n",       "\r",   "\t",
                                          "<name>", "<herk>", "<color>",  "<geb>",    "stamm>", "<from>",
                                          ",",      " ",      "31.02.2008", "8.5.2008", "\x01", QByteArray(1, '\0'),
                                          QByteArray(120, 'x')};
    return mutatedExchange(valid, random, pieces);
}

TEST(StammSectionParserFuzz, FiveThousandMutatedFilesGiveSoundImports)
{
    QFile file(QDir(QStringLiteral(EXCHANGE_GOLDEN_DIR)).filePath(QStringLiteral("stock-all-sections.qex")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "golden file missing";
    // The header and the base data: the other sections only cost time here.
    QByteArray valid = file.readAll();
    // Only the header and the stamm section are kept, which saves time per iteration.
    valid.truncate(valid.indexOf("<litter>"));
    ASSERT_TRUE(valid.contains("</stamm>"));
    // The unmutated file must pass first, so a later failure points at the mutation.
    expectSoundImport(parsed(ExchangeSplitter::split(valid).stamm));
    // A fixed seed makes the 5000 inputs the same on every run.
    QRandomGenerator random(20261214);
    for (int i = 0; i < 5000; ++i) {
        const QByteArray input = mutated(valid, random);
        expectSoundImport(parsed(ExchangeSplitter::split(input).stamm));
        // The test stops at the first failing input and prints it as hex so it can be replayed.
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "input " << i << ": " << input.toHex().toStdString();
            return;
        }
    }
}

} // namespace
