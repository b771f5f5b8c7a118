#pragma once

#include "Alternating.h"

#include <QColor>
#include <QList>
#include <QString>

#include <utility>

class CertificateData;

// The caption and value lines of a certificate's data block, by the design's
// row switches: entry 4 is the breed/colour mode (0 none, 1 two lines, 2 one
// line, 3 one line and the gene codes), every other entry 1 or 0. Rows of a
// young animal only (separation weight, litter size) show for young animals.
namespace DataBlockRows {

QList<std::pair<QString, QString>> build(const CertificateData &data, const QList<int> &switches);
// The rows' backgrounds by turns: the first row's (white; none lets the page
// show through) and light grey.
Alternating<QColor> shades(const QColor &first = QColor(Qt::white));

} // namespace DataBlockRows
