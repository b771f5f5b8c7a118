/*
 * Tests the ProgramSettings singleton, reached through settings(): the defaults of fresh user and
 * system stores, and that the two stores stay apart. It covers how integers, "$"-joined lists,
 * colours and dates are parsed, and the date formats derived from keys 91 and 92. It also covers
 * defaults translated when the object is built, the companion process handle, and a child process
 * reading what this one wrote. Several tests expect each test to start from default values and a
 * newly built instance. Within a test, cases with no stored value rely on no earlier case having
 * written that key.
 */
#include "ProgramSettings.h"
#include "SingletonRegistry.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Every test reads and writes through this one shared instance, so a value written earlier in a
// test is what later reads see.
ProgramSettings &settings()
{
    return ProgramSettings::instance();
}

// Answers "geb.", "verst." and "abg." of the settings' context like a loaded translation file.
class AbbreviationTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the translator reports itself as not empty, as a loaded
    // file would.
    bool isEmpty() const override { return false; }
    // Any other context or text gets a null QString, which Qt treats as no translation, so the
    // source text stays.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "ProgramSettings") != 0)
            return QString();
        const QString text = QString::fromLatin1(source);
        if (text == "geb.")
            return QStringLiteral("b.");
        if (text == "verst.")
            return QStringLiteral("d.");
        if (text == "abg.")
            return QStringLiteral("sold");
        return QString();
    }
};

} // namespace

TEST(ProgramSettings, FreshStoresReadDefaults)
{
    EXPECT_EQ(settings().readInt(0), 786);
    EXPECT_EQ(settings().readInt(1), 520);
    EXPECT_EQ(settings().readString(91), QStringLiteral("dd.MM.CCYY"));
    EXPECT_EQ(settings().readSystemInt(159), 0);   // taken at start as an unclean end
    EXPECT_EQ(settings().readSystemInt(31), 1);
    EXPECT_EQ(settings().readSystemDate(135), QDate(2006, 1, 1));
    // A default list that is shorter than the minimum count is padded with zeros: nine entries
    // here, eight for key 186.
    EXPECT_EQ(settings().readIntList(52, 9), QList<int>(9, 0));
    EXPECT_EQ(settings().readIntList(186, 8), QList<int>(8, 0));
    EXPECT_EQ(settings().installPath(), testenv::home() + "/.local/share/Quiekhaus");
}

// Key 3 is written only to the user store and key 0 only to the system store; each store must
// still give its own empty value or default for that key.
TEST(ProgramSettings, SystemAndUserStoresAreSeparate)
{
    settings().writeString(3, "17");
    EXPECT_EQ(settings().readString(3), QStringLiteral("17"));
    EXPECT_EQ(settings().readSystemString(3), QString());

    settings().writeSystemInt(0, 999);
    EXPECT_EQ(settings().readSystemInt(0), 999);
    EXPECT_EQ(settings().readInt(0), 786);
}

TEST(ProgramSettings, IntegersReadBackWrittenEitherWay)
{
    struct Case { const char *written; int asInt; };
    // Only a whole decimal text counts: "12a", "0x10" and "1.5" read as 0, not as 12, 16 or 1, and
    // the empty text also reads 0. Both stores follow the same rule.
    for (const Case c : {Case{"12", 12}, Case{"-3", -3}, Case{"12a", 0}, Case{"", 0}, Case{"0x10", 0}, Case{"1.5", 0}}) {
        settings().writeString(85, c.written);
        EXPECT_EQ(settings().readInt(85), c.asInt) << c.written;
        settings().writeSystemString(130, c.written);
        EXPECT_EQ(settings().readSystemInt(130), c.asInt) << c.written;
    }
    // writeInt and writeSystemInt store decimal text, so readString sees "7" and readSystemString
    // sees "2".
    settings().writeInt(85, 7);
    EXPECT_EQ(settings().readString(85), QStringLiteral("7"));
    settings().writeSystemInt(130, 2);
    EXPECT_EQ(settings().readSystemString(130), QStringLiteral("2"));
}

// Key 53 is split on "$". A part that is not a number counts as 0 ("1$x$1" gives {1, 0, 1}), but
// an empty part is dropped ("1$$2" gives {1, 2}). Zeros pad the list up to the minimum, and a
// longer list is kept whole.
TEST(ProgramSettings, ReadIntListPadsButNeverCuts)
{
    struct Case { const char *name; const char *stored; int minimum; QList<int> expected; };
    const Case cases[] = {
        {"DefaultLongerThanMinimum", nullptr, 6, {1, 1, 0, 0, 0, 0, 0, 0}},
        {"EmptyPadded", "", 8, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"LetterGivesZero", "1$x$1", 3, {1, 0, 1}},
        {"DoubleDollarGivesNoPart", "1$$2", 0, {1, 2}},
        {"ShortPadded", "5$6", 4, {5, 6, 0, 0}},
        {"Negative", "-4$7", 2, {-4, 7}},
        {"OnlyDollars", "$$", 1, {0}},
    };
    for (const Case &c : cases) {
        // The default case has no stored text, so it must stay first, before any case writes key
        // 53.
        if (c.stored)
            settings().writeString(53, c.stored);
        EXPECT_EQ(settings().readIntList(53, c.minimum), c.expected) << c.name;
    }
}

TEST(ProgramSettings, WriteIntListJoinsWithDollars)
{
    settings().writeIntList(53, {1, 0, 12});
    EXPECT_EQ(settings().readString(53), QStringLiteral("1$0$12"));
    settings().writeIntList(53, {-1});
    EXPECT_EQ(settings().readString(53), QStringLiteral("-1"));

    // An empty list is stored as the empty text, not left at the default.
    settings().writeIntList(53, {});
    // The empty list becomes the empty text; reading it back with minimum 8 gives eight zeros,
    // just as the empty-text case above does.
    EXPECT_EQ(settings().readString(53), QString(""));
    EXPECT_EQ(settings().readIntList(53, 8), QList<int>(8, 0));
}

// The character at position 0 is skipped, and positions 1 to 6 give red, green and blue as hex
// pairs. Non-hex and missing digits count 0, extra characters are ignored, and alpha is always
// 255. For "#fff": ff=255, f plus nothing=0xf0=240, blue 0. For "ffd293": "fd"=253, "29"=41, "3"
// plus nothing=0x30=48. For "#zz10g1": zz=0, 10=16, g1=1.
TEST(ProgramSettings, ReadColorTakesSixDigitsAfterPositionZero)
{
    struct Case { const char *name; const char *stored; QColor expected; };
    const Case cases[] = {
        {"Default", nullptr, QColor(255, 210, 147)},
        {"Capitals", "#FFD293", QColor(255, 210, 147)},
        {"ThreeDigits", "#fff", QColor(255, 240, 0)},
        {"FirstCharacterSkipped", "xffd293", QColor(255, 210, 147)},
        {"NoHashShiftsDigits", "ffd293", QColor(253, 41, 48)},
        {"NonHexIsZero", "#zz10g1", QColor(0, 16, 1)},
        {"Empty", "", QColor(0, 0, 0)},
        {"Longer", "#0000ff99", QColor(0, 0, 255)},
    };
    for (const Case &c : cases) {
        // The default case must run before any write, because each later case leaves its text in
        // key 15.
        if (c.stored)
            settings().writeString(15, c.stored);
        const QColor read = settings().readColor(15);
        EXPECT_EQ(read, c.expected) << c.name << " " << read.name().toStdString();
        EXPECT_EQ(read.alpha(), 255) << c.name;
    }
}

TEST(ProgramSettings, HexDigitValue)
{
    struct Case { QChar digit; int value; };
    // Only ASCII 0-9, a-f and A-F have values. Arabic-Indic digit three (U+0663), fullwidth A
    // (U+FF21), NUL and a space all give 0.
    for (const Case c : {Case{'F', 15}, Case{'f', 15}, Case{'a', 10}, Case{'A', 10}, Case{'7', 7}, Case{'0', 0},
                         Case{'9', 9}, Case{'g', 0}, Case{'G', 0}, Case{' ', 0}, Case{QChar(0), 0},
                         Case{QChar(0x0663), 0}, Case{QChar(0xFF21), 0}})
        EXPECT_EQ(hexDigitValue(c.digit), c.value) << int(c.digit.unicode());
}

// The engine format is key 91 unchanged. The Qt format replaces only the first "CCYY" with "yyyy"
// and leaves "YY" alone. Positions are the indexes of "dd", "MM" and "CCYY", with -1 where one is
// missing. Case matters, so "ccyy.mm.DD" gives -1 three times, and "MM.CCYY CCYY" finds the year
// at index 3.
TEST(ProgramSettings, DateFormatsFollowKey91)
{
    struct Case { const char *format; QByteArray engine, qt; QList<int> positions; };
    const Case cases[] = {
        {"dd.MM.CCYY", "dd.MM.CCYY", "dd.MM.yyyy", {0, 3, 6}},
        {"CCYY-MM-dd", "CCYY-MM-dd", "yyyy-MM-dd", {8, 5, 0}},
        {"dd/MM/YY", "dd/MM/YY", "dd/MM/YY", {0, 3, -1}},
        {"MM.CCYY CCYY", "MM.CCYY CCYY", "MM.yyyy CCYY", {-1, 0, 3}},
        {"ccyy.mm.DD", "ccyy.mm.DD", "ccyy.mm.DD", {-1, -1, -1}},
        // Longer than the 15 characters that once fitted: returned whole.
        {"dd.MM.CCYY (Tag.Monat.Jahr)", "dd.MM.CCYY (Tag.Monat.Jahr)", "dd.MM.yyyy (Tag.Monat.Jahr)", {0, 3, 6}},
    };
    for (const Case &c : cases) {
        settings().writeString(91, c.format);
        EXPECT_EQ(settings().dateFormatLatin1(), c.engine) << c.format;
        EXPECT_EQ(settings().qtDateFormatLatin1(), c.qt) << c.format;
        EXPECT_EQ(settings().dateFieldPositions(), c.positions) << c.format;
    }
}

// Key 135 of the system store is read with day, month and year taken at the positions found in the
// user's key 91. A missing field, a non-number or a day that does not exist gives an invalid date.
TEST(ProgramSettings, ReadSystemDateUsesUserDateFormatPositions)
{
    struct Case { const char *name; const char *format; const char *stored; QDate expected; };
    const Case cases[] = {
        {"Default", nullptr, nullptr, QDate(2006, 1, 1)},
        {"Stored", nullptr, "05.03.2007", QDate(2007, 3, 5)},
        {"IsoFormat", "CCYY-MM-dd", "2007-03-05", QDate(2007, 3, 5)},
        {"NoSuchDay", nullptr, "31.02.2007", QDate()},
        {"NotNumeric", nullptr, "xx.01.2006", QDate()},
        {"FormatWithoutDay", "MM.CCYY", "03.2007", QDate()},
        {"Empty", nullptr, "", QDate()},
    };
    for (const Case &c : cases) {
        // A case with no format keeps the format an earlier case wrote; from "IsoFormat" on, that
        // is "CCYY-MM-dd".
        if (c.format)
            settings().writeString(91, c.format);
        if (c.stored)
            settings().writeSystemString(135, c.stored);
        const QDate read = settings().readSystemDate(135);
        // Invalid dates are compared only by validity, and values only when a valid date is
        // expected.
        EXPECT_EQ(read.isValid(), c.expected.isValid()) << c.name;
        if (c.expected.isValid()) {
            EXPECT_EQ(read, c.expected) << c.name;
        }
    }
}

// Key 92 defaults to "dd. MMMM yyyy". "CCYY" becomes "yyyy" and only the first "YY" becomes "yy",
// so "YY YY" gives "yy YY".
TEST(ProgramSettings, PedigreeDateFormatInQtNotation)
{
    struct Case { const char *stored; const char *expected; };
    for (const Case c : {Case{nullptr, "dd. MMMM yyyy"}, Case{"dd.MM.YY", "dd.MM.yy"},
                         Case{"MMMM CCYY, YY", "MMMM yyyy, yy"}, Case{"YY YY", "yy YY"}}) {
        if (c.stored)
            settings().writeString(92, c.stored);
        EXPECT_EQ(settings().pedigreeDateFormat(), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST(ProgramSettings, PedigreeDateHasGermanMonthsWhateverTheLocale)
{
    // The default locale is kept here and restored at the end, so later tests do not run under US
    // English. The checks use EXPECT, which does not return early, so the restore always runs.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatPedigreeDate(QDate(2007, 3, 5)), QStringLiteral("05. März 2007"));
    EXPECT_EQ(formatPedigreeDate(QDate()), QString());
    // A date that does not exist, such as February 30, formats to the empty text, as a null date
    // does.
    EXPECT_EQ(formatPedigreeDate(QDate(2007, 2, 30)), QString());
    settings().writeString(92, "dd.MM.YY");
    EXPECT_EQ(formatPedigreeDate(QDate(2007, 3, 5)), QStringLiteral("05.03.07"));
    QLocale::setDefault(before);
}

TEST(ProgramSettings, AbbreviationDefaultsTranslatedWhenFirstBuilt)
{
    AbbreviationTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // These first reads happen while the translator is installed, so the defaults fixed when the
    // object is built come out translated.
    const QString birth = settings().readString(88);
    const QString death = settings().readString(89);
    const QString handOver = settings().readString(90);
    // The translator is removed before the checks, so the read at the end shows the translated
    // default stays without it.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(birth, QStringLiteral("b."));
    EXPECT_EQ(death, QStringLiteral("d."));
    // Key 90 is expected to keep "abg.", even though the translator has an answer for that text.
    EXPECT_EQ(handOver, QStringLiteral("abg."));
    // The defaults were fixed when the object was built.
    EXPECT_EQ(settings().readString(88), QStringLiteral("b."));
}

TEST(ProgramSettings, TranslatorInstalledLaterLeavesDefaults)
{
    // This read comes before any translator is installed, so the German defaults are already fixed
    // when the translator appears.
    EXPECT_EQ(settings().readString(88), QStringLiteral("geb."));
    AbbreviationTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString birth = settings().readString(88);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(birth, QStringLiteral("geb."));
}

TEST(ProgramSettings, CompanionHandleForgetsAnEndedProcess)
{
    // No companion is set at the start, so the handle is null.
    EXPECT_EQ(settings().pedigreeCompanion(), nullptr);
    auto *process = new QProcess;
    settings().setPedigreeCompanion(process);
    EXPECT_EQ(settings().pedigreeCompanion(), process);
    delete process;
    // Deleting the process clears the handle, so it never points at a deleted object.
    EXPECT_EQ(settings().pedigreeCompanion(), nullptr);
}

// The child half of SystemStoreIsReadByANewProcess; skipped when run on its own.
TEST(ProgramSettingsChild, ReadsWhatAnotherProcessWrote)
{
    // Only the parent test sets this variable, so the test skips when run on its own.
    const QString home = qEnvironmentVariable("QUIEK_SETTINGS_CHILD_HOME");
    if (home.isEmpty())
        GTEST_SKIP() << "runs only as the child of SystemStoreIsReadByANewProcess";
    // XDG_CONFIG_HOME is set before the first call to settings(), so this process opens the
    // parent's files, not its own.
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    // Key 159 was written last in the parent and never synced; reading 1 here shows the system
    // store wrote it at once.
    EXPECT_EQ(settings().readSystemInt(159), 1);
    EXPECT_EQ(settings().readSystemString(3), QStringLiteral("Müller, Hans; C:\\Tiere"));
    EXPECT_EQ(settings().readString(78), QStringLiteral(" <7:2#0> Zucht"));
    EXPECT_EQ(settings().readInt(0), 1024);
}

TEST(ProgramSettings, SystemStoreIsReadByANewProcess)
{
    settings().writeSystemString(3, QStringLiteral("Müller, Hans; C:\\Tiere"));
    settings().writeString(78, QStringLiteral(" <7:2#0> Zucht"));
    settings().writeInt(0, 1024);
    // The user store's writes are synced, so the file under Nagerwerk exists and the child can
    // read keys 78 and 0.
    settings().sync();
    settings().writeSystemInt(159, 1);   // last, with no sync after it: the system store writes at once

    QFile systemFile(testenv::home() + "/.config/Quiekverein/Sqbk2.ini");
    ASSERT_TRUE(systemFile.open(QIODevice::ReadOnly));
    // "ü" must appear as its two UTF-8 bytes in the file.
    EXPECT_TRUE(systemFile.readAll().contains("M\xc3\xbcller")) << "stored as UTF-8";
    EXPECT_TRUE(QFile::exists(testenv::home() + "/.config/Nagerwerk/Sqbk2.ini"));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUIEK_SETTINGS_CHILD_HOME", testenv::home());
    // The child runs its one test, whichever shard of the tests this process runs.
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    child.setProcessEnvironment(env);
    // Output and errors are merged, so the child's gtest summary and any failure text reach the
    // checks below.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ProgramSettingsChild.ReadsWhatAnotherProcessWrote"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A skipped child still exits with 0, so the pass count and the absence of "SKIPPED" are both
    // checked.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();
}
