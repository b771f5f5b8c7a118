/*
 * Holds one OPWidget filling a dialog. The widget's close button accepts the dialog through
 * ok_pressed(), and setText() passes straight through.
 */
#include "OP_Dlg.h"

#include "OPWidget.h"

#include <QBoxLayout>

OP_Dlg::OP_Dlg(QWidget *parent, bool portrait)
    : QDialog(parent)
    , m_widget(new OPWidget(this, portrait))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_widget);
    connect(m_widget, &OPWidget::sendClose, this, &OP_Dlg::ok_pressed);
    resize(1000, 700);
}

void OP_Dlg::setText(const QString &html)
{
    m_widget->setText(html);
}

void OP_Dlg::ok_pressed()
{
    accept();
}

#include "moc_OP_Dlg.cpp"
