#pragma once

#include <QString>

class QFontMetrics;

// A text wider than the limit loses characters from its end until it fits,
// four more, and gets "..." in their place, as the painted pages and the
// design previews cut names.
QString cutText(const QString &text, const QFontMetrics &metrics, int limit);
