#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the labels under a window show a reader. A label drawn as rich text
// (so formatted, or its text taken for HTML) shows its document's text; any
// other shows its text as written.
namespace shownlabels {

// The shown texts that hold the value as written.
QStringList showing(const QWidget &window, const QString &value);
// One line per label whose text holds the value and is drawn as rich text:
// there "<b>" makes bold and an image tag loads a file.
QStringList renderingMarkup(const QWidget &window, const QString &value);

} // namespace shownlabels
