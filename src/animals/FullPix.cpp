/*
 * Shows one gallery picture in a maximised modal dialog: a Pixi fills the window beside a narrow
 * panel of zoom-in, zoom-out, fit, original-size and close buttons. The view() helper builds the
 * dialog on the stack, loads the path and runs it until it closes. Each zoom slot forwards to the
 * Pixi. A mouse press that no child widget takes asks whether to close.
 */
#include "FullPix.h"

#include "IconButton.h"
#include "MessageBoxes.h"
#include "Pixi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

// The path argument goes unused here; the picture is loaded through setPixPath.
FullPix::FullPix(QWidget *parent, const QString &) : QDialog(parent)
{
    setWindowTitle(tr("Variable Ansichten des Galeriebilds...."));
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setMaximumWidth(46);
    // Assigned before the lambda below runs, as each button is made with m_panel as its parent.
    m_panel = panel;
    const auto zoomButton = [this](const char *icon, const QString &tip) {
        return IconButton::push(m_panel, QIcon::fromTheme(QLatin1String(icon)), 20, tip, 30);
    };
    QPushButton *plus = zoomButton("zoom-in", tr("Vergrößern"));
    QPushButton *minus = zoomButton("zoom-out", tr("Verkleinern"));
    QPushButton *max = zoomButton("zoom-fit-best", tr("Auf maximale Größe"));
    QPushButton *origin = zoomButton("zoom-original", tr("Originalgröße"));
    QPushButton *close = zoomButton("window-close", tr("Fenster schließen"));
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
    // Closing rejects the dialog, so exec returns without accepting.
    connect(close, &QPushButton::clicked, this, &FullPix::reject);
    showMaximized();
}

int FullPix::setPixPath(const QString &path)
{
    // Passes the Pixi's result on unchanged; view() does not look at it.
    return m_pixi->setPixPath(path);
}

void FullPix::view(QWidget *parent, const QString &path)
{
    // Stack-owned: exec blocks until the window closes, and the dialog is destroyed when view()
    // returns.
    FullPix viewer(parent, path);
    viewer.setPixPath(path);
    viewer.exec();
}

void FullPix::plusClicked() { m_pixi->zoomIn(); }
void FullPix::minusClicked() { m_pixi->zoomOut(); }
void FullPix::maxClicked() { m_pixi->fitToMaximum(); }
void FullPix::originClicked() { m_pixi->showOriginal(); }

// The event is not handed on to the base class; answer 0 is "Ja" and rejects the dialog.
void FullPix::mousePressEvent(QMouseEvent *)
{
    const int answer = MessageBoxes::information(this, tr("Schließen?"), tr("Fenster schließen?"),
                                                 {tr("&Ja"), tr("&Nein")});
    if (answer == 0)
        reject();
}

#include "moc_FullPix.cpp"
