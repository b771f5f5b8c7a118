/*
 * Bounds a line edit by the stored width of a table column: text fields take that width as their
 * maximum length, and amount fields hand it to the amount validator.
 */
#include "ColumnLimit.h"

#include "AmountValidator.h"
#include "ObjectDataStore.h"

#include <QLineEdit>

void ColumnLimit::text(QLineEdit *field, store::TableId table, const QString &column)
{
    // A width of zero or less leaves the field's maximum length as it was.
    if (const int width = ObjectDataStore::columnWidth(table, column); width > 0)
        field->setMaxLength(width);
}

void ColumnLimit::amount(QLineEdit *field, store::TableId table, const QString &column)
{
    AmountValidator::attach(field, ObjectDataStore::columnWidth(table, column));
}
