/*
 * Gives the chart option dialogs their shared frame. A subclass hands its content to setPanel,
 * which also sets the dialog's layout, so setPanel runs once per dialog. OK calls the virtual
 * ok_pressed, whose base version only accepts.
 */
#include "ChartOptionsDialog.h"

#include "DialogButtons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ChartOptionsDialog::ChartOptionsDialog(QWidget *parent)
    : QDialog(parent)
{
}

void ChartOptionsDialog::ok_pressed()
{
    accept();
}

void ChartOptionsDialog::setPanel(QWidget *content, const QColor &background)
{
    auto *panel = new QFrame;
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    if (background.isValid()) {
        // A child frame paints its palette's Window colour only with auto-fill switched on.
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, background);
        panel->setPalette(palette);
    }
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(content);

    auto *buttons = DialogButtons::okCancel(this);
    buttons->cancel()->setDefault(true);
    buttons->onOk(this, &ChartOptionsDialog::ok_pressed);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(buttons);
}

#include "moc_ChartOptionsDialog.cpp"
