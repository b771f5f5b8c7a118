#pragma once

#include <Qt>

// The application's override cursor for as long as the object lives, the wait
// cursor unless another shape is asked for; it is taken back on every way out
// of the scope, or earlier by end(). A window that a caller leaves waiting can
// end the latest one (endLatest()), and that one then takes back nothing more.
class WaitCursor
{
public:
    explicit WaitCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // Takes the cursor back now; later calls and the destructor do nothing.
    void end();
    bool ended() const { return m_ended; }

    // Ends the latest live WaitCursor; without one, takes back whatever
    // override cursor is shown.
    static void endLatest();
    // Gives the shown override cursor another shape, for instance the arrow
    // while a question is asked; nothing happens while none is shown.
    static void change(Qt::CursorShape shape);

private:
    bool m_ended = false;
};
