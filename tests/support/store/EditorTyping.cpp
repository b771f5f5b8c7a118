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
    QTest::keyClicks(field, text);
}

} // namespace editor
