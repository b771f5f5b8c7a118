/*
 * Collects required fields as widget, text reader and optional refusal message, and re-checks them
 * through update() whenever one reports a text change. With an OK button the object is that
 * button's child and sets its enabled state; with only a dialog it is the dialog's child and
 * leaves checking to confirm().
 */
#include "MandatoryFields.h"

#include "DateEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {
bool isFilled(const QString &text) { return !text.trimmed().isEmpty(); }
} // namespace

MandatoryFields::MandatoryFields(QAbstractButton *ok)
    : QObject(ok)
    , m_dialog(ok->window())
    , m_ok(ok)
{
}

MandatoryFields::MandatoryFields(QWidget *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
}

void MandatoryFields::require(QLineEdit *field)
{
    add({field, [field] { return field->text(); }, {}, false});
    connect(field, &QLineEdit::textChanged, this, &MandatoryFields::update);
}

void MandatoryFields::require(QComboBox *field)
{
    add({field, [field] { return field->currentText(); }, {}, false});
    connect(field, &QComboBox::currentTextChanged, this, &MandatoryFields::update);
}

void MandatoryFields::require(QLineEdit *field, const MessageRequest &refusal)
{
    require(field);
    // require() has just appended this field, so last() is it.
    m_fields.last().refusal = refusal;
    m_fields.last().refuses = true;
}

void MandatoryFields::require(QComboBox *field, const MessageRequest &refusal)
{
    require(field);
    m_fields.last().refusal = refusal;
    m_fields.last().refuses = true;
}

void MandatoryFields::require(DateEdit *field, const MessageRequest &refusal)
{
    // A date field always gets a refusal.
    add({field, [field] { return field->dateText(); }, refusal, true});
    connect(field, &DateEdit::textChanged, this, &MandatoryFields::update);
}

void MandatoryFields::add(Field field)
{
    m_fields.append(std::move(field));
    // OK's state follows the new field at once, before its first change.
    update();
}

bool MandatoryFields::filled() const
{
    return std::all_of(m_fields.cbegin(), m_fields.cend(), [](const Field &field) { return isFilled(field.text()); });
}

bool MandatoryFields::confirm() const
{
    // Only the first empty field in the order required is reported; the others wait for the next
    // OK.
    const auto empty =
        std::find_if(m_fields.cbegin(), m_fields.cend(), [](const Field &field) { return !isFilled(field.text()); });
    if (empty == m_fields.cend())
        return true;
    if (empty->refuses)
        MessageBoxes::show(m_dialog, empty->refusal);
    empty->widget->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(empty->widget))
        line->selectAll(); // blanks are replaced by the first key pressed
    return false;
}

void MandatoryFields::update()
{
    if (m_ok)
        m_ok->setEnabled(filled());
}

#include "moc_MandatoryFields.cpp"
