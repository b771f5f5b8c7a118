#pragma once

#include <QStringList>

class QFontMetrics;
class TitleDesign;

// The address lines of the breeder block of certificate design I, shortened
// so that one overlong line does not widen the block: a line may be as wide
// as the widest line before it, and a line wider than that loses its end.
namespace BreederLines {

// limit is the width a line may start with (design I 380, the portrait pages a
// third of the page less the margin).
QStringList fit(const QFontMetrics &metrics, const QStringList &lines, int limit = 380);

// The lines of the user's own breeding whose switch (six, in the order name,
// street, postcode, e-mail, homepage, telephone) is not 0; missing switches
// count as 0.
QStringList ownLines(const QList<int> &switches);

// The own lines a breeder-block variant switches on, fitted in its font.
QStringList ofVariant(const TitleDesign &design, int limit);

} // namespace BreederLines
