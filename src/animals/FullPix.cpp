#include "FullPix.h"

#include "MessageBoxes.h"
#include "Pixi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

FullPix::FullPix(QWidget *parent, const QString &) : QDialog(parent)
{
    setWindowTitle(tr("Variable Ansichten des Galeriebilds...."));
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setMaximumWidth(46);
    m_panel = panel;
    QPushButton *plus = addButton("zoom-in", tr("Vergrößern"));
    QPushButton *minus = addButton("zoom-out", tr("Verkleinern"));
    QPushButton *max = addButton("zoom-fit-best", tr("Auf maximale Größe"));
    QPushButton *origin = addButton("zoom-original", tr("Originalgröße"));
    QPushButton *close = addButton("window-close", tr("Fenster schließen"));
    auto *buttons = new QVBoxLayout(panel);
    buttons->addWidget(plus);
    buttons->addWidget(minus);
    buttons->addSpacing(10);
    buttons->addWidget(max);
    buttons->addWidget(origin);
    buttons->addSpacing(10);
    buttons->addWidget(close);
    buttons->addStretch();

    m_pixi = new Pixi(this);
    auto *row = new QHBoxLayout(this);
    row->addWidget(panel);
    row->addWidget(m_pixi, 1);

    connect(plus, &QPushButton::clicked, this, &FullPix::plusClicked);
    connect(minus, &QPushButton::clicked, this, &FullPix::minusClicked);
    connect(max, &QPushButton::clicked, this, &FullPix::maxClicked);
    connect(origin, &QPushButton::clicked, this, &FullPix::originClicked);
    connect(close, &QPushButton::clicked, this, &FullPix::reject);
    showMaximized();
}

QPushButton *FullPix::addButton(const char *iconName, const QString &tip)
{
    auto *button = new QPushButton(m_panel);
    button->setFixedSize(30, 30);
    button->setIconSize(QSize(20, 20));
    button->setIcon(QIcon::fromTheme(QLatin1String(iconName)));
    button->setToolTip(tip);
    return button;
}

int FullPix::setPixPath(const QString &path)
{
    return m_pixi->setPixPath(path);
}

void FullPix::view(QWidget *parent, const QString &path)
{
    FullPix viewer(parent, path);
    viewer.setPixPath(path);
    viewer.exec();
}

void FullPix::plusClicked() { m_pixi->zoomIn(); }
void FullPix::minusClicked() { m_pixi->zoomOut(); }
void FullPix::maxClicked() { m_pixi->fitToMaximum(); }
void FullPix::originClicked() { m_pixi->showOriginal(); }

void FullPix::mousePressEvent(QMouseEvent *)
{
    const int answer = MessageBoxes::information(this, tr("Schließen?"), tr("Fenster schließen?"),
                                                 {tr("&Ja"), tr("&Nein")});
    if (answer == 0)
        reject();
}
