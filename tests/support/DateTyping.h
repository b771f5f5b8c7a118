#pragma once

#include "DateEdit.h"

#include <QLineEdit>
#include <QTest>

// Types a date into a date field key by key, as a user does: over the shown
// date, or, while the field shows no date, starting on its placeholder.
inline void typeDate(DateEdit &field, const QString &text)
{
    auto *editor = field.findChild<QLineEdit *>(QStringLiteral("dateText"));
    auto *placeholder = field.findChild<QLineEdit *>(QStringLiteral("noDate"));
    if (!field.dateText().isEmpty() || text.isEmpty()) {
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return;
    }
    QTest::keyClicks(placeholder, text.left(1));
    QTest::keyClicks(editor, text.mid(1));
}
