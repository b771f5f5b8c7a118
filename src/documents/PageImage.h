#pragma once

#include <QImage>
#include <QString>

class QWidget;

// A painted page saved as a picture. The name's last four characters choose
// the format: ".jpg" JPEG at the quality of the program settings, ".png" PNG,
// ".bmp" BMP; any other name gets ".bmp" appended and is written as BMP.
namespace PageImage {

// The name the picture is written under.
QString fileNameFor(const QString &chosen);
// Writes the picture; a failure is told with "Fehler" over parent and gives false.
bool save(const QImage &page, const QString &chosen, QWidget *parent);

} // namespace PageImage
