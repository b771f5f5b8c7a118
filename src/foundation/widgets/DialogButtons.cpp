/*
 * Builds a dialog's button row as one QHBoxLayout in which a stretch divides left-hand widgets
 * from right-hand ones. The stretch goes in first; left-hand calls insert before it at a running
 * index, right-hand calls append after it. Each standard button keeps its connection so that onOk
 * or onCancel can swap it for a slot of the dialog.
 */
#include "DialogButtons.h"

#include "ButtonTexts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

DialogButtons *DialogButtons::okCancel(QDialog *dialog)
{
    auto *row = new DialogButtons(dialog);
    row->addOk();
    row->addCancel();
    return row;
}

DialogButtons *DialogButtons::okClose(QDialog *dialog)
{
    auto *row = new DialogButtons(dialog);
    row->addOk();
    row->addClose();
    return row;
}

DialogButtons *DialogButtons::closeOnly(QDialog *dialog)
{
    auto *row = new DialogButtons(dialog);
    row->addClose();
    return row;
}

DialogButtons::DialogButtons(QDialog *dialog)
    : QWidget(dialog)
    , m_dialog(dialog)
    , m_row(new QHBoxLayout(this))
{
    // The row lines up with the dialog's other contents, as a nested layout would.
    m_row->setContentsMargins(0, 0, 0, 0);
    // Left-hand items are inserted at m_leftCount, before this stretch: after addLeft(a) and
    // addLeft(b) the row holds a, b, stretch.
    m_row->addStretch();
}

QPushButton *DialogButtons::addOk()
{
    Q_ASSERT(!m_ok);
    m_ok = addButton(ButtonTexts::ok());
    // The connection is kept so that onOk can disconnect exactly this one.
    m_okWiring = connect(m_ok, &QPushButton::clicked, m_dialog, &QDialog::accept);
    return m_ok;
}

QPushButton *DialogButtons::addCancel()
{
    return addRejecting(ButtonTexts::cancel());
}

QPushButton *DialogButtons::addClose()
{
    return addRejecting(ButtonTexts::close());
}

QPushButton *DialogButtons::addRejecting(const QString &text)
{
    // A row takes one rejecting button; Cancel and Close both fill m_cancel.
    Q_ASSERT(!m_cancel);
    m_cancel = addButton(text);
    m_cancelWiring = connect(m_cancel, &QPushButton::clicked, m_dialog, &QDialog::reject);
    return m_cancel;
}

QPushButton *DialogButtons::addButton(const QString &text)
{
    return addButton(QIcon(), text);
}

QPushButton *DialogButtons::addButton(const QIcon &icon, const QString &text)
{
    auto *button = new QPushButton(icon, text, this);
    m_row->addWidget(button);
    return button;
}

void DialogButtons::addSpacing(int size)
{
    m_row->addSpacing(size);
}

void DialogButtons::addRight(QWidget *widget)
{
    m_row->addWidget(widget);
}

void DialogButtons::addLeft(QWidget *widget)
{
    m_row->insertWidget(m_leftCount++, widget);
}

void DialogButtons::addLeftSpacing(int size)
{
    m_row->insertSpacing(m_leftCount++, size);
}

void DialogButtons::addLeftStretch()
{
    m_row->insertStretch(m_leftCount++);
}

void DialogButtons::preferCancel()
{
    Q_ASSERT(m_cancel);
    // OK loses its auto-default so that it does not become the default again when it gets the
    // focus.
    if (m_ok)
        m_ok->setAutoDefault(false);
    m_cancel->setDefault(true);
    m_cancel->setFocus();
}

#include "moc_DialogButtons.cpp"
