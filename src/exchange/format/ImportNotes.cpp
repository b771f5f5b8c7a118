/*
 * Keeps label/text pairs in the order they arrive. fit and addUnreadableDate build translated
 * texts under the "ImportNotes" context and store them through add.
 */
#include "ImportNotes.h"

#include "ImportValue.h"

#include <QCoreApplication>

QString ImportNotes::fit(QStringView value, int width, const QString &label)
{
    QString cleaned = ImportValue::clean(value);
    // A width of 0 or less keeps the value whole. The length is counted after cleaning, so dropped
    // control characters do not count toward it.
    if (width > 0 && cleaned.size() > width) {
        cleaned.truncate(width);
        add(label, QCoreApplication::translate("ImportNotes", "auf %1 Zeichen gekürzt").arg(width));
    }
    return cleaned;
}

void ImportNotes::add(const QString &label, const QString &text) { m_notes.append({label, text}); }

void ImportNotes::addUnreadableDate(const QString &label, const QString &raw)
{
    add(label, QCoreApplication::translate("ImportNotes", "\"%1\" ist kein lesbares Datum und wird leer gespeichert")
                   .arg(raw));
}
