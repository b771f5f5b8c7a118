/*
 * Creates labels whose text format is set to plain before any text is set, so a stored value is
 * never read as markup.
 */
#include "PlainLabel.h"

#include <QLabel>

QLabel *PlainLabel::create(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel *PlainLabel::create(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
