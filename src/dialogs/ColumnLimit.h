#pragma once

#include "StoreIds.h"

#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

// Binds a one-line field to the table column its text is stored in: the field
// takes no more than the column holds (its width from the table's schema), and
// a tab, line break or DEL typed or pasted into it is a blank (OneLineText).
// Every one-line field of an editor passes through here, once, so that its
// column is known; a field whose text no column holds says so (noColumn).
namespace ColumnLimit {
// Texts: no more characters than the column holds (a memo: any number).
void text(QLineEdit *field, store::TableId table, const QString &column);
// The same for the text of an editable box.
void text(QComboBox *box, store::TableId table, const QString &column);
// Two texts stored together in one column, joined by a separator of that
// length: each takes no more than the other leaves.
void shared(QComboBox *first, QComboBox *second, store::TableId table, const QString &column, int separatorLength);
// Prices: the amount rule of every amount field, never negative.
void amount(QLineEdit *field, store::TableId table, const QString &column);
// Postcodes: digits only, as many as the column holds.
void postcode(QLineEdit *field, store::TableId table, const QString &column);
// Whole numbers from 0 to top, digits only.
void wholeNumber(QLineEdit *field, store::TableId table, const QString &column, int top);
// A rule of the form narrower than the column (a litter strength of twelve
// characters): the field takes length characters, never more than its column.
void within(QLineEdit *field, int length);
// A one-line text no table column holds (a setting, a search, a choice looked
// up by its text): the one-line rule, and no limit from a column.
void noColumn(QLineEdit *field);
void noColumn(QComboBox *box);

// What a field was bound to, for the house's checks.
struct Binding
{
    std::optional<store::TableId> table; // none: the text is stored in no column
    QString column;
};
std::optional<Binding> binding(const QLineEdit *field);
// The most characters the field lets through to its column (its length, or an
// amount's stored width); 0 when it sets none.
int limitOf(const QLineEdit *field);
} // namespace ColumnLimit
