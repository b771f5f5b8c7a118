#include "VLayoutControls.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QSpinBox>
#include <QTextEdit>

QComboBox *VLayoutControls::fontBox(QWidget *parent, const QString &stored)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("font"));
    box->addItems(QFontDatabase::families());
    int index = box->findText(stored, Qt::MatchFixedString);
    if (index < 0 && !stored.isEmpty()) {
        box->insertItem(0, stored);
        index = 0;
    }
    box->setCurrentIndex(index);
    return box;
}

QSpinBox *VLayoutControls::sizeBox(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("size"));
    box->setRange(1, 7);
    box->setSingleStep(1);
    box->setValue(value);
    return box;
}

QString VLayoutControls::storedLines(const QTextEdit *edit)
{
    return edit->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("#%#"));
}
