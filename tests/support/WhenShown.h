#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs act on the next modal window of type T once it is shown; a test calls it
// before the code that runs the window with exec(). Given a context, the
// waiting ends with it: a window that never came leaves nothing waiting for
// the next test's windows.
template<typename T>
void whenShown(std::function<void(T *)> act, int tries = 200, const QObject *context = qApp)
{
    QTimer::singleShot(5, context, [act, tries, context] {
        if (T *window = qobject_cast<T *>(QApplication::activeModalWidget()))
            act(window);
        else if (tries > 0)
            whenShown<T>(act, tries - 1, context);
    });
}
