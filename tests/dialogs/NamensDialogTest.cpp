/*
 * Tests the names dialog against files in a fresh data folder. Message boxes and file dialogs are
 * replaced by hooks. The message hook records each request in m_boxes and returns the next queued
 * answer from m_answers, or 0 once the queue is empty. A queued answer is the index of the button
 * pressed, for example 0 for "&Semikolon" in the import question. Text input dialogs are answered
 * by a zero-delay timer. That timer must be set up before the call that opens the modal dialog, so
 * it fires inside that dialog's event loop.
 */
#include "AppPaths.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "NamensDialog.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class NamensDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = testenv::home() + QStringLiteral("/data/");
        AppPaths::instance().init(m_folder);
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request;
            // Answer 0 is the first button. With an empty queue, every further box gets that
            // answer.
            return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
        });
    }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray fileBytes(const QString &name)
    {
        QFile file(m_folder + name);
        // Returns "<missing>" for an absent file, so an unwritten file cannot compare equal to
        // expected bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static QListWidget *list(NamensDialog &dialog, const char *name)
    {
        return dialog.findChild<QListWidget *>(QLatin1String(name));
    }

    static QStringList shown(QListWidget *widget)
    {
        QStringList names;
        for (int i = 0; i < widget->count(); ++i)
            names << widget->item(i)->text();
        return names;
    }

    // The total label below a list.
    static QString total(QListWidget *widget)
    {
        // Searches the labels under the list's parent widget and returns an empty string when none
        // starts with "Gesamt".
        for (QLabel *label : widget->parentWidget()->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Gesamt")))
                return label->text();
        }
        return {};
    }

    // Answers the next text input dialog with text (or cancels it).
    static void answerInput(const QString &text, bool accept = true)
    {
        // The timer fires only once the caller's next call has opened the modal input dialog and
        // is running its event loop. If no input dialog is active, the ASSERT fails and the lambda
        // returns.
        QTimer::singleShot(0, [text, accept] {
            auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(input, nullptr);
            input->setTextValue(text);
            accept ? input->accept() : input->reject();
        });
    }

    void importFile(NamensDialog &dialog, const QByteArray &bytes, int mode)
    {
        writeFile(QStringLiteral("import.txt"), bytes);
        // Every file request is recorded and answered with the path of the import file just
        // written.
        FileDialogs::setHook([this](const FileRequest &request) {
            m_fileRequests << request;
            return m_folder + QStringLiteral("import.txt");
        });
        // The mode answers the first message box, the separator question: 0 Semikolon, 1
        // Zeilenumbruch, 2 Abbrechen.
        m_answers = {mode};
        dialog.insertListOfNamesWoman();
    }

    QString m_folder;
    QList<MessageRequest> m_boxes;
    QList<int> m_answers;
    QList<FileRequest> m_fileRequests;
};

} // namespace

TEST_F(NamensDialogTest, ShowsTheThreeFilesInFileOrder)
{
    writeFile(QStringLiteral("nafra.dbf"), "Anna##Berta");
    // The lines are joined before the split, so "Max\r\n" gives "Max". The names are shown in file
    // order, not sorted.
    writeFile(QStringLiteral("namman.dbf"), "Max\r\n##Moritz##Bert");
    NamensDialog dialog(nullptr, false);

    EXPECT_EQ(shown(list(dialog, "femaleNames")), (QStringList{"Anna", "Berta"}));
    EXPECT_EQ(total(list(dialog, "femaleNames")), QStringLiteral("Gesamt: 2"));
    EXPECT_EQ(shown(list(dialog, "maleNames")), (QStringList{"Max", "Moritz", "Bert"}));
    EXPECT_TRUE(shown(list(dialog, "fantasyNames")).isEmpty());
    EXPECT_EQ(total(list(dialog, "fantasyNames")), QStringLiteral("Gesamt: 0"));
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(NamensDialogTest, LetterShowsItsNamesInReverseOrderAndTheEmptyEntryAll)
{
    writeFile(QStringLiteral("nafra.dbf"), "Anna##Berta##Ava##anja##\xC4nne");
    writeFile(QStringLiteral("namman.dbf"), "Bruno");
    NamensDialog dialog(nullptr, false);

    dialog.goTo(QStringLiteral("A"));
    // Only names beginning with capital 'A' are shown, last first; "anja" and "Änne" are left out.
    // goTo with an empty string then restores the whole list in file order.
    EXPECT_EQ(shown(list(dialog, "femaleNames")), (QStringList{"Ava", "Anna"}));
    EXPECT_EQ(total(list(dialog, "femaleNames")), QStringLiteral("Gesamt: 2"));
    EXPECT_TRUE(shown(list(dialog, "maleNames")).isEmpty());
    dialog.goTo(QString());
    EXPECT_EQ(shown(list(dialog, "femaleNames")), (QStringList{"Anna", "Berta", "Ava", "anja", "Änne"}));
    EXPECT_EQ(total(list(dialog, "femaleNames")), QStringLiteral("Gesamt: 5"));
}

TEST_F(NamensDialogTest, AddingStoresTheCapitalisedNameSortedAndShowsItOnTop)
{
    writeFile(QStringLiteral("nafra.dbf"), "Berta##Clara");
    {
        NamensDialog dialog(nullptr, false);
        answerInput(QStringLiteral("anna"));
        dialog.insertSingleNameWoman();

        EXPECT_TRUE(m_boxes.isEmpty());
        EXPECT_EQ(fileBytes(QStringLiteral("nafra.dbf")), QByteArray("Anna##Berta##Clara"));
        EXPECT_EQ(shown(list(dialog, "femaleNames")), (QStringList{"Anna", "Berta", "Clara"}));
        answerInput(QStringLiteral("doris"));
        dialog.insertSingleNameWoman();
        // The new name is written sorted into the file but shown first in the list. Reopening the
        // dialog shows the sorted file order.
        EXPECT_EQ(shown(list(dialog, "femaleNames")), (QStringList{"Doris", "Anna", "Berta", "Clara"}));
        EXPECT_EQ(total(list(dialog, "femaleNames")), QStringLiteral("Gesamt: 4"));
    }
    NamensDialog reopened(nullptr, false);
    EXPECT_EQ(shown(list(reopened, "femaleNames")), (QStringList{"Anna", "Berta", "Clara", "Doris"}));
}

TEST_F(NamensDialogTest, AddingRefusesDuplicatesOfTheWholeListAndSeparators)
{
    writeFile(QStringLiteral("nafra.dbf"), "Anna##Berta");
    NamensDialog dialog(nullptr, false);
    dialog.goTo(QStringLiteral("B"));

    // "anna" is capitalised to "Anna", which is already in the file, even though it is hidden
    // under "B".
    answerInput(QStringLiteral("anna")); // not shown under "B", still a duplicate
    dialog.insertSingleNameWoman();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, QStringLiteral("Doublette"));
    EXPECT_EQ(m_boxes[0].text, QStringLiteral("Dieser Namen ist bereits vorhanden!"));

    answerInput(QStringLiteral("Clara##Dora"));
    dialog.insertSingleNameWoman();
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(m_boxes[1].title, QStringLiteral("Namen hinzufügen..."));

    // Cancelling the dialog or entering only blanks adds nothing and shows no box, so the count of
    // boxes stays at 2.
    answerInput(QStringLiteral("Emma"), false);
    dialog.insertSingleNameWoman();
    answerInput(QStringLiteral("   "));
    dialog.insertSingleNameWoman();
    EXPECT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(fileBytes(QStringLiteral("nafra.dbf")), QByteArray("Anna##Berta"));
    EXPECT_EQ(shown(list(dialog, "femaleNames")), QStringList{"Berta"});
}

TEST_F(NamensDialogTest, AddingToAnUnwritableFileChangesNothing)
{
    // A directory named like the file makes the write fail.
    ASSERT_TRUE(QDir(m_folder).mkdir(QStringLiteral("namman.dbf")));
    NamensDialog dialog(nullptr, false);
    answerInput(QStringLiteral("Max"));
    dialog.insertSingleNameMan();

    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, QStringLiteral("Keine Daten?"));
    EXPECT_EQ(m_boxes[0].text, QStringLiteral("Das Programm konnte auf die Namensliste nicht zugreifen!"));
    EXPECT_TRUE(shown(list(dialog, "maleNames")).isEmpty());
    // A second "Max" gets the access error again rather than "Doublette", which shows the failed
    // add left nothing in the list.
    answerInput(QStringLiteral("Max")); // still refused, not taken for a duplicate
    dialog.insertSingleNameMan();
    EXPECT_EQ(m_boxes.last().title, QStringLiteral("Keine Daten?"));
}

TEST_F(NamensDialogTest, ImportingSemicolonsAddsNewNamesAndWritesTheSortedList)
{
    writeFile(QStringLiteral("nafra.dbf"), "Teresa##Berta");
    NamensDialog dialog(nullptr, false);
    // The lines are joined: "mia", "Teresa", "Maya", "Sina Sophie", "mia", "Ida##Lu". Teresa is
    // already present, the second mia repeats, and "Ida##Lu" is not storable. That leaves Mia,
    // Maya and Sina Sophie, so 3 new names.
    importFile(dialog, "mia;Teresa;;Maya; Sina \r\nSophie;mia;Ida##Lu", 0);

    ASSERT_EQ(m_fileRequests.size(), 1);
    EXPECT_EQ(m_fileRequests[0].caption, QStringLiteral("Datei wählen..."));
    EXPECT_EQ(m_fileRequests[0].directory, AppPaths::instance().tempDir());
    EXPECT_EQ(m_fileRequests[0].filter, QStringLiteral("Text-Datei (*.txt)"));
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(m_boxes[0].title, QStringLiteral("Namensliste..."));
    EXPECT_EQ(m_boxes[0].buttons, (QStringList{"&Semikolon", "&Zeilenumbruch", "&Abbrechen"}));
    EXPECT_TRUE(m_boxes[0].text.contains(QLatin1String("<b>weiblichen</b>")));
    EXPECT_EQ(m_boxes[1].title, QStringLiteral("Neueintrag"));
    EXPECT_EQ(m_boxes[1].text, QStringLiteral("Es wurdern insgesamt <b>3</b> Namen neu eingetragen!"));
    EXPECT_EQ(fileBytes(QStringLiteral("nafra.dbf")), QByteArray("Berta##Maya##Mia##Sina Sophie##Teresa"));
    EXPECT_EQ(shown(list(dialog, "femaleNames")), (QStringList{"Berta", "Maya", "Mia", "Sina Sophie", "Teresa"}));
    EXPECT_EQ(total(list(dialog, "femaleNames")), QStringLiteral("Gesamt: 5"));
}

TEST_F(NamensDialogTest, ImportingLinesTakesEachLineAndReadsWindows1252)
{
    NamensDialog dialog(nullptr, false);
    // Mode 1 takes whole lines. "  Anna   Lena " becomes "Anna Lena" and "Mia;Teresa" stays one
    // name. 0xF6 is read as ö under Windows-1252.
    importFile(dialog, "J\xF6rg\r\n\r\n  Anna   Lena \r\nMia;Teresa\n", 1);

    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(m_boxes[1].text, QStringLiteral("Es wurdern insgesamt <b>3</b> Namen neu eingetragen!"));
    EXPECT_EQ(fileBytes(QStringLiteral("nafra.dbf")), QByteArray("Anna Lena##J\xF6rg##Mia;Teresa"));
}

TEST_F(NamensDialogTest, ImportingStopsOnCancelMissingFileOrNoNames)
{
    writeFile(QStringLiteral("nafra.dbf"), "Anna");
    NamensDialog dialog(nullptr, false);

    // Answer 2 cancels at the separator question, before any file is asked for.
    importFile(dialog, "Mia", 2);
    EXPECT_TRUE(m_fileRequests.isEmpty());
    importFile(dialog, "\r\n;;\r\n", 0);
    // The first import gave one box and the second gave two: the question and "Keine Namen...".
    ASSERT_EQ(m_boxes.size(), 3);
    EXPECT_EQ(m_boxes[2].title, QStringLiteral("Keine Namen..."));
    FileDialogs::setHook([this](const FileRequest &) { return m_folder + QStringLiteral("missing.txt"); });
    m_answers = {0};
    dialog.insertListOfNamesWoman();
    // Boxes 3 and 4 are the separator question and the read error for the absent file.
    ASSERT_EQ(m_boxes.size(), 5);
    EXPECT_EQ(m_boxes[4].title, QStringLiteral("Einlesen..."));
    EXPECT_EQ(m_boxes[4].text, QStringLiteral("Die Datei konnte nicht eingelesen werden!"));
    EXPECT_EQ(fileBytes(QStringLiteral("nafra.dbf")), QByteArray("Anna"));
}

TEST_F(NamensDialogTest, RemovingAsksThenRewritesAndReloadsTheFile)
{
    writeFile(QStringLiteral("nampha.dbf"), "Flocke##Pixel##Wuschel");
    NamensDialog dialog(nullptr, false);
    QListWidget *widget = list(dialog, "fantasyNames");
    widget->setCurrentRow(1);

    // Answer 1 declines the removal, so the file stays unchanged. Answer 0 then confirms it.
    m_answers = {1};
    dialog.removeEntryPhanta();
    EXPECT_EQ(fileBytes(QStringLiteral("nampha.dbf")), QByteArray("Flocke##Pixel##Wuschel"));
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, QStringLiteral("Entfernen?"));
    EXPECT_EQ(m_boxes[0].text, QStringLiteral("<qt>Soll der Name <b>Pixel</b> aus der Liste entfernt werden?</qt>"));

    m_answers = {0};
    dialog.removeEntryPhanta();
    EXPECT_EQ(fileBytes(QStringLiteral("nampha.dbf")), QByteArray("Flocke##Wuschel"));
    EXPECT_EQ(shown(widget), (QStringList{"Flocke", "Wuschel"}));
    EXPECT_EQ(total(widget), QStringLiteral("Gesamt: 2"));
}

TEST_F(NamensDialogTest, BrowseModeCopiesButDoesNotPick)
{
    writeFile(QStringLiteral("namman.dbf"), "Max##Moritz");
    NamensDialog dialog(nullptr, false);
    QListWidget *widget = list(dialog, "maleNames");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect row = widget->visualItemRect(widget->item(1));
    // Right-clicking row 1 opens the context menu for "Moritz".
    QTest::mouseClick(widget->viewport(), Qt::RightButton, {}, row.center());

    auto *menu = dialog.findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Namen als Eingabe übernehmen und Fenster schließen", "Kopieren", "",
                                  "Einzelnamen hinzufügen", "Ganze Namensliste einlesen", "", "Namen löschen"}));
    // Browse mode disables "take over the name", while copying still works.
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    menu->actions()[1]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Moritz"));
    menu->hide();
    // In browse mode copyAndGo keeps the dialog open.
    dialog.copyAndGoMan();
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NamensDialogTest, PickModeHandsTheNameOverAndLeavesTheClipboard)
{
    writeFile(QStringLiteral("nafra.dbf"), "Anna##Berta");
    NamensDialog dialog(nullptr, true);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    dialog.copyAndGoWoman();
    // With no current name, nothing is handed over and the result stays Rejected.
    EXPECT_EQ(dialog.chosenName(), QString()); // no current name: nothing
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    list(dialog, "femaleNames")->setCurrentRow(1);
    dialog.copyAndGoWoman();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenName(), QStringLiteral("Berta"));
    // Handing the name over leaves the clipboard text as it was.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}
