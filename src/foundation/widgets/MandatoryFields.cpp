#include "MandatoryFields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

MandatoryFields::MandatoryFields(QAbstractButton *ok)
    : QObject(ok)
    , m_ok(ok)
{
}

void MandatoryFields::require(QLineEdit *field)
{
    m_texts.append([field] { return field->text(); });
    connect(field, &QLineEdit::textChanged, this, &MandatoryFields::update);
    update();
}

void MandatoryFields::require(QComboBox *field)
{
    m_texts.append([field] { return field->currentText(); });
    connect(field, &QComboBox::currentTextChanged, this, &MandatoryFields::update);
    update();
}

bool MandatoryFields::filled() const
{
    return std::all_of(m_texts.cbegin(), m_texts.cend(),
                       [](const std::function<QString()> &text) { return !text().trimmed().isEmpty(); });
}

void MandatoryFields::update()
{
    m_ok->setEnabled(filled());
}
