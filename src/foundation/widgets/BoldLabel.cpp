/*
 * Makes a QLabel owned by parent and gives it the program's bold font before handing it back.
 */
#include "BoldLabel.h"

#include "AppFonts.h"

#include <QLabel>

QLabel *BoldLabel::create(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(boldFont());
    return label;
}
