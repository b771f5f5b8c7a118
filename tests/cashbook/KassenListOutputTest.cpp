/*
 * Tests how cash-book lists are saved as HTML files or opened in the print preview. Message boxes
 * and file dialogs are hooked, so each test records their "title | text" and "caption | filter"
 * and chooses the path through m_answer. Saved files land in a temporary directory and are read
 * back as bytes. The cases cover the added file ending, escaped values and the declared charset,
 * empty lists, an unwritable path and the preview.
 */
#include "FileDialogs.h"
#include "HtmlTemplate.h"
#include "KassenListOutput.h"
#include "MessageBoxes.h"
#include "PreviewDialog.h"
#include "WhenShown.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A stock list of the given articles, as a page builds it.
ListDocument stockList(const QStringList &articles)
{
    // A single column captioned "Artikel", with one row per article.
    ListDocument document(ListDocument::cashBookLook(), {{.caption = QStringLiteral("Artikel")}});
    document.setHead(QStringLiteral("Bestandsübersicht"), QStringLiteral("Bestandsübersicht"));
    for (const QString &article : articles)
        document.addRow({article});
    return document;
}

class KassenListOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request.title + " | " + request.text;
            // Every box is answered with 0.
            return 0;
        });
        FileDialogs::setHook([this](const FileRequest &request) {
            m_requests << request.caption + " | " + request.filter;
            // Whatever path the test put into m_answer is taken as the chosen file.
            return m_answer;
        });
    }

    QByteArray saved(const QString &name) const
    {
        QFile file(m_dir.filePath(name));
        // A missing file reads as empty bytes, which the callers' ASSERT_FALSE(isEmpty) turns into
        // a failure.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QWidget m_page;
    QString m_answer;
    QStringList m_boxes;
    QStringList m_requests;
};

struct NameCase
{
    const char *chosen;
    const char *written;
};

} // namespace

TEST_F(KassenListOutputTest, AFileNameWithoutAnHtmlEndingGetsOne)
{
    // Only a lowercase .htm or .html counts as an ending, so "liste.HTM" gets ".html" appended.
    const NameCase cases[] = {{"liste", "liste.html"},
                              {"liste.htm", "liste.htm"},
                              {"liste.html", "liste.html"},
                              {"liste.HTM", "liste.HTM.html"}};
    for (const NameCase &c : cases) {
        m_answer = m_dir.filePath(QString::fromLatin1(c.chosen));
        KassenListOutput::writeList(&m_page, [] { return stockList({"Heu"}); }, false);
        EXPECT_TRUE(QFile::exists(m_dir.filePath(QString::fromLatin1(c.written)))) << c.chosen;
    }
    // Four choices leave three files, because "liste" and "liste.html" both write liste.html.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(m_boxes.isEmpty()) << "nothing confirms a saved file";
    ASSERT_FALSE(m_requests.isEmpty());
    EXPECT_EQ(m_requests.first(), "Wählen Sie den Dateinamen... | HTML-Ausgabe (*.htm *.html)");
}

// Stored values are text: an article named like a tag is written escaped, and
// the file says that it is UTF-8, as it is.
TEST_F(KassenListOutputTest, ASavedListKeepsItsValuesAsTextInDeclaredUtf8)
{
    m_answer = m_dir.filePath("bestand");
    KassenListOutput::writeList(&m_page, [] { return stockList({"<b>Heu</b>", "Stroh"}); }, false);
    const QByteArray bytes = saved("bestand.html");
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.contains("&lt;b&gt;Heu&lt;/b&gt;"));
    EXPECT_FALSE(bytes.contains("<b>Heu"));
    EXPECT_TRUE(bytes.contains("<meta charset=\"utf-8\" />"));
    // These are the UTF-8 bytes of "ü" in "Bestandsübersicht".
    EXPECT_TRUE(bytes.contains("Bestands\xc3\xbc" "bersicht"));
    // The last row comes before the closing rule row, which ends the table.
    EXPECT_LT(bytes.indexOf("Stroh"), bytes.indexOf("<tr><td><hr></td></tr></table>")) << "the rule and footer close it";
}

TEST_F(KassenListOutputTest, AnEmptyListIsReportedAndAsksForNoFile)
{
    KassenListOutput::writeList(&m_page, [] { return stockList({}); }, false);
    // The second call prints, and its box names printing instead of saving.
    KassenListOutput::writeList(&m_page, [] { return stockList({}); }, true);
    EXPECT_EQ(m_boxes, (QStringList{"Keine Daten... | Keine Daten zum Speichern verfügbar!",
                                    "Keine Daten... | Keine Daten zum Drucken verfügbar!"}));
    EXPECT_TRUE(m_requests.isEmpty());
}

TEST_F(KassenListOutputTest, AnUnwritableFileIsReportedOnce)
{
    // The subdirectory "fehlt" does not exist in the temporary directory, so the file cannot be
    // created.
    m_answer = m_dir.filePath("fehlt/liste");
    KassenListOutput::writeList(&m_page, [] { return stockList({"Heu"}); }, false);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().startsWith("Fehler | Das erstellen einer Datei aus den temporären Tabellendaten"));
}

TEST_F(KassenListOutputTest, PrintingOpensThePreviewOfTheList)
{
    QString title;
    // The handler runs once the preview is shown and rejects it, so writeList can return.
    whenShown<PreviewDialog>([&](PreviewDialog *preview) {
        title = preview->windowTitle();
        preview->reject();
    });
    KassenListOutput::writeList(&m_page, [] { return stockList({"<b>Heu</b>"}); }, true);
    EXPECT_EQ(title, "Druckvorschau...");
    // Printing never opens the file dialog.
    EXPECT_TRUE(m_requests.isEmpty());
}
