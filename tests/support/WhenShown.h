#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs act on the next modal window of type T once it is shown; a test calls it
// before the code that runs the window with exec(). A wait that may see no such
// window names a context that the test ends (its main window): the waiting ends
// with it, and never acts on a later test's window with what the test left.
template<typename T>
void whenShown(std::function<void(T *)> act, int tries = 200, QObject *context = qApp)
{
    QTimer::singleShot(5, context, [act, tries, context] {
        if (T *window = qobject_cast<T *>(QApplication::activeModalWidget()))
            act(window);
        else if (tries > 0)
            whenShown<T>(act, tries - 1, context);
    });
}
