/*
 * Builds a boxed frame holding an icon and a diary button. A click is only re-emitted as showTG,
 * leaving the list to whatever is connected to it.
 */
#include "TGFrame.h"

#include "AppPaths.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TGFrame::TGFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    auto *icon = new QLabel(this);
    icon->setPixmap(QPixmap(AppPaths::instance().iconsDir() + QStringLiteral("tg.png")));
    auto *button = new QPushButton(tr("Tagebuch"), this);
    // The object name lets code find this button by name.
    button->setObjectName(QStringLiteral("diary"));
    button->setToolTip(tr("Erstellt eine Liste aller Termine/Daten für das aktuell geöffnete Stammtier"));
    auto *layout = new QHBoxLayout(this);
    // There is no top or bottom margin, so the frame stays as low as its contents.
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(icon);
    layout->addSpacing(10);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &TGFrame::btClicked);
}

void TGFrame::btClicked()
{
    emit showTG();
}

#include "moc_TGFrame.cpp"
