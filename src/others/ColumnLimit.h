#pragma once

#include "StoreIds.h"

#include <QString>

class QLineEdit;

// Bounds a field by the table column its text is stored in, so that the form
// refuses what the store could keep only cut.
namespace ColumnLimit {
// Texts: no more characters than the column holds.
void text(QLineEdit *field, store::TableId table, const QString &column);
// Prices: the amount rule of every amount field, never negative.
void amount(QLineEdit *field, store::TableId table, const QString &column);
} // namespace ColumnLimit
