#pragma once

#include "KeptValue.h"

#include <QString>

#include <functional>
#include <vector>

class DateEdit;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QTextEdit;

// What a window loaded into its fields and what they show now, one KeptValue
// per field. A field is changed while it shows something else than it did
// when it was kept, so an edit typed back or taken back with Ctrl+Z is no
// change, and a focus that only passed through a field changes nothing. What
// a changed field hands the store follows KeptValue: an emptied one empties
// the stored value.
//
//     m_fields.add(m_phone);                   // in the constructor
//     ... fill the fields ...
//     m_fields.keep();                         // what they show is what was loaded
//     m_fields.keep(m_price, stay.price);      // where the stored text differs from the shown one
//     record.phone = m_fields.written(m_phone);
class KeptFields
{
public:
    using Shown = std::function<QString()>;

    // A field and what it shows: a line edit its text, a combo box its
    // current text, a date field its date text, a text edit its plain text,
    // a check box or radio button "1" or "0".
    void add(const QLineEdit *field);
    void add(const QComboBox *field);
    void add(const DateEdit *field);
    void add(const QTextEdit *field);
    void add(const QPlainTextEdit *field);
    void add(const QAbstractButton *field);
    // Any other field through what it shows.
    void add(const QObject *field, Shown shown);

    // What every field shows now is what was loaded, stored as shown.
    void keep();
    // One field: what it shows now was loaded from the stored text.
    void keep(const QObject *field, const QString &stored);

    // A field shows something else than was loaded.
    bool changed() const;
    bool changed(const QObject *field) const;
    // KeptValue::written and edited for the field's shown text (or for its
    // value as stored, where that is not the shown text).
    QString written(const QObject *field) const;
    QString written(const QObject *field, const QString &valueNow) const;
    QString edited(const QObject *field) const;
    QString edited(const QObject *field, const QString &valueNow) const;
    // What the field shows now; what it showed when kept.
    QString shown(const QObject *field) const;
    const KeptValue &kept(const QObject *field) const;

private:
    struct Field
    {
        const QObject *widget;
        Shown shown;
        KeptValue kept;
    };
    const Field &field(const QObject *widget) const;
    Field *find(const QObject *widget);

    std::vector<Field> m_fields;
};
