#pragma once

#include "MessageBoxes.h"

#include <QList>
#include <QObject>

#include <functional>

class DateEdit;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

// The one place that decides whether a dialog's required fields are filled: a
// field counts as filled when it holds more than blanks. Either OK is enabled
// only while every required field is filled, or OK stays enabled and its slot
// asks confirm(), which tells the user the field's own message.
class MandatoryFields : public QObject
{
    Q_OBJECT

public:
    // OK is enabled only while every required field is filled.
    explicit MandatoryFields(QAbstractButton *ok);
    // OK stays as it is; the dialog's OK slot calls confirm().
    explicit MandatoryFields(QWidget *dialog);

    void require(QLineEdit *field);
    void require(QComboBox *field); // its current (or typed) text
    // confirm() shows the refusal while the field is empty.
    void require(QLineEdit *field, const MessageRequest &refusal);
    void require(QComboBox *field, const MessageRequest &refusal);
    void require(DateEdit *field, const MessageRequest &refusal); // a field without a date is empty

    bool filled() const;
    // For OK's slot, before anything is written: false while a required field is
    // empty; the first of them gets the focus (a line edit with its blanks selected),
    // after its refusal where it has one.
    bool confirm() const;
    // Sets OK's state from the fields; called on every change of a required field.
    void update();

private:
    struct Field
    {
        QWidget *widget;
        std::function<QString()> text;
        MessageRequest refusal;
        bool refuses = false;
    };
    void add(Field field);

    QWidget *m_dialog = nullptr;
    QAbstractButton *m_ok = nullptr;
    QList<Field> m_fields;
};
