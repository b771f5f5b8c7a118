// The settings files stay readable by QSettings and read what QSettings
// wrote: for every value, a file written by SettingsFile reads back through
// QSettings exactly as a file QSettings wrote itself, and SettingsFile reads
// QSettings' file (and hand-written ones) as QSettings does.
#include "IniText.h"
#include "SettingsFile.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct ValueCase
{
    const char *name;
    QString key;
    QVariant value;
};

void PrintTo(const ValueCase &c, std::ostream *out) { *out << c.name; }

QString iniPath(const QString &name)
{
    QDir().mkpath(testenv::home() + QStringLiteral("/ini"));
    return testenv::home() + QStringLiteral("/ini/") + name + QStringLiteral(".ini");
}

// What QSettings reads from the file: every key with its value. Read from a
// copy of a new name, since QSettings keeps what it wrote or read of a name in
// memory and may not look at the file again.
QVariantMap readByQSettings(const QString &path, QSettings::Status *status = nullptr)
{
    static int copies = 0;
    const QString copy = path + QStringLiteral(".copy%1.ini").arg(++copies);
    if (!QFile::copy(path, copy)) {
        ADD_FAILURE() << "no copy of " << path.toStdString();
    }
    QSettings store(copy, QSettings::IniFormat);
    QVariantMap values;
    for (const QString &key : store.allKeys())
        values.insert(key, store.value(key));
    if (status)
        *status = store.status();
    return values;
}

QVariantMap readBySettingsFile(const QString &path)
{
    const SettingsFile file(path);
    QVariantMap values;
    for (const QString &key : file.keys())
        values.insert(key, file.value(key));
    return values;
}

QVariantMap readByIniText(const QString &path, qsizetype *badLine)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QVariantMap values;
    for (const IniText::Entry &entry : IniText::parse(file.readAll(), badLine))
        values.insert(entry.key, IniText::value(entry.raw));
    return values;
}

QByteArray iniBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const ValueCase valueCases[] = {
    {"Plain", "OWNER_NAME", QStringLiteral("Eva Stein")},
    {"Umlauts", "OWNER_TOWN", QStringLiteral("Münster-Hiltrup, Ößweg")},
    {"Euro", "PREIS", QStringLiteral("12,50 € je Tier")},
    {"Comma", "FARBE", QStringLiteral("255,0,0")},
    {"Quotes", "ZUCHT", QStringLiteral("\"vom Sonnenhof\" und 'Lindenhof'")},
    {"LeadingAndTrailingBlanks", "REGEL", QStringLiteral("  <7:2#0> Zucht  ")},
    {"SemicolonAndEquals", "TEXT", QStringLiteral("a;b=c")},
    {"Backslashes", "PFAD", QStringLiteral("C:\\Tiere\\pix\\")},
    {"LineBreaksAndTab", "MEHR", QStringLiteral("Zeile 1\nZeile 2\r\n\tEnde")},
    {"ControlBeforeHexDigits", "ROH", QString(QChar(1)) + QStringLiteral("7f") + QChar(0) + QStringLiteral("12")},
    {"AtSigns", "AT", QStringLiteral("@Invalid()")},
    {"Empty", "LEER", QStringLiteral("")},
    {"OutsideTheBasicPlane", "SMILEY", QStringLiteral("Tier \U0001F439")},
    {"Number", "WIDTH", 1024},
    {"List", "LISTE", QStringList{"eins", "zwei, drei", " vier", "", "@fünf"}},
    {"EmptyList", "NICHTS", QStringList{}},
    {"OneItemList", "EINS", QStringList{"allein"}},
    {"Bytes", "BYTES", QByteArray("\x00\x01\xff\x80 ok", 7)},
    {"Rectangle", "RECHTECK", QRect(1, 2, 30, 40)},
    {"KeyInAGroup", "Gruppe/Schlüssel mit Leerzeichen", QStringLiteral("x")},
    {"KeyNamedGeneral", "General/KEY", QStringLiteral("y")},
    {"KeyWithPercent", "100%", QStringLiteral("voll")},
};

class IniCompatibility : public ::testing::TestWithParam<ValueCase>
{
};

} // namespace

TEST_P(IniCompatibility, WrittenByEitherReadsTheSameThroughBoth)
{
    const ValueCase &c = GetParam();
    const QString byQt = iniPath(QStringLiteral("qt"));
    const QString byUs = iniPath(QStringLiteral("ours"));
    {
        QSettings store(byQt, QSettings::IniFormat);
        store.setValue("NEIGHBOUR", "vorher");
        store.setValue(c.key, c.value);
    }
    {
        SettingsFile file(byUs);
        file.setValue("NEIGHBOUR", "vorher");
        file.setValue(c.key, c.value);
        ASSERT_TRUE(file.save());
    }
    const QVariantMap expected = readByQSettings(byQt);
    ASSERT_TRUE(expected.contains(c.key));
    EXPECT_EQ(readByQSettings(byUs), expected) << iniBytes(byUs).toStdString();
    EXPECT_EQ(readBySettingsFile(byQt), expected) << iniBytes(byQt).toStdString();
    EXPECT_EQ(readBySettingsFile(byUs), expected);
    if (c.value.metaType().id() == QMetaType::QString) {
        EXPECT_EQ(expected.value(c.key), c.value) << "a text comes back as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Values, IniCompatibility, ::testing::ValuesIn(valueCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Whatever the program writes it reads back, and so does QSettings: the
// characters QSettings writes as they are but a settings file holds no control
// character, an editor breaks a line at a separator, and QSettings drops a
// byte order mark that begins a value.
TEST(IniText, EveryTextIsReadBackEqualThroughBoth)
{
    QString c0;
    for (char16_t c = 0; c < 0x20; ++c)
        c0 += QChar(c) + QStringLiteral("7");
    QString c1;
    for (char16_t c = 0x80; c < 0xA0; ++c)
        c1 += QChar(c) + QStringLiteral("f");
    const QChar del(0x7F);
    const QChar mark(0xFEFF);
    const struct
    {
        const char *name;
        QVariant value;
    } cases[] = {
        {"DEL", QStringLiteral("Eva") + del + QStringLiteral("Stein") + del},
        {"C0 controls before hex digits", c0},
        {"C1 controls before hex digits", c1},
        {"line and paragraph separators", QStringLiteral("Zeile 1") + QChar(0x2028) + QStringLiteral("Zeile 2") + QChar(0x2029)},
        {"byte order mark first", mark + QStringLiteral("Eva")},
        {"byte order mark after an escape", QStringLiteral("\n") + mark + QStringLiteral("Eva")},
        {"byte order marks only", QString(mark) + mark},
        {"a list whose first item begins with one", QStringList{mark + QStringLiteral("a"), del + QStringLiteral("b")}},
        {"quoted", QStringLiteral(" ") + mark + del + QStringLiteral(";")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = iniPath(QStringLiteral("back"));
        QFile::remove(path);
        {
            SettingsFile file(path);
            file.setValue("WERT", c.value);
            ASSERT_TRUE(file.save());
        }
        const QByteArray bytes = iniBytes(path);
        EXPECT_EQ(IniText::check(bytes).kind, IniText::Damage::None) << bytes.toStdString();
        EXPECT_FALSE(bytes.contains('\x7f') || bytes.contains("\xc2\x85") || bytes.contains("\xe2\x80\xa8")
                     || bytes.contains("\xef\xbb\xbf"))
            << "written escaped: " << bytes.toStdString();
        const SettingsFile read(path);
        EXPECT_EQ(read.found(), SettingsFile::Found::Settings);
        EXPECT_EQ(read.value("WERT"), c.value);
        EXPECT_EQ(readByQSettings(path).value("WERT"), c.value);
    }
}

// A DEL is no sign of damage: QSettings writes it as it is, and an older
// version of the program wrote its settings through QSettings.
TEST(IniText, ATextQSettingsWroteWithADelIsRead)
{
    const QString path = iniPath(QStringLiteral("del"));
    const QString owner = QStringLiteral("Eva") + QChar(0x7F) + QStringLiteral("Stein");
    {
        QSettings store(path, QSettings::IniFormat);
        store.setValue("OWNER_NAME", owner);
        store.setValue("PFCLOSE", 1);
    }
    ASSERT_TRUE(iniBytes(path).contains('\x7f'));
    SettingsFile file(path);
    EXPECT_EQ(file.found(), SettingsFile::Found::Settings) << qPrintable(file.readFailure());
    EXPECT_EQ(file.value("OWNER_NAME").toString(), owner);
    file.setValue("PFCLOSE", 0);
    ASSERT_TRUE(file.save());
    EXPECT_EQ(SettingsFile(path).value("OWNER_NAME").toString(), owner);
    EXPECT_EQ(readByQSettings(path).value("OWNER_NAME").toString(), owner);
}

// Files as a user, another program or an older version may have left them.
// One with a line QSettings cannot read (its format error) is read as
// QSettings reads it, but a settings file takes it for damaged.
TEST(IniText, HandWrittenFilesReadAsQSettingsReadsThem)
{
    struct Case
    {
        const char *text;
        qsizetype badLine;
    };
    const Case cases[] = {
        {"[General]\r\nINSTALLPATH=/home/eva/Quiekhaus\r\nPFCLOSE=1\r\n", -1},
        {"; Kommentar\nKEY = Wert mit Blanks   \n  [Abschnitt]  \nA=1 ; danach ein Kommentar\nB=\"x;y\" ; mehr\n", -1},
        {"LISTE=a, b ,c\nQUOTED=\"a, b\"\nHALF=\"a, b\nZWEITE=weiter\"\nESC=\\x41\\101\\u\\\n", -1},
        {"[general]\nX=1\n[%General]\nY=2\n[Gruppe%20mit%U00fc]\nZ=3\n[kaputt\nW=4\n", 7},
        {"\xef\xbb\xbf" "DOPPELT=1\r\nDOPPELT=2\r\nohne Gleichheitszeichen\r\nK\\L=schraeg\r\n", 3},
        {"A=\"offen\n", -1},
        {"DEL=a\x7f" "b\nMARKE=x\\n\xef\xbb\xbfy\nERSTE=\\n\xef\xbb\xbfz\nLISTE=a, \xef\xbb\xbf" "b\n", -1},
        {"", -1},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString path = iniPath(QStringLiteral("hand%1").arg(n++));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        QSettings::Status status = QSettings::NoError;
        const QVariantMap byQSettings = readByQSettings(path, &status);
        qsizetype badLine = 0;
        EXPECT_EQ(readByIniText(path, &badLine), byQSettings);
        EXPECT_EQ(badLine, c.badLine);
        EXPECT_EQ(status == QSettings::FormatError, c.badLine >= 0);
        if (c.badLine < 0) {
            EXPECT_EQ(readBySettingsFile(path), byQSettings);
        } else {
            EXPECT_EQ(SettingsFile(path).found(), SettingsFile::Found::Damaged);
        }
    }
}

// A key this program never writes keeps the bytes it had: a later save does not re-spell it.
TEST(IniText, WhatWasReadIsWrittenBackAsItStood)
{
    const QString path = iniPath(QStringLiteral("kept"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nFREMD=  \"a, b\"  , c\nZAHL=7\n\n[Andere]\nX=\\x41\n");
    file.close();
    const QVariantMap before = readByQSettings(path);
    SettingsFile settings(path);
    settings.setValue("ZAHL", 8);
    ASSERT_TRUE(settings.save());
    const QByteArray written = iniBytes(path);
    EXPECT_TRUE(written.contains("FREMD=  \"a, b\"  , c\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("X=\\x41\n")) << written.toStdString();
    QVariantMap expected = before;
    expected["ZAHL"] = "8";
    EXPECT_EQ(readByQSettings(path), expected);
}
