/*
 * Saves a painted page as a picture file, taking the format and quality from the chosen name. A
 * failure is reported in a message box over the parent.
 */
#include "PageImage.h"

#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QCoreApplication>

namespace PageImage {

namespace {
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PageImage)
};

const char *formatOf(const QString &name)
{
    // The test is case-sensitive, so "page.JPG" is not taken as JPEG: fileNameFor turns it into
    // "page.JPG.bmp", which is written as BMP.
    const QString ending = name.right(4);
    if (ending == QLatin1String(".jpg"))
        return "JPG";
    if (ending == QLatin1String(".png"))
        return "PNG";
    return "BMP";
}
} // namespace

QString fileNameFor(const QString &chosen)
{
    const QString ending = chosen.right(4);
    if (ending == QLatin1String(".jpg") || ending == QLatin1String(".png") || ending == QLatin1String(".bmp"))
        return chosen;
    return chosen + QStringLiteral(".bmp");
}

bool save(const QImage &page, const QString &chosen, QWidget *parent)
{
    const QString name = fileNameFor(chosen);
    const char *format = formatOf(name);
    // Only JPEG reads the compression setting; PNG and BMP are written at quality 100.
    const int quality = qstrcmp(format, "JPG") == 0 ? ProgramSettings::instance().readInt(SettingId::Kompressor) : 100;
    // A null page counts as a failure and gets the same message as a failed write.
    if (!page.isNull() && page.save(name, format, quality))
        return true;
    MessageBoxes::information(parent, Texts::tr("Fehler"), Texts::tr("Beim Erstellen der Grafik ist ein Fehler aufgetreten!"));
    return false;
}

} // namespace PageImage
