#include "DataFolderBuilder.h"
#include "FileDialogs.h"
#include "HTMLBaumWidget.h"
#include "MessageBoxes.h"
#include "ParentsRecord.h"
#include "PdfTools.h"
#include "TestEnvironment.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class HTMLBaumWidgetTest : public ::testing::Test
{
protected:
    void TearDown() override { m_folder.close(); }

    void complete(const QString &key, const QString &name, int generations)
    {
        m_folder.addAncestors(key, name, generations);
    }

    QString answerSave(const QString &name)
    {
        const QString path = testenv::home() + "/" + name;
        FileDialogs::setHook([path](const FileRequest &) { return path; });
        return path;
    }

    DataFolderBuilder m_folder;
};

TEST_F(HTMLBaumWidgetTest, threeCompleteGenerationsGiveTheWorkedGrid)
{
    const QString animal = m_folder.addStammtier("X", "weiblich");
    complete(animal, "", 3);
    HTMLBaumWidget dialog(nullptr, animal);
    EXPECT_EQ(dialog.windowTitle(), "HTML-Stammbaum");
    EXPECT_EQ(dialog.generationBox()->value(), 3);
    EXPECT_EQ(dialog.columns(), 3);
    EXPECT_EQ(dialog.upperRows(), 4);
    EXPECT_EQ(dialog.lowerRows(), 4);
    const QStringList expected[] = {
        {"white", "white", "#cdffff"},     {"white", "#e1ffff", "#cdffff"}, {"white", "#e1ffff", "#cdebff"},
        {"#ebebeb", "#e1ffff", "#cdebff"}, {"#ebebeb", "#e1ffe1", "#e1ebcd"}, {"white", "#e1ffe1", "#e1ebcd"},
        {"white", "#e1ffe1", "#e1ffcd"},   {"white", "white", "#e1ffcd"},
    };
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(dialog.cellColourAt(column, row), expected[row][column]) << row << "," << column;
    // Sires keep their row, dams move away from the middle.
    const QStringList names[] = {{"", "", "vmm"}, {"", "vm", "vmv"}, {"", "", "vvm"}, {"v", "vv", "vvv"},
                                 {"m", "mv", "mvv"}, {"", "", "mvm"}, {"", "mm", "mmv"}, {"", "", "mmm"}};
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 3; ++column)
            if (!names[row][column].isEmpty())
                EXPECT_TRUE(dialog.normalHtml().contains("<b>" + names[row][column] + "</b>"));
    EXPECT_EQ(dialog.normalHtml().count("<b>>>></b>"), 6) << "a marker on columns 0 and 1 only";
    EXPECT_TRUE(dialog.normalHtml().contains("<table width=100% border=0"));

    dialog.widthBox()->setCurrentIndex(2);
    emit dialog.widthBox()->activated(2);
    EXPECT_TRUE(dialog.normalHtml().contains("<table width=800 border=0"));

    dialog.generationBox()->setValue(12);
    EXPECT_EQ(dialog.columns(), 3) << "the ancestry ends after three generations";
}

TEST_F(HTMLBaumWidgetTest, gridSizeFollowsBothSides)
{
    const QString lonely = m_folder.addStammtier("Allein", "weiblich");
    {
        HTMLBaumWidget dialog(nullptr, lonely);
        EXPECT_EQ(dialog.columns(), 2);
        EXPECT_EQ(dialog.upperRows() + dialog.lowerRows(), 4);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 2; ++column)
                EXPECT_EQ(dialog.cellColourAt(column, row), column == 0 && (row == 1 || row == 2) ? "#ebebeb" : "white");
    }

    // The father's side reaches five generations, the mother's two.
    const QString animal = m_folder.addStammtier("Tier", "männlich");
    const QString mother = m_folder.addStammtier("Mutter", "weiblich");
    QString child = m_folder.addStammtier("Vater", "männlich");
    ParentsRecord(mother, child, animal);
    for (int g = 1; g <= 4; ++g) {
        const QString father = m_folder.addStammtier(QString("Vater %1").arg(g), "männlich");
        ParentsRecord("", father, child);
        child = father;
    }
    EXPECT_EQ(HTMLBaumWidget::generationDepth(animal), 6);
    HTMLBaumWidget dialog(nullptr, animal);
    dialog.generationBox()->setValue(4);
    EXPECT_EQ(dialog.columns(), 4);
    EXPECT_EQ(dialog.upperRows(), 8);
    EXPECT_EQ(dialog.lowerRows(), 2);
    EXPECT_EQ(dialog.normalHtml().count("<b>>>></b>"), 3) << "never in the last column";

    dialog.overviewButton()->click();
    const QString overview = dialog.browser()->toHtml();
    EXPECT_TRUE(dialog.overviewHtml().contains("<table width=240 border=0"));
    EXPECT_FALSE(dialog.overviewHtml().contains("<b>>>></b>"));
    EXPECT_EQ(dialog.overviewHtml().count("<td bgcolor=#FFEBE1 width=24%>"), 5) << "each ancestor once";
    EXPECT_EQ(dialog.overviewHtml().count("<tr bgcolor=#dfdfdf>"), 1) << "four cards a row";
    dialog.overviewButton()->click();
    EXPECT_NE(dialog.browser()->toHtml(), overview);
}

TEST_F(HTMLBaumWidgetTest, savedFileIsEscapedUtf8WithItsExtension)
{
    const QString animal = m_folder.addStammtier("Jürgen", "männlich");
    const QString mother = m_folder.addStammtier("<b>X</b>&Y", "weiblich");
    const QString father = m_folder.addStammtier("<script>alert(1)</script>", "männlich");
    ParentsRecord(mother, father, animal);
    HTMLBaumWidget dialog(nullptr, animal);
    QStringList titles;
    MessageBoxes::setHook([&](const MessageRequest &request) {
        titles.append(request.title);
        return 0;
    });
    struct Case { const char *given; const char *written; };
    const Case cases[] = {{"a", "a.html"}, {"b.htm", "b.htm"}, {"c.html", "c.html"}, {"x.HTM", "x.HTM.html"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        answerSave(c.given);
        EXPECT_TRUE(dialog.saveAs());
        EXPECT_TRUE(QFile::exists(testenv::home() + "/" + c.written));
    }
    EXPECT_EQ(titles.last(), "Speichern...");
    QFile saved(testenv::home() + "/a.html");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains("&lt;b&gt;X&lt;/b&gt;&amp;Y"));
    EXPECT_FALSE(bytes.contains("<b>X</b>&Y"));
    EXPECT_FALSE(bytes.contains("<script>"));
    EXPECT_TRUE(bytes.contains("J\xc3\xbcrgen") || bytes.contains("charset=utf-8"));
    EXPECT_TRUE(bytes.contains("charset=utf-8"));
    QProcess file;
    file.start("file", {"-i", saved.fileName()});
    ASSERT_TRUE(file.waitForFinished());
    EXPECT_TRUE(file.readAllStandardOutput().contains("charset=utf-8"));

    titles.clear();
    answerSave("fehlt/nicht/da.html");
    EXPECT_FALSE(dialog.saveAs());
    EXPECT_EQ(titles, QStringList({"Fehler"}));

    // Cancelled: nothing happens.
    titles.clear();
    FileDialogs::setHook([](const FileRequest &) { return QString(); });
    EXPECT_FALSE(dialog.saveAs());
    EXPECT_TRUE(titles.isEmpty());
}

TEST_F(HTMLBaumWidgetTest, pdfIsWrittenWithTheNames)
{
    const QString animal = m_folder.addStammtier("Kind", "männlich");
    const QString mother = m_folder.addStammtier("Mama", "weiblich");
    ParentsRecord(mother, "", animal);
    HTMLBaumWidget dialog(nullptr, animal);
    const QString path = answerSave("stamm");
    ASSERT_TRUE(dialog.pdf());
    EXPECT_EQ(pdftools::pageSizeName(path + ".pdf"), "A4");
    EXPECT_TRUE(pdftools::pageText(path + ".pdf", 1).contains("Mama"));
}

} // namespace
