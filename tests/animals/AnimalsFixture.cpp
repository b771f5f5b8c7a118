/*
 * Sets up a test's data folder under the test home, opens the store there with a quiet reporter,
 * and closes it after the test. It also gives tests helpers that write pictures, answer message
 * boxes and read table files without going through the store.
 */
#include "AnimalsFixture.h"

#include "AppPaths.h"
#include "DbfRows.h"
#include "MessageBoxes.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>

void AnimalsTest::SetUp()
{
    // The application paths must point to the folder before the store opens its database there.
    m_folder = testenv::home() + QStringLiteral("/data/");
    QDir().mkpath(m_folder);
    AppPaths::instance().init(m_folder);
    store().setReporter(&m_reporter);
    store().openDatabase();
}

void AnimalsTest::TearDown()
{
    store().closeDatabase();
    store().setReporter(nullptr);
}

QString AnimalsTest::pixDir() const
{
    return AppPaths::instance().pixDir();
}

QString AnimalsTest::writePicture(const QString &path, QSize size, Qt::GlobalColor colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return path;
}

void AnimalsTest::answerBoxes(int button)
{
    // The hook captures this fixture, so each answered box is appended to m_boxes, and every box
    // gets the same button index.
    MessageBoxes::setHook([this, button](const MessageRequest &request) {
        m_boxes.append(request.title + QStringLiteral(" | ") + request.text);
        return button;
    });
}

QStringList AnimalsTest::dbfRows(const QString &table, const QStringList &fields) const
{
    return dbfRowsOf(m_folder + table, fields);
}
