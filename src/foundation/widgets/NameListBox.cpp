/*
 * Sizes a combo box by a fixed character count instead of its entries.
 */
#include "NameListBox.h"

#include <QComboBox>

void NameListBox::keepWidth(QComboBox *box)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(ShownCharacters);
}
