#pragma once

#include <QByteArray>
#include <QString>

// Plain multi-line texts (remarks, names) turned into HTML snippets. The text
// is escaped here, so callers pass it as the user typed it.

// Every line feed replaced by a blank, for one-line file formats (no escaping).
QString newlinesToBlanks(const QString &text);
// Lines of at most about width characters joined by "<br>", broken at the last
// blank of a line or, inside a longer word, after width characters with "-<br>".
QString breakHtmlLines(const QString &text, int width);
// The lines that are not blank, as bold rows, plain rows, or joined by "<br>".
QString htmlBoldTable(const QString &text);
QString htmlTable(const QString &text);
QString htmlLineBreaks(const QString &text);
// The document as UTF-8 bytes that say so: a charset is declared in its head
// unless it names one already.
QByteArray utf8Html(QString html);
