/*
 * Shows stored text as HTML when Qt's rich-text guess says so, otherwise as plain text.
 */
#include "NoteText.h"

#include <QTextDocument>
#include <QTextEdit>

void NoteText::show(QTextEdit *view, const QString &stored)
{
    if (Qt::mightBeRichText(stored))
        view->setHtml(stored);
    else
        view->setPlainText(stored);
}
