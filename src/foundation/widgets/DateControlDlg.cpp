/*
 * A single-question DateQuestionDlg. setDate wraps the field's description in a fixed future-date
 * question and passes it to setText, which fills the label, gives the buttons their captions and
 * fixes the height.
 */
#include "DateControlDlg.h"

#include <QLabel>
#include <QPushButton>

DateControlDlg::DateControlDlg(QWidget *parent)
    : DateQuestionDlg(parent)
{
    // The base leaves the cancel button unconnected; here it rejects, which DateConfirmation turns
    // into Cancel.
    connect(cancelButton(), &QPushButton::clicked, this, &DateControlDlg::cancelClicked);
}

void DateControlDlg::setDate(const QString &description)
{
    setText(tr("<qt>%1 liegt in der Zukunft. Ist das korrekt oder wollen Sie den Eintrag ändern?</qt>")
                .arg(description));
}

void DateControlDlg::setText(const QString &question)
{
    label()->setText(question);
    setCaptions();
    setFixedHeight(100);
}

void DateControlDlg::cancelClicked()
{
    reject();
}

#include "moc_DateControlDlg.cpp"
