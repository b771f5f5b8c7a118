/*
 * Tests the main window's import entry with the file dialog replaced by a hook that records each
 * request and answers with the path in chosen. writeFile puts an exchange file holding one animal
 * into the backup folder. First the answer has an upper-case extension, and the import must store
 * nothing and open no window. Then the lower-case file is imported by stepping through its dialogs
 * with ModalAnswers, and the animal must be stored and made current.
 */
#include "AppFixture.h"

#include "AppPaths.h"
#include "BreederSelectDlg.h"
#include "FileDialogs.h"
#include "ImportNewDlg.h"
#include "LegacyText.h"
#include "MainAction.h"
#include "ModalAnswers.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StepByStepImportDlg.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace {

class ExchangeMenuTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        // The hook reads chosen at the moment it is called, so each step of a test can set the
        // answer just before triggering the entry.
        FileDialogs::setHook([this](const FileRequest &request) {
            requests.append(request);
            return chosen;
        });
    }
    // The hook is cleared so that it does not outlive the fixture whose members it captures.
    void TearDown() override { FileDialogs::setHook({}); }

    // An exchange file with the base data of one animal, under the name given.
    static QString writeFile(const QString &name)
    {
        const QString path = QDir(AppPaths::instance().backupDir()).filePath(name);
        // The backup folder is created first, since the file cannot be opened without it; if the
        // open still fails, the path is returned with no file behind it.
        QDir().mkpath(AppPaths::instance().backupDir());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(LegacyText::encode("<stamm>\n   <name>Flocke\n   <sex>weiblich\n</stamm>1\n"));
        return path;
    }

    DataFolderBuilder herd;
    QList<FileRequest> requests;
    QString chosen;
};

} // namespace

TEST_F(ExchangeMenuTest, TheImportEntryShowsTheImportedAnimalAndIgnoresOtherExtensions)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    QAction *import = window.action(MainAction::DatenImportieren);
    ASSERT_TRUE(import->isEnabled());

    chosen = writeFile("flocke.QEX");
    {
        ModalAnswers none; // any window would fail the test
        import->trigger();
    }
    // The dialog was asked once, with the importer's caption, a filter naming only lower-case
    // ".qex", and the backup folder as its starting place.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].caption, QString::fromUtf8("Importdatei wählen..."));
    EXPECT_EQ(requests[0].filter, "Quiekbuch-Importformat (*.qex)");
    EXPECT_EQ(QDir(requests[0].directory).absolutePath(), QDir(AppPaths::instance().backupDir()).absolutePath());
    // No animal of that name was stored from the upper-case file.
    EXPECT_TRUE(ObjectDataStore::instance().stockNames().getStammIdByName("Flocke").isNull());

    chosen = writeFile("flocke.qex");
    ModalAnswers answers;
    // Each answer handles the next dialog of its type, in order. importManuell is posted through
    // the event queue, so it runs from the dialog's own event loop after the handler returns. The
    // step dialog is then confirmed, and a new breeder is chosen.
    answers.then<ImportNewDlg>([](ImportNewDlg *dialog) {
               QMetaObject::invokeMethod(dialog, &ImportNewDlg::importManuell, Qt::QueuedConnection);
           })
        .then<StepByStepImportDlg>([](StepByStepImportDlg *step) { step->ok_pressed(); })
        .then<BreederSelectDlg>([](BreederSelectDlg *select) { select->newClicked(); });
    import->trigger();
    // All three answers were used, so each dialog appeared in turn.
    EXPECT_TRUE(answers.allUsed());
    const QString id = ObjectDataStore::instance().stockNames().getStammIdByName("Flocke").trimmed();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(), id);
    EXPECT_EQ(titles().last(), "Import");
}
