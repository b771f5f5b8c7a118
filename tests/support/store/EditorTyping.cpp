/*
 * Implements the typing helpers and edge values shared by the editor round-trip cases. Column
 * widths are read from the store, and text reaches a field as key events, one character at a time.
 */
#include "EditorTyping.h"

#include <QTest>

namespace edge {

int width(store::TableId table, const char *column)
{
    return ObjectDataStore::columnWidth(table, QLatin1String(column));
}

QString longMail() { return QStringLiteral("familie.mueller-luedenscheid@kleintierzucht.example"); }

QString longWeb() { return QStringLiteral("http://www.meerschweinchen-paradies-am-see.example/zucht"); }

} // namespace edge

namespace editor {

void retype(QWidget *field, const QString &text)
{
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    type(field, text);
}

void type(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        // Characters below 0x80 go through keyClick's char overload, which picks the key for the
        // character.
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, char(c.unicode()));
            continue;
        }
        // A key of the keyboard's layout (ä, €, Ł): the event carries the character alone.
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace editor
