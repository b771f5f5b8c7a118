/*
 * Checks text against a golden file under the source tree's tests folder. When QUIEK_UPDATE_GOLDEN
 * is 1, it instead writes the text there as the new golden file.
 */
#include "GoldenText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

::testing::AssertionResult matchesGolden(const QString &relativePath, const QString &text)
{
    const QString path = QStringLiteral(QUIEK_SOURCE_DIR "/tests/") + relativePath;
    const QByteArray bytes = text.toUtf8();
    if (qEnvironmentVariableIntValue("QUIEK_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "golden file missing: " << path.toStdString();
    const QByteArray golden = in.readAll();
    if (golden == bytes)
        return ::testing::AssertionSuccess();
    qsizetype at = 0;
    // at stops on the first differing byte, or at the shorter length when one is a prefix of the
    // other.
    while (at < golden.size() && at < bytes.size() && golden[at] == bytes[at])
        ++at;
    // Shows up to 160 bytes starting 60 before the difference: for a difference at byte 100, bytes
    // 40 to 199 of each.
    return ::testing::AssertionFailure()
           << relativePath.toStdString() << " differs at byte " << at << "\n  golden: "
           << golden.mid(qMax<qsizetype>(0, at - 60), 160).toStdString() << "\n  now:    "
           << bytes.mid(qMax<qsizetype>(0, at - 60), 160).toStdString();
}
