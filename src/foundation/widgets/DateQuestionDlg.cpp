/*
 * Base of the date questions: a label above three buttons in a DialogButtons row. Weiter and
 * Ändern both accept the dialog, and m_change records which of the two was pressed. The third
 * button is left for the subclass to connect. The buttons' captions stay empty until a subclass
 * calls setCaptions.
 */
#include "DateQuestionDlg.h"

#include "ButtonTexts.h"
#include "DialogButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DateQuestionDlg::DateQuestionDlg(QWidget *parent)
    : QDialog(parent)
    , m_label(new QLabel)
{
    setWindowTitle(tr("Datumskontrolle..."));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    // The texts come with the first finding; each dialog wires its cancel button itself.
    auto *buttons = new DialogButtons(this);
    m_continue = buttons->addButton(QString());
    m_changeButton = buttons->addButton(QString());
    m_cancel = buttons->addButton(QString());
    layout->addWidget(buttons);

    connect(m_continue, &QPushButton::clicked, this, &DateQuestionDlg::okClicked);
    connect(m_changeButton, &QPushButton::clicked, this, &DateQuestionDlg::secClicked);
}

void DateQuestionDlg::setCaptions()
{
    m_continue->setText(tr("&Weiter"));
    m_changeButton->setText(tr("Ä&ndern"));
    m_cancel->setText(ButtonTexts::cancel());
}

void DateQuestionDlg::okClicked()
{
    // 0 for Weiter and 1 for Ändern, set before accept so the value is ready when exec returns.
    m_change = 0;
    accept();
}

void DateQuestionDlg::secClicked()
{
    m_change = 1;
    accept();
}

#include "moc_DateQuestionDlg.cpp"
