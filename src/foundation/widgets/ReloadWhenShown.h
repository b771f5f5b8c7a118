#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Lets a page follow changes of the data it shows: a visible page reloads at
// once, a hidden one only marks itself stale and reloads once when it is next
// shown, however many changes came in between.
class ReloadWhenShown : public QObject
{
public:
    ReloadWhenShown(QWidget *page, std::function<void()> reload);

    // The page's data changed.
    void changed();
    bool isStale() const { return m_stale; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_page;
    std::function<void()> m_reload;
    bool m_stale = false;
};
