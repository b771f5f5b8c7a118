#pragma once

#include "AppPaths.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "TestEnvironment.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QPushButton>

#include <gtest/gtest.h>

// What the tests of the design dialogs share: picture files and the button row.
namespace designkit {

// A picture file of one colour in the test's home folder.
inline QString pictureFile(const QString &name, QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = testenv::home() + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(path));
    return path;
}

inline void clickOk(QDialog *dialog) { dialog->findChild<DialogButtons *>()->ok()->click(); }
inline void clickCancel(QDialog *dialog) { dialog->findChild<DialogButtons *>()->cancel()->click(); }

// A fresh data folder; the file dialogs answer with answer and note what they were asked.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppPaths::instance().init(testenv::home() + QStringLiteral("/Quiekhaus"));
        FileDialogs::setHook([this](const FileRequest &request) {
            requests.append(request);
            return answer;
        });
    }
    void TearDown() override { FileDialogs::setHook({}); }

    QList<FileRequest> requests;
    QString answer;
};

} // namespace designkit
