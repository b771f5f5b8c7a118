#include "FailedSave.h"

#include "Clock.h"
#include "DataFolderBuilder.h"
#include "DiskFile.h"
#include "FailedFileNamed.h"
#include "FailingWrite.h"
#include "TableFiles.h"
#include "TestEnvironment.h"
#include "ToldUser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using ::testing::Test;

std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// What the loop drives: what a folder built the same way each time holds, a
// press, and what must hold after one.
class Drive
{
public:
    virtual ~Drive() = default;
    virtual void prepare(DataFolderBuilder &folder) = 0; // fatal failures stop the check
    virtual void press() = 0;
    virtual void expectKept() = 0;  // after a press whose write failed
    virtual void expectSaved() = 0; // after a press that saved
    virtual void release() = 0;     // before the store of the folder goes
    virtual bool stored() const = 0;
    virtual int questions() const { return 0; }
};

// The writes FailingWrite counts: those that reach a file, and those a
// durable transaction keeps in memory until its commit.
int countedWrites(Drive &drive)
{
    int writes = 0;
    xbase::DiskFile::setStepHook([&writes](const char *step) {
        if (qstrcmp(step, "write") == 0 || qstrcmp(step, "pending") == 0)
            ++writes;
    });
    drive.press();
    xbase::DiskFile::setStepHook({});
    return writes;
}

// A second folder built the same way at the same moment, with what is pressed opened on it.
TableFiles freshFolder(Drive &drive, const QDateTime &moment)
{
    drive.release();
    testenv::endTest();
    testenv::beginTest();
    Clock::setNow(moment);
    DataFolderBuilder folder;
    drive.prepare(folder);
    return tableFiles();
}

void checkEachDriveFailing(Drive &drive)
{
    // Both folders are built at one moment, so that they come out byte for byte alike.
    const QDateTime moment = Clock::now();
    Clock::setNow(moment);
    int writes = 0;
    TableFiles saved;
    {
        DataFolderBuilder folder;
        drive.prepare(folder);
        if (Test::HasFatalFailure())
            return;
        const ToldUser told;
        writes = countedWrites(drive);
        EXPECT_EQ(told.messages.size(), drive.questions()) << joined(told.messages);
        drive.expectSaved();
        saved = tableFiles();
    }
    ASSERT_GT(writes, 0) << "the save wrote nothing";
    if (Test::HasFailure())
        return; // the save fails without a failing write

    TableFiles before = freshFolder(drive, moment);
    if (Test::HasFatalFailure())
        return;
    for (int nth = 1; nth <= writes; ++nth) {
        SCOPED_TRACE(QStringLiteral("write %1 of %2 failing").arg(nth).arg(writes).toStdString());
        {
            const ToldUser told;
            {
                const FailingWrite failing(nth);
                drive.press();
            }
            if (drive.stored()) {
                // The engine overcame the failed write (a replacement under an
                // intent record is finished rather than given up): then the
                // whole save must have reached the files, without a word.
                EXPECT_EQ(told.messages.size(), drive.questions()) << joined(told.messages);
                drive.expectSaved();
                EXPECT_EQ(joined(tableFileDifferences(saved, tableFiles())), "") << "the files as one successful save leaves them";
            } else {
                ASSERT_EQ(told.messages.size(), drive.questions() + 1) << joined(told.messages);
                EXPECT_TRUE(told.messages.last().startsWith(QStringLiteral("Datenbankfehler | "))) << "the store's report";
                expectFailedFileNamed(told.messages.last());
                drive.expectKept();
                EXPECT_EQ(joined(tableFileDifferences(before, tableFiles())), "") << "the files as before the press";
            }
        }
        if (Test::HasFailure())
            return; // the first write that breaks the contract says enough
        if (drive.stored()) {
            before = freshFolder(drive, moment);
            if (Test::HasFatalFailure())
                return;
        }
    }
    const ToldUser told;
    drive.press();
    EXPECT_EQ(told.messages.size(), drive.questions()) << joined(told.messages);
    drive.expectSaved();
    EXPECT_EQ(joined(tableFileDifferences(saved, tableFiles())), "") << "the files as one successful save leaves them";
    drive.release();
}

void clickOk(QDialog &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("&Übernehmen") && button->isVisible()) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button \"&Übernehmen\"";
}

class DialogDrive : public Drive
{
public:
    explicit DialogDrive(const FailedSave &save) : m_save(save) {}

    void prepare(DataFolderBuilder &folder) override
    {
        m_dialog = m_save.open(folder);
        ASSERT_TRUE(m_dialog);
        m_dialog->show();
        QCoreApplication::processEvents();
        m_typed = m_save.input(*m_dialog);
        ASSERT_FALSE(m_typed.isEmpty()) << "the case types nothing to keep";
        ASSERT_FALSE(m_save.stored()) << "stored before OK";
    }
    void press() override
    {
        if (m_save.ok)
            m_save.ok(*m_dialog);
        else
            clickOk(*m_dialog);
        QCoreApplication::processEvents();
    }
    void expectKept() override
    {
        EXPECT_TRUE(m_dialog->isVisible());
        EXPECT_NE(m_dialog->result(), QDialog::Accepted);
        EXPECT_EQ(m_save.input(*m_dialog), m_typed);
        EXPECT_FALSE(m_save.stored());
    }
    void expectSaved() override
    {
        EXPECT_TRUE(m_save.stored());
        if (m_save.closes) {
            EXPECT_FALSE(m_dialog->isVisible());
            EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
        }
    }
    void release() override { m_dialog.reset(); }
    bool stored() const override { return m_save.stored(); }
    int questions() const override { return m_save.questions; }

private:
    const FailedSave &m_save;
    std::unique_ptr<QDialog> m_dialog;
    QString m_typed;
};

class OperationDrive : public Drive
{
public:
    explicit OperationDrive(const FailedOperation &operation) : m_operation(operation) {}

    void prepare(DataFolderBuilder &folder) override
    {
        m_operation.build(folder);
        ASSERT_FALSE(m_operation.stored()) << "stored before the operation ran";
    }
    void press() override { m_done = m_operation.run().done; }
    void expectKept() override
    {
        EXPECT_FALSE(m_done) << "a failed operation says so";
        EXPECT_FALSE(m_operation.stored());
    }
    void expectSaved() override
    {
        EXPECT_TRUE(m_done);
        EXPECT_TRUE(m_operation.stored());
    }
    void release() override {}
    bool stored() const override { return m_operation.stored(); }
    int questions() const override { return m_operation.questions; }

private:
    const FailedOperation &m_operation;
    bool m_done = false;
};

} // namespace

void checkFailedSave(const FailedSave &save)
{
    DialogDrive drive(save);
    checkEachDriveFailing(drive);
}

void checkFailedOperation(const FailedOperation &operation)
{
    OperationDrive drive(operation);
    checkEachDriveFailing(drive);
}

void PrintTo(const FailedSave &save, std::ostream *out)
{
    *out << save.name;
}

void PrintTo(const FailedOperation &operation, std::ostream *out)
{
    *out << operation.name;
}

std::string failedSaveName(const ::testing::TestParamInfo<FailedSave> &info)
{
    return info.param.name;
}

std::string failedOperationName(const ::testing::TestParamInfo<FailedOperation> &info)
{
    return info.param.name;
}
