#pragma once

#include <QString>

class QFontMetrics;

// Texts cut to the width of a box on a painted page.
namespace PageText {

// A text wider than width loses its last characters until it fits, then
// `extra` more, and gets "..."; a text that fits stays as it is. The cut is
// found by halving, so a long memo costs a few measurements.
QString cutToWidth(const QFontMetrics &metrics, const QString &text, int width, int extra = 4);

} // namespace PageText
