/*
 * Looks for an exact, case-sensitive match and, when there is none, appends the text and selects
 * the new last index.
 */
#include "ComboText.h"

#include <QComboBox>

void selectOrAddText(QComboBox *box, const QString &text)
{
    int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        box->addItem(text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}
