/*
 * Finds the line edit that sits in the same grid row as a label with a given text, so a test can
 * reach a form field by its caption.
 */
#include "LabelledField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

QLineEdit *lineEditBesideLabel(QWidget &window, const QString &label)
{
    for (QLabel *text : window.findChildren<QLabel *>()) {
        if (text->text() != label)
            continue;
        // The label's parent widget must lay it out in a QGridLayout; the field is taken from
        // column 1 of the label's row, whatever column the label itself is in.
        auto *grid = static_cast<QGridLayout *>(text->parentWidget()->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(text), &row, &column, &rows, &columns);
        return qobject_cast<QLineEdit *>(grid->itemAtPosition(row, 1)->widget());
    }
    ADD_FAILURE() << "no row " << label.toStdString();
    return nullptr;
}
