#include "ReloadWhenShown.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ReloadWhenShown::ReloadWhenShown(QWidget *page, std::function<void()> reload)
    : QObject(page), m_page(page), m_reload(std::move(reload))
{
    page->installEventFilter(this);
}

void ReloadWhenShown::changed()
{
    m_stale = true;
    reloadIfStale();
}

bool ReloadWhenShown::mayReloadNow() const
{
    return m_page->isVisible() && !blockedByModalDialog();
}

// A page is free while no modal dialog is open, or when the dialog is its own
// window or one its window was opened from.
bool ReloadWhenShown::blockedByModalDialog() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    for (const QWidget *window = m_page->window(); modal && window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window == modal)
            return false;
    }
    return modal != nullptr;
}

void ReloadWhenShown::reloadIfStale()
{
    if (!m_stale || !mayReloadNow())
        return;
    m_stale = false;
    ++m_reloads;
    m_reload();
}

// The dialog's caller runs on after the dialog has unblocked the page; the
// page reloads when control is back in the event loop.
void ReloadWhenShown::catchUpLater()
{
    if (m_catchUpQueued)
        return;
    m_catchUpQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_catchUpQueued = false;
            reloadIfStale();
        },
        Qt::QueuedConnection);
}

bool ReloadWhenShown::eventFilter(QObject *watched, QEvent *event)
{
    // A page of a stack that is not current is hidden too and is shown again through this event.
    if (watched == m_page && m_stale) {
        if (event->type() == QEvent::Show)
            reloadIfStale();
        else if (event->type() == QEvent::WindowUnblocked)
            catchUpLater();
    }
    return QObject::eventFilter(watched, event);
}
