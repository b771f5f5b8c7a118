#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Lets a page follow changes of the data it shows: a visible page reloads at
// once, a hidden one only marks itself stale and reloads once when it is next
// shown, however many changes came in between. A page under a modal dialog
// waits as well and catches up once the dialog has closed and the code that
// opened it has run on, so that no operation finds its page rebuilt halfway.
class ReloadWhenShown : public QObject
{
public:
    ReloadWhenShown(QWidget *page, std::function<void()> reload);

    // The page's data changed.
    void changed();
    bool isStale() const { return m_stale; }
    // How often the page has reloaded: a change must cost one reload, not two.
    int reloadCount() const { return m_reloads; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mayReloadNow() const;
    bool blockedByModalDialog() const;
    void reloadIfStale();
    void catchUpLater();

    QWidget *m_page;
    std::function<void()> m_reload;
    bool m_stale = false;
    bool m_catchUpQueued = false;
    int m_reloads = 0;
};
