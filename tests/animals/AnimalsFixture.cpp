#include "AnimalsFixture.h"

#include "AppPaths.h"
#include "MessageBoxes.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

void AnimalsTest::SetUp()
{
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
    MessageBoxes::setHook([this, button](const MessageRequest &request) {
        m_boxes.append(request.title + QStringLiteral(" | ") + request.text);
        return button;
    });
}

QStringList AnimalsTest::dbfRows(const QString &table, const QStringList &fields) const
{
    const QString script = QStringLiteral(R"(
from dbfread import DBF
t = DBF('%1', encoding='latin-1')
for r in t.records:
    print('|'.join(str(r[f]).rstrip() if r[f] is not None else '' for f in %2))
)")
                               .arg(m_folder + table, QStringLiteral("['") + fields.join(QStringLiteral("','")) +
                                                          QStringLiteral("']"));
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
