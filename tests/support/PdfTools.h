#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

// Reads PDF files with poppler's command-line tools, independent of how we wrote them.
namespace pdftools {

int pageCount(const QString &pdf);
QSizeF pageSizePoints(const QString &pdf); // of the first page
QString pageSizeName(const QString &pdf);   // the paper name pdfinfo sees, as "A4"
QStringList pageSizeNames(const QString &pdf); // the same for every page, in order
QString pageText(const QString &pdf, int page);
// Every page as pdftotext -layout lays it out: the lines as printed, pages parted by form feeds.
QString layoutText(const QString &pdf);

} // namespace pdftools
