/*
 * Keeps, per registered field, a function that reads what the widget shows and the KeptValue
 * recorded when the window called keep(). Fields are found by widget pointer in a vector in the
 * order added; every query reads the widget afresh through its function and compares it with, or
 * hands it to, the field's KeptValue. keep() must follow add() and the filling of the fields, or
 * the kept values stay the default KeptValue.
 */
#include "KeptFields.h"

#include "DateEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

void KeptFields::add(const QLineEdit *field)
{
    add(field, [field] { return field->text(); });
}

void KeptFields::add(const QComboBox *field)
{
    add(field, [field] { return field->currentText(); });
}

void KeptFields::add(const DateEdit *field)
{
    add(field, [field] { return field->dateText(); });
}

void KeptFields::add(const QTextEdit *field)
{
    add(field, [field] { return field->toPlainText(); });
}

void KeptFields::add(const QPlainTextEdit *field)
{
    add(field, [field] { return field->toPlainText(); });
}

void KeptFields::add(const QAbstractButton *field)
{
    // The checked state as a text, so that buttons compare like the other fields.
    add(field, [field] { return field->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); });
}

void KeptFields::add(const QObject *field, Shown shown)
{
    // Adding a field twice replaces its reader and keeps its kept value, so the list holds each
    // widget once.
    if (Field *known = find(field)) {
        known->shown = std::move(shown);
        return;
    }
    m_fields.push_back({field, std::move(shown), {}});
}

void KeptFields::keep()
{
    for (Field &each : m_fields) {
        const QString now = each.shown();
        // Stored and shown are the same text here.
        each.kept = KeptValue(now, now);
    }
}

void KeptFields::keep(const QObject *field, const QString &stored)
{
    // An unknown field is ignored here, whereas the queries below assert on it.
    if (Field *known = find(field))
        known->kept = KeptValue(stored, known->shown());
}

bool KeptFields::changed() const
{
    return std::any_of(m_fields.cbegin(), m_fields.cend(),
                       [](const Field &each) { return each.kept.changed(each.shown()); });
}

bool KeptFields::changed(const QObject *field) const
{
    const Field &known = this->field(field);
    return known.kept.changed(known.shown());
}

QString KeptFields::written(const QObject *field) const
{
    const Field &known = this->field(field);
    return known.kept.written(known.shown());
}

QString KeptFields::written(const QObject *field, const QString &valueNow) const
{
    const Field &known = this->field(field);
    return known.kept.written(known.shown(), valueNow);
}

QString KeptFields::edited(const QObject *field) const
{
    const Field &known = this->field(field);
    return known.kept.edited(known.shown());
}

QString KeptFields::edited(const QObject *field, const QString &valueNow) const
{
    const Field &known = this->field(field);
    return known.kept.edited(known.shown(), valueNow);
}

QString KeptFields::shown(const QObject *field) const { return this->field(field).shown(); }

const KeptValue &KeptFields::kept(const QObject *field) const { return this->field(field).kept; }

// A field never added is a fault of the window: it answers as one that shows nothing and was never loaded.
const KeptFields::Field &KeptFields::field(const QObject *widget) const
{
    // The fallback is a function-local static, so the returned reference stays valid after the
    // call.
    static const Field none{nullptr, [] { return QString(); }, {}};
    const auto found =
        std::find_if(m_fields.cbegin(), m_fields.cend(), [widget](const Field &each) { return each.widget == widget; });
    Q_ASSERT(found != m_fields.cend());
    return found != m_fields.cend() ? *found : none;
}

KeptFields::Field *KeptFields::find(const QObject *widget)
{
    // Unlike field(), a miss is an ordinary answer here: add() and keep() use the null to tell a
    // new or unknown field.
    const auto found =
        std::find_if(m_fields.begin(), m_fields.end(), [widget](const Field &each) { return each.widget == widget; });
    return found != m_fields.end() ? &*found : nullptr;
}
