#include "DateQuestionDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DateQuestionDlg::DateQuestionDlg(QWidget *parent)
    : QDialog(parent)
    , m_label(new QLabel)
    , m_continue(new QPushButton)
    , m_cancel(new QPushButton)
    , m_changeButton(new QPushButton)
{
    setWindowTitle(tr("Datumskontrolle..."));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(10);
    buttons->addWidget(m_continue);
    buttons->addWidget(m_changeButton);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    connect(m_continue, &QPushButton::clicked, this, &DateQuestionDlg::okClicked);
    connect(m_changeButton, &QPushButton::clicked, this, &DateQuestionDlg::secClicked);
}

void DateQuestionDlg::setCaptions()
{
    m_continue->setText(tr("&Weiter"));
    m_changeButton->setText(tr("Ä&ndern"));
    m_cancel->setText(tr("&Abbrechen"));
}

void DateQuestionDlg::okClicked()
{
    m_change = 0;
    accept();
}

void DateQuestionDlg::secClicked()
{
    m_change = 1;
    accept();
}
