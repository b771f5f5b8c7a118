/*
 * Each WaitCursor pushes one override cursor and joins a list of live ones. end() pops that
 * override and leaves the list, only once, so endLatest() can end the newest without its
 * destructor popping again.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>

namespace {
// The live cursors, latest last. Only the GUI thread shows cursors.
QList<WaitCursor *> &liveCursors()
{
    static QList<WaitCursor *> live;
    return live;
}
} // namespace

WaitCursor::WaitCursor(Qt::CursorShape shape)
{
    QGuiApplication::setOverrideCursor(QCursor(shape));
    liveCursors().append(this);
}

WaitCursor::~WaitCursor()
{
    end();
}

void WaitCursor::end()
{
    if (m_ended)
        return;
    m_ended = true;
    liveCursors().removeOne(this);
    QGuiApplication::restoreOverrideCursor();
}

void WaitCursor::endLatest()
{
    // With no live WaitCursor, one override pushed elsewhere is popped.
    if (!liveCursors().isEmpty())
        liveCursors().last()->end();
    else
        QGuiApplication::restoreOverrideCursor();
}

void WaitCursor::change(Qt::CursorShape shape)
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(shape));
}
