#include "ChartOptionsDialog.h"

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
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, background);
        panel->setPalette(palette);
    }
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(content);

    auto *apply = new QPushButton(tr("&Übernehmen"));
    auto *cancel = new QPushButton(tr("&Abbrechen"));
    cancel->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &ChartOptionsDialog::ok_pressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
}
