#include "OverOPW.h"

#include "DataFolderBuilder.h"
#include "HtmlRowPages.h"
#include "FileDialogs.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PaintedTablePages.h"
#include "PdfTools.h"
#include "QStringPrinter.h"
#include "PreviewDialog.h"
#include "PreviewWidget.h"
#include "ProgressAction.h"
#include "ProgressShows.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialTreeView.h"
#include "StepProgress.h"
#include "StoreLitters.h"
#include "TestEnvironment.h"
#include "TextPrinter.h"
#include "WhenShown.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItem>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the stand-in sheets were last asked for.
SheetChoice lastChoice;
int runs = 0;

QString standIn(const char *sheet, const SheetChoice &choice)
{
    lastChoice = choice;
    ++runs;
    return QStringLiteral("<h1>%1 %2</h1>").arg(QString::fromUtf8(sheet), choice.numbering ? "nummeriert" : "ohne");
}

QString sowsSheet(const SheetChoice &choice) { return standIn("Säue", choice); }
QString listSheet(const SheetChoice &choice) { return standIn("Liste", choice); }
QString totalSheet(const SheetChoice &choice) { return standIn("Gesamtbestand", choice); }
// Two years or two names; the combo lists them after its first "Alle"/"Alle Jahre" entry.
QList<SheetChoice> twoYears() { return SheetChoice::years({2007, 2008}); }
QList<SheetChoice> twoNames() { return SheetChoice::names({"Kunz", "Meier"}); }

// A list one row longer than a screen page (or of the rows given): a title table, then the heads and rows.
QString longList(const QString &rowName, int rows = HtmlRowPages::DefaultRowsPerPage + 1)
{
    // An outer table holding a title table, then a table whose first row is the head "Kopf"
    // followed by the numbered rows. The default DefaultRowsPerPage + 1 rows make exactly two
    // screen pages, the second with one row.
    QString html = "<html><body><TABLE width=100%><tr><td><table><tr><td>Titel</td></tr></table></td></tr>"
                   "<tr><td><table><tr><td><b>Kopf</b></td></tr>";
    for (int row = 1; row <= rows; ++row)
        html += QStringLiteral("<tr><td>%1 %2.</td></tr>").arg(rowName).arg(row);
    return html + "</table></td></tr></TABLE><p>Ende</p></body></html>";
}

QString longSheet(const SheetChoice &) { return longList(QStringLiteral("Zeile")); }
QString otherLongSheet(const SheetChoice &) { return longList(QStringLiteral("Reihe")); }

// The catalogue with stand-ins for sheets of other kinds.
QList<SheetEntry> withStandIns()
{
    QList<SheetEntry> entries = SheetCatalogue::entries();
    for (SheetEntry &entry : entries) {
        if (entry.code == 4)
            entry.run = sowsSheet;
        else if (entry.code == 70)
            entry.run = totalSheet, entry.runList = nullptr;
        else if (entry.code == 41 || entry.code == 43 || entry.code == 1113 || entry.code == 122)
            entry.run = listSheet, entry.choices = twoYears;
        else if (entry.code == 5)
            entry.run = listSheet, entry.choices = twoNames;
    }
    return entries;
}

class OverOPWTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hook records each message as "title: text" and returns 0 at once, so no box blocks
        // the test and tests can assert on `told`.
        runs = 0;
        lastChoice = SheetChoice();
        MessageBoxes::setHook([this](const MessageRequest &request) {
            told.append(request.title + ": " + request.text);
            return 0;
        });
    }

    void addYoung(const QString &litter, int number, const QString &name)
    {
        // Each young gets birth text 01.03.2008, which puts it in year 2008 for the year combos.
        JUNGTIER_ young;
        young.wid = litter;
        young.tid = litter + "j" + QString::number(number);
        young.name = name;
        young.birthText = "01.03.2008";
        ObjectDataStore::instance().litters().addJungtier(young);
    }

    QString addLitter()
    {
        // Each call adds a new pair of stock animals as parents.
        return herd.addWurf(herd.addStammtier("Bella", "weiblich"), herd.addStammtier("Bruno", "männlich"),
                            "01.03.2008");
    }

    static void click(OverOPW &manager, int code)
    {
        // The tree item of the entry code; the index is scrolled into view so its visual rect is
        // valid for the click.
        QStandardItem *item = manager.itemOf(code);
        ASSERT_NE(item, nullptr) << code;
        const QModelIndex index = item->index();
        manager.tree()->scrollTo(index);
        const QRect rect = manager.tree()->visualRect(index);
        ASSERT_TRUE(rect.isValid()) << code;
        // Clicking the viewport centre goes through the tree's own mouse handling, as a user's
        // click would.
        QTest::mouseClick(manager.tree()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    static bool landscape(const OverOPW &manager)
    {
        // Orientation is read from the page printer's layout, which the sheets switch between
        // portrait and landscape.
        return manager.pagePrinter()->printer()->pageLayout().orientation() == QPageLayout::Landscape;
    }

    static QStringList comboTexts(const OverOPW &manager)
    {
        QStringList texts;
        for (int i = 0; i < manager.selectionBox()->count(); ++i)
            texts.append(manager.selectionBox()->itemText(i));
        return texts;
    }

    static void choose(OverOPW &manager, int index)
    {
        manager.selectionBox()->setCurrentIndex(index);
        // `setCurrentIndex` does not emit `activated`, which is the user-interaction signal, so it
        // is emitted by hand to reach the manager's handler.
        emit manager.selectionBox()->activated(index);
    }

    DataFolderBuilder herd;
    QStringList told;
};

TEST_F(OverOPWTest, GroupEntriesOnlyExpandOrCollapse)
{
    // A young animal is needed so sheet 123 has a row to show.
    addYoung(addLitter(), 1, "Krümel");
    OverOPW manager(nullptr, false);
    manager.show();
    click(manager, 12);
    click(manager, 123);
    const QString sheet = manager.pane()->toHtml();
    ASSERT_TRUE(manager.pane()->toPlainText().contains("Krümel"));
    ASSERT_EQ(manager.infoLabel()->text(), "Jungtiere - Verfügbar");

    // Codes 1, 2 and 12 are groups: each click toggles expansion, and two clicks restore it. The
    // sheet, label and portrait orientation stay as sheet 123 left them.
    for (const int group : {1, 2, 12}) {
        SCOPED_TRACE(group);
        const QModelIndex index = manager.itemOf(group)->index();
        const bool expanded = manager.tree()->isExpanded(index);
        click(manager, group);
        EXPECT_NE(manager.tree()->isExpanded(index), expanded);
        click(manager, group);
        EXPECT_EQ(manager.tree()->isExpanded(index), expanded);
        EXPECT_EQ(manager.pane()->toHtml(), sheet);
        EXPECT_EQ(manager.infoLabel()->text(), "Jungtiere - Verfügbar");
        EXPECT_FALSE(landscape(manager));
    }
}

TEST_F(OverOPWTest, TheSexListsToggleTheirEntryAndTurnThePage)
{
    OverOPW manager(nullptr, true, withStandIns());
    manager.show();
    click(manager, 2);
    const QModelIndex sows = manager.itemOf(4)->index();
    ASSERT_FALSE(manager.tree()->isExpanded(sows));

    // Code 4 is both an expandable entry and a sheet: clicking it expands and shows the sows in
    // landscape. After sheet 43 switches to portrait, a second click collapses it and turns back
    // to landscape.
    click(manager, 4);
    EXPECT_TRUE(manager.tree()->isExpanded(sows));
    EXPECT_TRUE(landscape(manager));
    EXPECT_EQ(manager.infoLabel()->text(), "Übersicht - weibliche Stammtiere");
    EXPECT_EQ(manager.pane()->toPlainText(), "Säue ohne");

    click(manager, 43);
    EXPECT_FALSE(landscape(manager));
    click(manager, 4);
    EXPECT_FALSE(manager.tree()->isExpanded(sows));
    EXPECT_TRUE(landscape(manager));
}

TEST_F(OverOPWTest, TheNumberingButtonBelongsToTheTotalStockAndKeepsItsSetting)
{
    OverOPW manager(nullptr, false, withStandIns());
    manager.show();
    // The numbering button shows only for code 70. Setting `SettingId::Browser` 0 goes with the
    // button checked and numbering on, and 1 with it off.
    click(manager, 70);
    ASSERT_TRUE(manager.numberingButton()->isVisible());
    EXPECT_FALSE(manager.numberingButton()->isChecked()) << "key 72 is 1 until the user switches";
    EXPECT_EQ(manager.pane()->toPlainText(), "Gesamtbestand ohne");

    // Landscape is set first to show that the numbered run turns the page back to portrait.
    manager.pagePrinter()->setOrientation(QPageLayout::Landscape);
    QTest::mouseClick(manager.numberingButton(), Qt::LeftButton);
    EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::Browser), 0);
    EXPECT_EQ(manager.pane()->toPlainText(), "Gesamtbestand nummeriert");
    EXPECT_FALSE(landscape(manager));

    QTest::mouseClick(manager.numberingButton(), Qt::LeftButton);
    EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::Browser), 1);
    EXPECT_EQ(manager.pane()->toPlainText(), "Gesamtbestand ohne");

    // The third click leaves the setting at 0. Switching to 122 hides the button, and a new
    // manager reads the stored setting and starts checked.
    QTest::mouseClick(manager.numberingButton(), Qt::LeftButton);
    click(manager, 12);
    click(manager, 122);
    EXPECT_FALSE(manager.numberingButton()->isVisible());
    OverOPW again(nullptr, false, withStandIns());
    EXPECT_TRUE(again.numberingButton()->isChecked());
}

// One combo case: entries opened before `code`, the expected selection label and combo texts, and
// the choice expected after picking the second entry.
struct SelectionCase
{
    const char *name;
    QList<int> path; // the entries opened first
    int code;
    const char *label;
    QStringList entries;
    SheetChoice second; // what the second entry asks for
};

class OverOPWSelection : public OverOPWTest, public ::testing::WithParamInterface<SelectionCase>
{
};

TEST_P(OverOPWSelection, TheComboOffersAllThenTheEntriesAndRunsTheSheetWithTheChoice)
{
    const SelectionCase &c = GetParam();
    OverOPW manager(nullptr, false, withStandIns());
    manager.show();
    for (const int above : c.path)
        click(manager, above);
    click(manager, c.code);
    ASSERT_TRUE(manager.selectionBox()->isVisible());
    EXPECT_EQ(manager.selectionLabel()->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(comboTexts(manager), c.entries);
    // Opening the sheet runs it once with a default `SheetChoice`, meaning everything.
    EXPECT_EQ(lastChoice, SheetChoice()) << "the first run takes all";

    choose(manager, 1);
    EXPECT_EQ(lastChoice, c.second);
    choose(manager, int(c.entries.size()) - 1);
    // Codes 41 and 122 end with "keine Angabe", which runs the undated choice. Code 1113 gets the
    // same two years but no such entry.
    if (c.entries.last() == "keine Angabe") {
        EXPECT_EQ(lastChoice, SheetChoice::undated());
    }
    // Index 0 returns to the default choice.
    choose(manager, 0);
    EXPECT_EQ(lastChoice, SheetChoice());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OverOPWSelection,
    ::testing::Values(
        SelectionCase{"DeathYears", {2, 4}, 41, "Jahr:", {"Alle Jahre", "2007", "2008", "keine Angabe"},
                      SheetChoice::ofYear(2007)},
        SelectionCase{"LitterYearsHaveNoUndated", {1}, 1113, "Jahr:", {"Alle Jahre", "2007", "2008"},
                      SheetChoice::ofYear(2007)},
        SelectionCase{"YoungDeaths", {12}, 122, "Im Jahr:", {"Alle Jahre", "2007", "2008", "keine Angabe"},
                      SheetChoice::ofYear(2007)},
        SelectionCase{"Buyers", {}, 5, "Auswahl:", {"Alle", "Kunz", "Meier"}, SheetChoice::ofName("Kunz")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OverOPWTest, AComboChoiceAfterASheetWithoutSelectionDoesNothing)
{
    OverOPW manager(nullptr, false, withStandIns());
    manager.show();
    // Code 5 first shows the combo; after sheet 43 it is hidden. Emitting `activated` on it then
    // must run no sheet, as the unchanged `runs` shows.
    click(manager, 5);
    click(manager, 2);
    click(manager, 4);
    click(manager, 43);
    EXPECT_FALSE(manager.selectionBox()->isVisible());
    const int before = runs;
    choose(manager, 1);
    EXPECT_EQ(runs, before);
}

TEST_F(OverOPWTest, EverySheetOfTheManagerIsEnabled)
{
    OverOPW manager(nullptr, false);
    manager.show();
    for (const int code : {1, 2, 12, 3, 4, 123, 16, 1111, 1112, 70, 9, 8, 5, 6, 14, 17, 111})
        EXPECT_TRUE(manager.itemOf(code)->index().flags() & Qt::ItemIsEnabled) << code;
}

// The breeding sows per year stand under the breeding data, after the young per
// year, and run the sows' list for all years or the year chosen.
TEST_F(OverOPWTest, TheSowsPerYearStandUnderTheBreedingDataAndOpenTheirList)
{
    // One litter of 2008, so the sow-year combo offers just 2008 after "Alle Jahre".
    const QString litter = addLitter();
    addYoung(litter, 1, "Krümel");
    OverOPW manager(nullptr, false);
    manager.show();
    QStandardItem *breeding = manager.itemOf(1);
    QStringList children;
    for (int row = 0; row < breeding->rowCount(); ++row)
        children.append(breeding->child(row)->text());
    // The four children of the breeding-data group in order; the sows per year come last.
    EXPECT_EQ(children, (QStringList{"Allgemeine Zuchtdaten", "Würfe/Jahr", "Jungtiere/Jahr", "Zuchtsauen / Jahr"}));

    click(manager, 1);
    click(manager, 1112);
    EXPECT_EQ(manager.infoLabel()->text(), "Zuchtsauen / Jahr");
    EXPECT_EQ(comboTexts(manager), (QStringList{"Alle Jahre", "2008"}));
    // The first run covers all years, whose heading reads "Würfe/Jahr"; choosing 2008 switches to
    // that year's heading.
    EXPECT_TRUE(manager.pane()->toPlainText().contains("Würfe/Jahr")) << manager.pane()->toPlainText().toStdString();
    EXPECT_TRUE(manager.pane()->toPlainText().contains("01.03.2008"));
    choose(manager, 1);
    EXPECT_TRUE(manager.pane()->toPlainText().contains("Würfe im Jahr 2008"));
    EXPECT_TRUE(manager.pane()->toPlainText().contains("01.03.2008"));
}

TEST_F(OverOPWTest, SavingWritesTheDocumentAsDeclaredUtf8)
{
    addYoung(addLitter(), 1, "Jürgen");
    OverOPW manager(nullptr, false);
    manager.show();
    click(manager, 12);
    click(manager, 123);
    const QString chosen = testenv::home() + "/Liste.htm";
    // The hook answers the save dialog with "Liste.htm"; the file is then expected at that path
    // plus ".html".
    FileDialogs::setHook([&](const FileRequest &request) {
        EXPECT_EQ(request.caption, "Speichern unter...");
        return chosen;
    });
    manager.saveAs();

    QFile saved(chosen + ".html");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The document must declare UTF-8 in one of two quoting styles and hold "Jürgen" as UTF-8
    // bytes.
    EXPECT_TRUE(bytes.contains("charset=\"utf-8\"") || bytes.contains("charset=utf-8"));
    EXPECT_TRUE(bytes.contains(QStringLiteral("Jürgen").toUtf8()));
    QProcess file;
    // The external `file -i` tool must also detect UTF-8, so the bytes match the declaration.
    file.start("file", {"-i", saved.fileName()});
    ASSERT_TRUE(file.waitForFinished());
    EXPECT_TRUE(file.readAllStandardOutput().contains("charset=utf-8"));
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(OverOPWTest, SavingAnEmptyPaneSaysThereIsNothing)
{
    OverOPW manager(nullptr, false);
    // With an empty pane no file dialog may open; only the message is shown.
    FileDialogs::setHook([](const FileRequest &) -> QString {
        ADD_FAILURE() << "no file is asked for";
        return {};
    });
    manager.saveAs();
    EXPECT_EQ(told, QStringList{"Ouupss...: Nichts zum Speichern???"});
}

TEST_F(OverOPWTest, OpeningReadsTheWholeFile)
{
    OverOPW manager(nullptr, false, withStandIns());
    manager.show();
    // Code 5 is shown first; opening a file keeps that code and its info label.
    click(manager, 5);
    const QString path = testenv::home() + "/Alt.html";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by an older installation: Windows-1252, a line break between two words.
    file.write("<html><body><p>Gr\xfc\xdf" "e an Anna\nund Berta</p></body></html>\n");
    file.close();
    FileDialogs::setHook([&](const FileRequest &request) {
        EXPECT_EQ(request.caption, QStringLiteral("Öffnen Sie ein Datenblatt..."));
        return path;
    });
    manager.open();
    EXPECT_EQ(manager.pane()->toPlainText().trimmed(), QStringLiteral("Grüße an Anna und Berta"));
    EXPECT_EQ(manager.currentCode(), 5);
    EXPECT_EQ(manager.infoLabel()->text(), "Übersicht - Abnehmer");

    // With the file gone, opening again gives the access-rights message and leaves the pane's text
    // as it was.
    QFile::remove(path);
    manager.open();
    EXPECT_EQ(told, QStringList{"Fehler: Das Öffnen der Datei war nicht möglich!<br>Fehlen die Zugriffsrechte?"});
    EXPECT_EQ(manager.pane()->toPlainText().trimmed(), QStringLiteral("Grüße an Anna und Berta"));
}

TEST_F(OverOPWTest, ThePdfHasA4PagesAndTheSheetsTitle)
{
    const QString litter = addLitter();
    // Sixty young make the list of sheet 123 span at least two PDF pages.
    for (int i = 1; i <= 60; ++i)
        addYoung(litter, i, QStringLiteral("Jungtier %1").arg(i));
    OverOPW manager(nullptr, false);
    manager.show();
    click(manager, 12);
    click(manager, 123);
    const QString pdf = testenv::home() + "/Liste.pdf";
    FileDialogs::setHook([&](const FileRequest &request) {
        EXPECT_EQ(request.caption, "PDF-Datei erstellen...");
        return pdf;
    });
    manager.exportPDF();

    const int pages = pdftools::pageCount(pdf);
    ASSERT_GE(pages, 2);
    // Every page must be A4, and the first page must carry the sheet title.
    EXPECT_EQ(pdftools::pageSizeNames(pdf), QStringList(pages, "A4"));
    EXPECT_TRUE(pdftools::pageText(pdf, 1).contains("Noch nicht abgegebene Jungtiere - eine Übersicht"));
}

// A folder that is not there: the save and the PDF say so once, and the pane keeps its sheet.
TEST_F(OverOPWTest, WritingIntoAMissingFolderIsReportedAndThePaneKeepsItsSheet)
{
    addYoung(addLitter(), 1, "Krümel");
    OverOPW manager(nullptr, false);
    manager.show();
    click(manager, 12);
    click(manager, 123);
    const QString missing = testenv::home() + "/fehlt/Liste";
    // Every dialog answers with a path in a folder that does not exist.
    FileDialogs::setHook([&](const FileRequest &) { return missing; });

    manager.saveAs();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(), "Fehler: Das erstellen der Datei war nicht möglich!<br>Fehlen die Zugriffsrechte auf den "
                            "ausgewählten Ordner?");
    manager.exportPDF();
    ASSERT_EQ(told.size(), 2);
    // The PDF failure is a second message, prefixed by the dialog caption, and no PDF file
    // appears.
    EXPECT_TRUE(told.last().startsWith("PDF-Datei erstellen: ")) << told.last().toStdString();
    EXPECT_FALSE(QFile::exists(missing + ".pdf"));
    EXPECT_TRUE(manager.pane()->toPlainText().contains("Krümel"));
}

TEST_F(OverOPWTest, ThePreviewShowsThePanesDocument)
{
    OverOPW manager(nullptr, false, withStandIns());
    manager.show();
    click(manager, 70);
    QString title;
    // The preview is rejected as soon as it shows, so `print` returns and its title can be
    // checked.
    whenShown<PreviewDialog>([&](PreviewDialog *preview) {
        title = preview->windowTitle();
        preview->reject();
    });
    manager.print();
    EXPECT_EQ(title, "Druckvorschau...");
}

TEST(HtmlRowPagesTest, PagesKeepTheTitleAndTheHeadsOfEachTableTheyShow)
{
    const QString html = "<p>Vor</p><table><tr><td><table><tr><td>Titel</td></tr></table></td></tr>"
                         "<tr><td><TABLE border=0><TR><td>Kopf</td></TR><tr><td>1</td></tr><tr><td>2</td></tr>"
                         "<tr><td>3</td></tr></TABLE></td></tr>"
                         "<tr><td><table><tr><td>Kopf B</td></tr><tr><td>4</td></tr></table></td></tr></table>"
                         "<p>Nach</p>";
    const QString title = "<p>Vor</p><table><tr><td><table><tr><td>Titel</td></tr></table></td></tr>";
    // Three rows per page split the four body rows into three pages. Each page keeps everything up
    // to the title table and the trailer after the outer table. A table keeps its head even with
    // no rows on that page (page 1 shows "Kopf B" alone), and a table with nothing left is dropped
    // (page 2 has no "Kopf").
    const HtmlRowPages pages(html, 3);
    ASSERT_EQ(pages.pageCount(), 3);
    EXPECT_EQ(pages.page(1), title + "<tr><td><TABLE border=0><TR><td>Kopf</td></TR><tr><td>2</td></tr><tr><td>3</td>"
                                     "</tr></TABLE></td></tr><tr><td><table><tr><td>Kopf B</td></tr></table></td></tr>"
                                     "</table><p>Nach</p>");
    EXPECT_EQ(pages.page(2), title + "<tr><td><table><tr><td>Kopf B</td></tr><tr><td>4</td></tr></table></td></tr>"
                                     "</table><p>Nach</p>");
    // A document within the row limit, or one without tables, comes back unchanged as page 0.
    EXPECT_EQ(HtmlRowPages(html, 7).page(0), html) << "a short document stays as it is";
    EXPECT_EQ(HtmlRowPages("<p>ohne Tabelle</p>", 1).page(0), "<p>ohne Tabelle</p>");
}

// The stand-ins with the list of code 70 longer than one shown page.
QList<SheetEntry> withLongSheet()
{
    QList<SheetEntry> entries = withStandIns();
    for (SheetEntry &entry : entries) {
        // Only code 70 becomes the long list of DefaultRowsPerPage + 1 "Zeile" rows.
        if (entry.code == 70)
            entry.run = longSheet;
    }
    return entries;
}

// On a machine slow enough, the print button's wait shows one progress window
// half a second after the click, and it stays the one window until the
// preview opens.
TEST_F(OverOPWTest, ThePrintButtonShowsOneProgressWindowUntilThePreview)
{
    QList<SheetEntry> entries = withStandIns();
    for (SheetEntry &entry : entries) {
        if (entry.code == 70)
            entry.run = [](const SheetChoice &) { return longList("Zeile", 4 * PaintedTablePages::RowsPerStep); };
    }
    OverOPW manager(nullptr, false, entries);
    manager.show();
    click(manager, 70);
    QToolButton *print = nullptr;
    for (QToolButton *button : manager.findChildren<QToolButton *>()) {
        // The print button is found by its tooltip, as it has no accessor.
        if (button->toolTip() == "Dokument drucken")
            print = button;
    }
    ASSERT_NE(print, nullptr);
    qint64 now = 0;
    // Each clock read advances 100, so the wait soon passes `ShowAfter`. `ProgressShows` records
    // every progress window shown with its time.
    ProgressAction::setClock([&now] { return now += 100; });
    const ProgressShows progress(now);
    bool previewed = false;
    whenShown<PreviewDialog>([&](PreviewDialog *preview) {
        previewed = true;
        preview->reject();
    });
    QTest::mouseClick(print, Qt::LeftButton);
    // The clock is given back before any check can fail, so later code reads the real time.
    ProgressAction::setClock({});
    EXPECT_TRUE(previewed);
    ASSERT_FALSE(progress.shows.isEmpty()) << "the wait never reached half a second";
    EXPECT_GE(progress.shows.first().second, ProgressAction::ShowAfter);
    // Every recorded show must be the same dialog as the first.
    for (const auto &[dialog, at] : progress.shows)
        EXPECT_EQ(dialog, progress.shows.first().first) << "one window for the whole wait";
}

TEST_F(OverOPWTest, AVeryLongListIsShownInPagesButSavedWhole)
{
    OverOPW manager(nullptr, false, withLongSheet());
    manager.show();
    click(manager, 70);
    const QString last = QStringLiteral("Zeile %1.").arg(HtmlRowPages::DefaultRowsPerPage + 1);
    ASSERT_TRUE(manager.pageBar()->isVisible());
    // DefaultRowsPerPage + 1 rows give two pages. The first shows row 1 and the trailer "Ende" but
    // not the last row.
    EXPECT_EQ(manager.pageLabel()->text(), "Seite 1 von 2");
    QString shown = manager.pane()->toPlainText();
    EXPECT_TRUE(shown.contains("Zeile 1.") && shown.contains("Ende"));
    EXPECT_FALSE(shown.contains(last));

    manager.nextPage();
    shown = manager.pane()->toPlainText();
    // The second page repeats title and head around the single last row.
    EXPECT_TRUE(shown.contains("Titel") && shown.contains("Kopf") && shown.contains(last) && shown.contains("Ende"));
    EXPECT_FALSE(shown.contains("Zeile 1."));
    EXPECT_EQ(manager.pageLabel()->text(), "Seite 2 von 2");

    const QString chosen = testenv::home() + "/Lang";
    FileDialogs::setHook([&](const FileRequest &) { return chosen; });
    manager.saveAs();
    QFile saved(chosen + ".html");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Saving writes the whole document, not the shown page, and the page shown stays the second
    // (index 1).
    EXPECT_EQ(saved.readAll().count("Zeile "), HtmlRowPages::DefaultRowsPerPage + 1);
    EXPECT_EQ(manager.wholeDocument()->toPlainText().count("Zeile "), HtmlRowPages::DefaultRowsPerPage + 1);
    EXPECT_EQ(manager.shownPage(), 1) << "saving leaves the page shown";

    click(manager, 4);
    // A short sheet hides the page bar again.
    EXPECT_FALSE(manager.pageBar()->isVisible());
}

// The PDF holds every row once and in order, under the list's head once, as
// the rich-text layout prints it; cancelled in the progress window it is not
// written.
TEST_F(OverOPWTest, AVeryLongListIsExportedWithItsHeadOnceAndACancelWritesNothing)
{
    OverOPW manager(nullptr, false, withLongSheet());
    manager.show();
    click(manager, 70);
    const QString pdf = testenv::home() + "/Lang.pdf";
    FileDialogs::setHook([&](const FileRequest &) { return pdf; });
    // A hook returning true cancels in the progress window, and then no PDF is written. Returning
    // false lets the export finish.
    StepProgress::setHook([](int) { return true; });
    manager.exportPDF();
    EXPECT_FALSE(QFile::exists(pdf));

    StepProgress::setHook([](int) { return false; });
    manager.exportPDF();
    const QString text = pdftools::layoutText(pdf);
    // The layout text separates PDF pages with form feeds.
    const QStringList sheets = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(sheets.size(), 2);
    EXPECT_TRUE(sheets.first().contains("Titel") && sheets.first().contains("Kopf"));
    EXPECT_EQ(text.count("Kopf"), 1) << "the head is not repeated";
    qsizetype at = 0;
    // Each row appears once, in order: every match must lie after the previous one.
    for (int row = 1; row <= HtmlRowPages::DefaultRowsPerPage + 1; ++row) {
        const QRegularExpression line(QStringLiteral("\\bZeile %1\\.").arg(row));
        EXPECT_EQ(text.count(line), 1) << row;
        const qsizetype found = text.indexOf(line);
        EXPECT_GT(found, at) << row;
        at = found;
    }
    EXPECT_TRUE(sheets.last().contains("Ende"));
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

// A long sheet's tables are read while the pane shows it: each export prints
// the sheet or file on the pane, never one shown before it.
TEST_F(OverOPWTest, EachLongSheetIsExportedWithItsOwnRows)
{
    QList<SheetEntry> entries = withLongSheet();
    for (SheetEntry &entry : entries) {
        // Code 4 now yields "Reihe" rows, and the file opened below holds "Datei" rows, so each
        // export's rows show where they came from.
        if (entry.code == 4)
            entry.run = otherLongSheet;
    }
    OverOPW manager(nullptr, false, entries);
    manager.show();
    const QString pdf = testenv::home() + "/Lang.pdf";
    FileDialogs::setHook([&](const FileRequest &) { return pdf; });
    StepProgress::setHook([](int) { return false; });
    const QString file = testenv::home() + "/Reihen.html";
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(longList(QStringLiteral("Zeile")).replace("Zeile", "Datei").toUtf8());
    written.close();
    const struct
    {
        std::function<void()> show;
        const char *rows;
    } shown[] = {
        {[&] { click(manager, 70); }, "Zeile"},
        {[&] { click(manager, 4); }, "Reihe"},
        {[&] {
             // The file hook is pointed at the list file only for `open`, then back at the PDF
             // path for the export.
             FileDialogs::setHook([&](const FileRequest &) { return file; });
             manager.open();
             FileDialogs::setHook([&](const FileRequest &) { return pdf; });
         },
         "Datei"},
        {[&] { click(manager, 70); }, "Zeile"},
    };
    // Shown in turn: sheet 70, sheet 4, the opened file, sheet 70 again. Each export must hold all
    // rows of the one shown and none of the others.
    for (const auto &[show, rows] : shown) {
        show();
        manager.exportPDF();
        const QString text = pdftools::layoutText(pdf);
        for (const char *name : {"Zeile", "Reihe", "Datei"}) {
            const QRegularExpression line(QStringLiteral("\\b%1 \\d+\\.").arg(QLatin1String(name)));
            EXPECT_EQ(text.count(line), qstrcmp(name, rows) == 0 ? HtmlRowPages::DefaultRowsPerPage + 1 : 0)
                << rows << " shown, " << name << " counted";
        }
    }
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

// The total stock is printed as the list painter paints it: its title and
// captions once over the first page, each animal once; cancelled, no file is
// written.
TEST_F(OverOPWTest, TheTotalStockIsPaintedUnderItsHeadAndACancelWritesNothing)
{
    for (int i = 1; i <= 60; ++i)
        herd.addStammtier(QStringLiteral("Stammtier %1").arg(i), i % 2 ? "weiblich" : "männlich");
    OverOPW manager(nullptr, false);
    manager.show();
    click(manager, 70);
    // With the real catalogue, code 70 gives the manager a painted list for printing.
    ASSERT_NE(manager.printedList(), nullptr);
    const QString pdf = testenv::home() + "/Bestand.pdf";
    FileDialogs::setHook([&](const FileRequest &) { return pdf; });
    StepProgress::setHook([](int) { return true; });
    manager.exportPDF();
    EXPECT_FALSE(QFile::exists(pdf));

    StepProgress::setHook([](int) { return false; });
    manager.exportPDF();
    const QStringList sheets = pdftools::layoutText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(sheets.size(), 2);
    EXPECT_TRUE(sheets.first().contains("Aktueller Tierbestand (Stamm- und Jungtiere)")
                && sheets.first().contains("Geschlecht") && sheets.first().contains("Farbschlag"));
    const QString all = sheets.join('\n');
    EXPECT_EQ(all.count("Aktueller Tierbestand (Stamm- und Jungtiere)"), 1) << "the head is not repeated";
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Stammtier %1\\b").arg(i))), 1) << i;

    int pages = 0;
    whenShown<PreviewDialog>([&](PreviewDialog *preview) {
        pages = preview->previewWidget()->pageCount();
        preview->reject();
    });
    manager.print();
    // The preview must have as many pages as the exported PDF.
    EXPECT_EQ(pages, sheets.size());
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

TEST_F(OverOPWTest, TheSheetOnThePaneFollowsTheStore)
{
    const QString litter = addLitter();
    addYoung(litter, 1, "Krümel");
    OverOPW manager(nullptr, false);
    manager.show();
    click(manager, 12);
    click(manager, 123);
    // A young is added after the sheet is shown; processing events lets the manager re-render from
    // the store.
    addYoung(litter, 2, "Keks");
    QCoreApplication::processEvents();
    EXPECT_TRUE(manager.pane()->toPlainText().contains("Keks"));
}

TEST_F(OverOPWTest, TheOneWindowIsHiddenOnCloseAndKeepsItsState)
{
    addYoung(addLitter(), 1, "Krümel");
    // `instance()` always returns the same window, which uses landscape until a first sheet is
    // chosen.
    OverOPW &manager = OverOPW::instance();
    EXPECT_EQ(&OverOPW::instance(), &manager);
    EXPECT_TRUE(landscape(manager)) << "landscape until the first sheet";
    manager.show();
    click(manager, 12);
    click(manager, 123);
    // Closing hides the window without clearing it, so showing it again brings back code 123 and
    // its rows.
    manager.closeWidget();
    EXPECT_FALSE(manager.isVisible());
    OverOPW::instance().show();
    EXPECT_EQ(manager.currentCode(), 123);
    EXPECT_TRUE(manager.pane()->toPlainText().contains("Krümel"));
}

} // namespace
