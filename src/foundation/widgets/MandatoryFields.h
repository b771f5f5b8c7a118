#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;

// Enables a dialog's OK button only while every field the dialog requires
// holds more than blanks; the one place that decides OK's state.
class MandatoryFields : public QObject
{
    Q_OBJECT

public:
    explicit MandatoryFields(QAbstractButton *ok);

    void require(QLineEdit *field);
    void require(QComboBox *field); // its current (or typed) text

    bool filled() const;
    // Sets OK's state from the fields; called on every change of a required field.
    void update();

private:
    QAbstractButton *m_ok;
    QList<std::function<QString()>> m_texts;
};
