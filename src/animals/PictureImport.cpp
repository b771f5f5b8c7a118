#include "PictureImport.h"

#include "AppPaths.h"
#include "FileCopy.h"
#include "PicturePath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace PictureImport {

namespace {
// The translation context of this file's texts, named so that lupdate finds it.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PictureImport)
};

// "tier.jpg" numbered: "tier_2.jpg"; a name without suffix gets the number at its end.
QString numberedName(const QString &name, int number)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString tail = QStringLiteral("_%1").arg(number);
    return dot <= 0 ? name + tail : name.left(dot) + tail + name.mid(dot);
}
} // namespace

Result<Imported> import(const QString &source)
{
    const QString name = PicturePath::fileName(source);
    const Result<QString> target = AppPaths::instance().picturePathForWrite(name);
    if (!target)
        return target.error();
    const QString chosen = QFileInfo(source).canonicalFilePath();
    if (!chosen.isEmpty() && chosen == QFileInfo(*target).canonicalFilePath())
        return Imported{name, true, true};

    QString candidate = name;
    QString path = *target;
    for (int number = 2; QFileInfo::exists(path); ++number) {
        if (FileCopy::sameContent(source, path))
            return Imported{candidate, true, false};
        candidate = numberedName(name, number);
        path = AppPaths::instance().picturePath(candidate);
    }
    if (!QFile::copy(source, path)) {
        QFile::remove(path); // no half-written copy under the picture's name
        return Error::io(Texts::tr("Das Bild konnte nicht in den Bilderordner kopiert werden."),
                         source + QStringLiteral(" -> ") + path);
    }
    return Imported{candidate, false, false};
}

} // namespace PictureImport
