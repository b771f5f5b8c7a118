/*
 * Tests NachweisLabels, the certificate captions read from transgemini.dbf in the data folder.
 * Without a file the English defaults apply, with "bad" as the last caption. Each filled line of
 * the file replaces its caption, whether the file is cp1252 or UTF-8. Saving writes exactly 25
 * LF-ended cp1252 lines, which the iconv tool must read. A save that fails is reported in a
 * message box and leaves the captions in memory. Cases that need a fresh read reset the singletons
 * and point AppPaths at the folder again.
 */
#include "AppPaths.h"
#include "MessageBoxes.h"
#include "NachweisLabels.h"
#include "SingletonRegistry.h"
#include "StringTables.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class NachweisLabelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // NachweisLabels looks for its file in the folder AppPaths is given, so every test starts
        // with the same folder.
        AppPaths::instance().init(folder());
        MessageBoxes::setHook([this](const MessageRequest &request) {
            // Whole requests are kept so that icon, title and text can each be checked.
            messages.append(request);
            return 0;
        });
    }

    static QString folder() { return testenv::home() + QStringLiteral("/Quiekhaus"); }
    static QString file() { return folder() + QStringLiteral("/transgemini.dbf"); }

    static void write(const QByteArray &bytes, const QString &path = file())
    {
        QFile out(path);
        // ASSERT in a void helper ends only the helper; the test itself goes on after a failed
        // open.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray bytes()
    {
        QFile in(file());
        // A missing or unreadable file gives an empty array.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static QByteArray lines(int count, const char *prefix)
    {
        QByteArray text;
        for (int i = 1; i <= count; ++i)
            text += prefix + QByteArray::number(i) + "\r\n";
        return text;
    }
    // All 25 captions, English defaults where not listed.
    static QStringList captionsWith(const QMap<int, QString> &changed)
    {
        // The English table plus "bad" gives the full default list; each entry of changed then
        // overwrites its caption by index.
        QStringList all(CertLabelsEn.begin(), CertLabelsEn.end());
        all.append(QStringLiteral("bad"));
        for (auto it = changed.begin(); it != changed.end(); ++it)
            all[it.key()] = it.value();
        return all;
    }
    static QStringList captions()
    {
        QStringList all;
        for (int k = 0; k < NachweisLabels::Count; ++k)
            all.append(NachweisLabels::instance().label(k));
        return all;
    }

    QList<MessageRequest> messages;
};

} // namespace

TEST_F(NachweisLabelsTest, WithoutAFileTheEnglishDefaultsPrint)
{
    EXPECT_EQ(captions(), captionsWith({}));
    // labelText puts a blank before the caption and a colon after it: "Name" becomes " Name:".
    EXPECT_EQ(NachweisLabels::instance().labelText(0), QStringLiteral(" Name:"));
    EXPECT_EQ(NachweisLabels::instance().labelText(24), QStringLiteral(" bad:"));
    // load returns false when there is no file, and reading must not create one.
    EXPECT_FALSE(NachweisLabels::instance().load());
    EXPECT_FALSE(QFile::exists(file())) << "reading wrote a file";
}

TEST_F(NachweisLabelsTest, FilledLinesReplaceTheirCaptionsOnly)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        QMap<int, QString> changed;
    };
    const Case cases[] = {
        {"cp1252 with an empty second line", "Navn\n\nF\xF8" "dselsdato\n",
         {{0, QStringLiteral("Navn")}, {2, QStringLiteral("Fødselsdato")}}},
        {"UTF-8 written by a newer editor, CR LF", "Navn\r\n\r\nF\xC3\xB8" "dselsdato\r\n",
         {{0, QStringLiteral("Navn")}, {2, QStringLiteral("Fødselsdato")}}},
        {"blanks are a caption and the last line needs no end", "  \nZuchtname",
         {{0, QStringLiteral("  ")}, {1, QStringLiteral("Zuchtname")}}},
        {"lines after the 25th are never read", lines(30, "Zeile "),
         [] {
             QMap<int, QString> all;
             for (int k = 0; k < 25; ++k)
                 all.insert(k, QStringLiteral("Zeile %1").arg(k + 1));
             return all;
         }()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // resetAll drops the existing instances, so the next instance() reads the newly written
        // file; AppPaths is reset too and needs its folder again.
        SingletonRegistry::resetAll();
        AppPaths::instance().init(folder());
        write(c.content);
        EXPECT_EQ(captions(), captionsWith(c.changed));
    }
}

TEST_F(NachweisLabelsTest, AFileNamedInUpperCaseOnWindowsIsRead)
{
    // A file named in upper case is read, and saving writes back to it under that name instead of
    // adding a lower-case copy.
    write("Navn\n", folder() + QStringLiteral("/TRANSGEMINI.DBF"));
    EXPECT_EQ(NachweisLabels::instance().label(0), QStringLiteral("Navn"));
    NachweisLabels::instance().setLabel(1, QStringLiteral("Oppdrettsnavn"));
    ASSERT_TRUE(NachweisLabels::instance().save());
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}),
              QStringList{QStringLiteral("TRANSGEMINI.DBF")});
}

TEST_F(NachweisLabelsTest, SavingWritesExactly25Cp1252LinesThatIconvReads)
{
    NachweisLabels &labels = NachweisLabels::instance();
    labels.setLabel(2, QStringLiteral("Fødselsdato"));
    labels.setLabel(13, QStringLiteral("Mutter €"));
    // An emptied caption is saved as an empty line.
    labels.setLabel(5, QString());
    ASSERT_TRUE(labels.save());

    const QByteArray written = bytes();
    // Exactly 25 newlines, no CR, and "bad" as the last line.
    EXPECT_EQ(written.count('\n'), 25);
    EXPECT_TRUE(written.endsWith("bad\n"));
    EXPECT_FALSE(written.contains('\r'));
    EXPECT_TRUE(written.contains("F\xF8" "dselsdato\n"));

    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1252"), QStringLiteral("-t"),
                                          QStringLiteral("UTF-8"), file()});
    ASSERT_TRUE(iconv.waitForFinished(10000));
    ASSERT_EQ(iconv.exitCode(), 0);
    const QStringList read = QString::fromUtf8(iconv.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Splitting on '\n' gives 26 parts, the 25 lines and the empty rest after the final newline.
    ASSERT_EQ(read.size(), 26);
    EXPECT_EQ(read.mid(0, 25), captionsWith({{2, QStringLiteral("Fødselsdato")}, {13, QStringLiteral("Mutter €")},
                                             {5, QString()}}));

    // An emptied caption is an empty line, which keeps the default at the next start.
    SingletonRegistry::resetAll();
    AppPaths::instance().init(folder());
    // After a fresh read, caption 5 is the default again, since its line is empty, while caption
    // 13 keeps its saved text with the euro sign.
    EXPECT_EQ(NachweisLabels::instance().label(5), CertLabelsEn.at(5));
    EXPECT_EQ(NachweisLabels::instance().label(13), QStringLiteral("Mutter €"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NachweisLabelsTest, AFileThatCannotBeWrittenIsReportedAndTheCaptionsStay)
{
    // A folder at the file's path makes opening it for writing fail.
    ASSERT_TRUE(QDir().mkpath(file())); // a folder in the file's place
    NachweisLabels &labels = NachweisLabels::instance();
    labels.setLabel(14, QStringLiteral("Vater"));
    // save returns false, shows one information box, and keeps the new caption in memory.
    EXPECT_FALSE(labels.save());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].icon, QMessageBox::Information);
    EXPECT_EQ(messages[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Das Speichern war nicht möglich!"));
    EXPECT_EQ(labels.label(14), QStringLiteral("Vater"));
}
