/*
 * Tests PedigreeSectionParser, which reads <bp> rows of the <baum> section into ancestors keyed by
 * a path of v and m letters, and writes a note for each row it refuses or value it changes. The
 * helpers bp and baum build sections from rows, so each test states only paths, names and the
 * fields after them. Tests cover relation codes, the fields of one row, refused paths, the bound
 * on rows, a last line cut short and values cut to their widths. A fuzz test mutates the golden
 * file's pedigree section and checks each result with expectSoundPedigree.
 */
#include "ExchangeSplitter.h"
#include "PedigreeSectionParser.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString pedigreePicture = QStringLiteral("DD.MM.CCYY");

// One row line: indented <bp>, then path, name and rest separated by <#>; rest carries the further
// fields with their own separators.
QString bp(const QString &path, const QString &name, const QString &rest = QString())
{
    return "   <bp><#>" + path + "<#>" + name + "<#>" + rest + "\n";
}

QString baum(const QStringList &rows) { return "<baum>\n" + rows.join(QString()) + "</baum>\n"; }

// Paths in result order, which shows both what was kept and in which order.
QStringList pathsOf(const PedigreeSectionParser::Result &result)
{
    QStringList paths;
    for (const PedigreeAncestor &ancestor : result.ancestors)
        paths.append(ancestor.path);
    return paths;
}

TEST(PedigreeSectionParser, RelationCodesCountTheGenerations)
{
    // For two letters or more the code is one Ur per letter past the second, then G, then V or M
    // from the last letter: mvvv has four letters, so UrUrGV. Blanks around the path are ignored
    // and an empty path gives an empty code.
    const QList<std::pair<QString, QString>> cases{{"v", "V"},       {"m", "M"},          {"vm", "GM"},
                                                   {"vvm", "UrGM"},  {"mvvv", "UrUrGV"}, {"", ""},
                                                   {"mvm", "UrGM"}, {" vmmv ", "UrUrGV"}};
    for (const auto &[path, code] : cases)
        EXPECT_EQ(PedigreeSectionParser::relationCode(path), code) << path.toStdString();
}

TEST(PedigreeSectionParser, ARowGivesItsBreederColourDatesAndTexts)
{
    // The field after the name splits at ## into clan Sonnenhof, an empty part, salutation, name
    // and address; the fields after it are birth, death, given away, colour split at $$, studbook
    // and awards.
    const auto result = PedigreeSectionParser::parse(
        baum({bp("m", "Fremda",
                 "Sonnenhof####Frau##Erika Sommer##Hauptstr. 1, 12345 Ahausen<#>07.07.2021<#>2025-08-08<#><#>"
                 "gold$$Aa$$Rex$$Ch Ch$$$$rot<#>F-7<#>Champion\t2023<#>"),
              bp("v", "Bruno")}),
        pedigreePicture);
    ASSERT_EQ(pathsOf(result), (QStringList{"m", "v"}));
    const PedigreeAncestor &m = result.ancestors[0];
    EXPECT_EQ(m.name, "Fremda");
    EXPECT_EQ(m.clan, "Sonnenhof");
    EXPECT_EQ(m.breeder, (std::array<QString, 4>{"", "Frau", "Erika Sommer", "Hauptstr. 1, 12345 Ahausen"}));
    // A date already in the picture stays as written, while the ISO death date is shown in the
    // picture.
    EXPECT_EQ(m.birth, "07.07.2021");
    EXPECT_EQ(m.death, "08.08.2025") << "read as the base data are";
    EXPECT_EQ(m.givenAway, "");
    EXPECT_EQ(m.colour, (std::array<QString, 6>{"gold", "Aa", "Rex", "Ch Ch", "", "rot"}));
    EXPECT_EQ(m.studbook, "F-7");
    // The tab in the awards becomes a blank.
    EXPECT_EQ(m.awards, "Champion 2023");
    const PedigreeAncestor &v = result.ancestors[1];
    EXPECT_EQ(v.name, "Bruno") << "a row of path and name alone";
    EXPECT_TRUE(v.clan.isEmpty() && v.birth.isEmpty() && v.studbook.isEmpty() && v.colour[0].isEmpty());
    EXPECT_TRUE(result.notes.isEmpty());
}

TEST(PedigreeSectionParser, BadPathsAreRefusedAndListed)
{
    // Refused in order: vx for its letter, V for its capital, the second v as a duplicate, mv
    // because m never stands, mvm because its child mv was refused, thirteen letters as one past
    // twelve, and the empty path; seven notes in all.
    const auto result = PedigreeSectionParser::parse(
        baum({bp("v", "Vater"), bp("vm", "Oma"), bp("vx", "Falsch"), bp("V", "Gross"), bp("v", "Zweiter Vater"),
              bp("mv", "Ohne Kind"), bp("mvm", "Folgt dem Fehlenden"), bp(QString(13, 'v'), "Zu tief"),
              bp("", "Ohne Pfad")}),
        pedigreePicture);
    EXPECT_EQ(pathsOf(result), (QStringList{"v", "vm"}));
    QStringList listed;
    for (const auto &[label, text] : result.notes)
        listed.append(label + ": " + text);
    ASSERT_EQ(listed.size(), 7) << listed.join("\n").toStdString();
    EXPECT_TRUE(listed[0].startsWith("vx: ") && listed[0].endsWith("Falsch"));
    EXPECT_TRUE(listed[2].contains("doppelt") && listed[2].endsWith("Zweiter Vater"));
    EXPECT_TRUE(listed[3].contains("Kindes"));
    EXPECT_TRUE(listed[4].contains("Kindes")) << "its child was refused";
    EXPECT_TRUE(listed[5].contains(QString::fromUtf8("zwölf")));
}

TEST(PedigreeSectionParser, ParentsBeforeTheirChildStillStandAndUnreadableDatesAreNoted)
{
    const auto result = PedigreeSectionParser::parse(
        baum({bp("mv", "Opa", "<#>gestern<#>"), bp("m", "Mutter", "<#>1.2.2020<#>")}), pedigreePicture);
    // The child check does not depend on order: mv listed before m still stands, and ancestors
    // keep the file's order.
    EXPECT_EQ(pathsOf(result), (QStringList{"mv", "m"}));
    // gestern is no date, so the birth is empty and a note labelled with the path quotes it;
    // 1.2.2020 is shown as 01.02.2020.
    EXPECT_EQ(result.ancestors[0].birth, "");
    EXPECT_EQ(result.ancestors[1].birth, "01.02.2020");
    ASSERT_EQ(result.notes.size(), 1);
    EXPECT_EQ(result.notes[0].first, "mv");
    EXPECT_TRUE(result.notes[0].second.contains("gestern"));
}

TEST(PedigreeSectionParser, TheNumberOfRowsIsBounded)
{
    QStringList rows;
    // MaxRows + 10 rows, each with the invalid path x, so none stands.
    for (int i = 0; i < PedigreeSectionParser::MaxRows + 10; ++i)
        rows.append(bp("x", "n"));
    const auto result = PedigreeSectionParser::parse(baum(rows), pedigreePicture);
    EXPECT_TRUE(result.ancestors.isEmpty());
    // MaxRows + 1 notes in all, the first of them mentioning the bound's number.
    EXPECT_EQ(result.notes.size(), PedigreeSectionParser::MaxRows + 1);
    EXPECT_TRUE(result.notes.first().second.contains(QString::number(PedigreeSectionParser::MaxRows)));
}

// Every row that stands has a sound path whose child stands, and no value keeps a line break.
void expectSoundPedigree(const PedigreeSectionParser::Result &result)
{
    // The set drops repeats, so an equal size means no path stands twice.
    QSet<QString> paths;
    for (const PedigreeAncestor &a : result.ancestors)
        paths.insert(a.path);
    EXPECT_EQ(paths.size(), result.ancestors.size()) << "no path twice";
    for (const PedigreeAncestor &a : result.ancestors) {
        // A path of one letter needs no child; a longer one needs the path without its last letter
        // to stand.
        EXPECT_TRUE(a.path.size() == 1 || paths.contains(a.path.chopped(1))) << a.path.toStdString();
        EXPECT_LE(a.path.size(), 12);
        EXPECT_FALSE(a.path.contains(QRegularExpression("[^vm]")));
        // Only a sample of the fields is checked for line breaks.
        for (const QString &value : {a.name, a.clan, a.breeder[3], a.colour[5], a.awards})
            EXPECT_FALSE(value.contains('\n') || value.contains('\r'));
    }
    EXPECT_LE(result.ancestors.size(), PedigreeSectionParser::MaxAncestors);
}

QByteArray pedigreeMutated(const QByteArray &valid, QRandomGenerator &random)
{
    static const QList<QByteArray> pieces{"##", "$$", "<#>", "<bp>", "\n", "v", "m", "</baum>", "<baum>",
                                          "\x01", "31.02.2008", QByteArray(1, '\0')};
    // Like mutatedExchange, but with four kinds of edit, none cutting the text short, and copies
    // of up to 120 bytes.
    QByteArray bytes = valid;
    const int edits = 1 + random.bounded(8);
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const int at = random.bounded(int(bytes.size()));
        switch (random.bounded(4)) {
        case 0: bytes[at] = char(random.bounded(256)); break;
        case 1: bytes.insert(at, pieces[random.bounded(int(pieces.size()))]); break;
        case 2: bytes.remove(at, random.bounded(40)); break;
        default: bytes.insert(at, bytes.mid(random.bounded(int(bytes.size())), random.bounded(120))); break;
        }
    }
    return bytes;
}

TEST(PedigreeSectionParserFuzz, MutatedSectionsGiveSoundPedigrees)
{
    QFile file(QDir(QStringLiteral(EXCHANGE_GOLDEN_DIR)).filePath(QStringLiteral("stock-all-sections.qex")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "golden file missing";
    const QByteArray all = file.readAll();
    // The bytes from <baum> up to <krank> of the golden file; unmutated they must give three
    // ancestors.
    const QByteArray valid = all.mid(all.indexOf("<baum>"), all.indexOf("<krank>") - all.indexOf("<baum>"));
    ASSERT_EQ(PedigreeSectionParser::parse(ExchangeSplitter::split(valid).baum, pedigreePicture).ancestors.size(), 3);
    // Fixed seed; the first failure reports its index and hex input and stops the loop.
    QRandomGenerator random(20261215);
    for (int i = 0; i < 2000; ++i) {
        const QByteArray input = pedigreeMutated(valid, random);
        expectSoundPedigree(PedigreeSectionParser::parse(ExchangeSplitter::split(input).baum, pedigreePicture));
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "input " << i << ": " << input.toHex().toStdString();
            return;
        }
    }
}

} // namespace

TEST(PedigreeSectionParser, TheHalfLastLineOfAFileCutShortIsANoteNotAnAncestor)
{
    const QString full = baum({bp("v", "Bruno", "<#><#><#><#><#><#><#>"), bp("m", "Fremda", "<#><#><#><#><#><#><#>")});
    const QString cut = full.left(full.indexOf("Fremda") + 4); // "...<bp><#>m<#>Frem"
    const auto result = PedigreeSectionParser::parse(cut, pedigreePicture);
    // The m row ends inside its name with no newline: it becomes a note labelled m quoting the
    // partial text, and only v stands.
    EXPECT_EQ(pathsOf(result), QStringList{"v"});
    ASSERT_EQ(result.notes.size(), 1);
    EXPECT_EQ(result.notes[0].first, "m");
    EXPECT_TRUE(result.notes[0].second.contains("Frem")) << result.notes[0].second.toStdString();

    // A section cut after a whole row, or closed as written, loses nothing.
    const QString wholeRows = full.left(full.indexOf("</baum>"));
    // Cut just before </baum>, both rows end with their newline and are kept without notes.
    EXPECT_EQ(pathsOf(PedigreeSectionParser::parse(wholeRows, pedigreePicture)), (QStringList{"v", "m"}));
    EXPECT_TRUE(PedigreeSectionParser::parse(wholeRows, pedigreePicture).notes.isEmpty());
    EXPECT_EQ(pathsOf(PedigreeSectionParser::parse(full, pedigreePicture)), (QStringList{"v", "m"}));
}

TEST(PedigreeSectionParser, NamesLongerThanTheirColumnsAreCutWithANote)
{
    PedigreeLimits limits;
    // Limits not set here keep their defaults.
    limits.name = 5;
    limits.breeder.clan = 4;
    limits.breeder.designation = 3;
    const auto result = PedigreeSectionParser::parse(
        baum({bp("v", "Brunolino", "Sonnenhof####Herr##Karl Korn<#>"), bp("m", "Anna", "Hof##<#>")}), pedigreePicture,
        limits);
    ASSERT_EQ(pathsOf(result), (QStringList{"v", "m"}));
    // Brunolino is cut to five and Sonnenhof to four, each with a note labelled v. Anna and her
    // clan Hof fit, and the part after the clan is empty in both rows, so the width 3 cuts
    // nothing.
    EXPECT_EQ(result.ancestors[0].name, "Bruno");
    EXPECT_EQ(result.ancestors[0].clan, "Sonn");
    EXPECT_EQ(result.ancestors[1].name, "Anna");
    QStringList notes;
    for (const auto &[label, text] : result.notes)
        notes.append(label + ": " + text);
    EXPECT_EQ(notes, (QStringList{"v: auf 5 Zeichen gekürzt", "v: auf 4 Zeichen gekürzt"}));
}
