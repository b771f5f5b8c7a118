/*
 * Records on each line edit, as two dynamic properties, the table and column its text is stored
 * in, then sets a length and a validator that suit the kind of value. binding reads those
 * properties back, which is how within and later checks find the column. limitOf reports the limit
 * that actually applies. A combo box is bound through its line edit, so the box must be editable.
 */
#include "ColumnLimit.h"

#include "AmountValidator.h"
#include "ObjectDataStore.h"
#include "OneLineText.h"
#include "WholeNumberValidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
// Property names under which the binding is stored; NoTable marks a field bound to no column,
// which differs from an unbound field, whose property is missing.
constexpr char TableProperty[] = "columnLimitTable";
constexpr char ColumnProperty[] = "columnLimitColumn";
constexpr int NoTable = -1;

void markColumn(QLineEdit *field, std::optional<store::TableId> table, const QString &column)
{
    field->setProperty(TableProperty, table ? int(*table) : NoTable);
    field->setProperty(ColumnProperty, column);
}

// A field with a rule of its own (a time's digits) keeps it: it takes no control character either.
void keepOnOneLine(QLineEdit *field)
{
    if (!field->validator())
        field->setValidator(new OneLineText(field));
}

int widthOf(store::TableId table, const QString &column)
{
    const int width = ObjectDataStore::columnWidth(table, column);
    // A width of zero or less means the store knows no such column; debug builds stop here,
    // release builds pass the value on.
    Q_ASSERT_X(width > 0, "ColumnLimit", "no such column");
    return width;
}

QLineEdit *editOf(QComboBox *box)
{
    Q_ASSERT_X(box->isEditable(), "ColumnLimit", "the box takes no text");
    return box->lineEdit();
}
} // namespace

void ColumnLimit::text(QLineEdit *field, store::TableId table, const QString &column)
{
    markColumn(field, table, column);
    // A memo column sets no length, so the field keeps whatever maximum it already had.
    if (!ObjectDataStore::isMemoColumn(table, column))
        field->setMaxLength(widthOf(table, column));
    keepOnOneLine(field);
}

void ColumnLimit::text(QComboBox *box, store::TableId table, const QString &column)
{
    text(editOf(box), table, column);
}

void ColumnLimit::shared(QComboBox *first, QComboBox *second, store::TableId table, const QString &column,
                         int separatorLength)
{
    QLineEdit *one = editOf(first);
    QLineEdit *other = editOf(second);
    text(one, table, column);
    text(other, table, column);
    // With a column width of 40 and a separator of 3, room is 37: if one holds 10 characters, the
    // other may take 27, and the reverse.
    const int room = widthOf(table, column) - separatorLength;
    // A loaded pair fits the column, so no text is ever cut by a narrower length.
    const auto fit = [one, other, room] {
        // std::max never sets a limit below the current text, so a text already longer than its
        // share is not cut.
        one->setMaxLength(std::max(int(one->text().size()), room - int(other->text().size())));
        other->setMaxLength(std::max(int(other->text().size()), room - int(one->text().size())));
    };
    // Each edit re-runs fit on every change, so typing into one box narrows the other; the final
    // call sets the limits for the texts held now.
    QObject::connect(one, &QLineEdit::textChanged, one, fit);
    QObject::connect(other, &QLineEdit::textChanged, other, fit);
    fit();
}

void ColumnLimit::amount(QLineEdit *field, store::TableId table, const QString &column)
{
    markColumn(field, table, column);
    // The amount validator does the limiting from the column width, and no maxLength is set, which
    // is why limitOf asks the validator first.
    AmountValidator::attach(field, widthOf(table, column));
}

void ColumnLimit::postcode(QLineEdit *field, store::TableId table, const QString &column)
{
    markColumn(field, table, column);
    field->setMaxLength(widthOf(table, column));
    // No sign and no grouping: "12,50" is no postcode, not "1250".
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
}

void ColumnLimit::wholeNumber(QLineEdit *field, store::TableId table, const QString &column, int top)
{
    markColumn(field, table, column);
    // The rule stops what is typed at top; a stored text the rule would refuse is shown whole.
    field->setMaxLength(widthOf(table, column));
    field->setValidator(new WholeNumberValidator(top, field));
}

void ColumnLimit::within(QLineEdit *field, int length)
{
    const std::optional<Binding> bound = binding(field);
    Q_ASSERT_X(bound, "ColumnLimit", "a field is bound to its column first");
    // Only a field bound to a table whose column is not a memo is capped by the column width; a
    // noColumn or memo field takes length as given.
    const bool limited = bound && bound->table && !ObjectDataStore::isMemoColumn(*bound->table, bound->column);
    field->setMaxLength(limited ? std::min(length, widthOf(*bound->table, bound->column)) : length);
}

void ColumnLimit::noColumn(QLineEdit *field)
{
    markColumn(field, std::nullopt, QString());
    keepOnOneLine(field);
}

void ColumnLimit::noColumn(QComboBox *box)
{
    noColumn(editOf(box));
}

std::optional<ColumnLimit::Binding> ColumnLimit::binding(const QLineEdit *field)
{
    const QVariant table = field->property(TableProperty);
    // A missing property means the field never passed through any bind function.
    if (!table.isValid())
        return std::nullopt;
    const int id = table.toInt();
    return Binding{id == NoTable ? std::nullopt : std::optional(store::TableId(id)),
                   field->property(ColumnProperty).toString()};
}

int ColumnLimit::limitOf(const QLineEdit *field)
{
    if (const auto *amount = qobject_cast<const AmountValidator *>(field->validator()))
        return amount->columnWidth();
    return field->maxLength();
}
