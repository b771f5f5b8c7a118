#pragma once

#include <QSize>

class QHeaderView;
class QWidget;

// Widths the windows give their buttons and labels, never narrower than the
// text they carry in the font they draw with: a German text or a wider face
// than the Windows dialog font would otherwise be cut ("intrag bearbeite").
namespace TextWidth {

// A fixed width, or the text's where that is wider.
void fix(QWidget *widget, int width);
// A fixed size whose width grows to the text.
void fix(QWidget *widget, const QSize &size);
// A least width, or the text's where that is wider; the widget may grow beyond.
void atLeast(QWidget *widget, int width = 0);
// Every column the window sizes itself stays as wide as its caption; a column
// the user draws narrower stays as drawn.
void keepCaptions(QHeaderView *header);

} // namespace TextWidth
