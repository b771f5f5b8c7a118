/*
 * Tells what a label under a window shows a reader, and which labels would treat a given value as
 * markup. Both queries walk all QLabel children recursively. They apply QLabel's own choice
 * between rich and plain text, and only rich text is turned into plain text through a
 * QTextDocument.
 */
#include "ShownLabels.h"

#include <QLabel>
#include <QTextDocument>

namespace {

bool drawnAsRichText(const QLabel &label)
{
    // Rich text is drawn when it is forced, or under AutoText when Qt::mightBeRichText judges the
    // text to be markup.
    return label.textFormat() == Qt::RichText
           || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

QString shownText(const QLabel &label)
{
    if (!drawnAsRichText(label))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

} // namespace

QStringList shownlabels::showing(const QWidget &window, const QString &value)
{
    QStringList shown;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        const QString text = shownText(*label);
        if (text.contains(value))
            shown.append(text);
    }
    return shown;
}

QStringList shownlabels::renderingMarkup(const QWidget &window, const QString &value)
{
    QStringList faults;
    // The raw text is searched, not the shown text, so a value that holds markup is still found in
    // a label that would render it.
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->text().contains(value) && drawnAsRichText(*label))
            faults.append(QStringLiteral("label \"%1\" is drawn as rich text").arg(label->text()));
    return faults;
}
