#pragma once

#include <QStringList>

class QFontMetrics;

// The address lines of the breeder block of certificate design I, shortened
// so that one overlong line does not widen the block: a line may be as wide
// as the widest line before it, and a line wider than that loses its end.
namespace BreederLines {

QStringList fit(const QFontMetrics &metrics, const QStringList &lines);

} // namespace BreederLines
