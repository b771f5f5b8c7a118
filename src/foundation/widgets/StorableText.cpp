/*
 * Collects the text a user could store from a form's editable widgets. outside() joins that text
 * with newlines and passes it to LegacyText::outsideWindows1252. check() shows a warning with
 * LegacyText's refusal text when that result is not empty, and reports whether the form may be
 * stored.
 */
#include "StorableText.h"

#include "LegacyText.h"
#include "MessageBoxes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
QString editableText(const QWidget *widget)
{
    // Read-only editors add empty text. A combo box adds its current text whether or not it is
    // editable.
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->isReadOnly() ? QString() : line->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->isReadOnly() ? QString() : plain->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return rich->isReadOnly() ? QString() : rich->toPlainText();
    return {};
}
} // namespace

QString StorableText::outside(const QWidget *form)
{
    // The form itself is read first, then every descendant widget, since findChildren searches the
    // whole tree.
    QString texts = editableText(form);
    for (const QWidget *child : form->findChildren<QWidget *>()) {
        // The line edit inside an editable combo box is read through the box.
        if (!qobject_cast<const QComboBox *>(child->parentWidget()))
            texts += QLatin1Char('\n') + editableText(child);
    }
    return LegacyText::outsideWindows1252(texts);
}

bool StorableText::check(QWidget *form)
{
    const QString characters = outside(form);
    // An empty result means every character can be stored, so no box is shown.
    if (characters.isEmpty())
        return true;
    MessageBoxes::warning(form, QCoreApplication::translate("StorableText", "Nicht speicherbare Zeichen"),
                          LegacyText::refusal(characters));
    return false;
}
