#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// The test the waits below belong to: a wait left by a test whose window
// never came (a cancelled print) ends with it instead of acting on a later
// test's window.
inline unsigned &whenShownTest()
{
    static unsigned test = 0;
    return test;
}

// Runs act on the next modal window of type T once it is shown; a test calls it
// before the code that runs the window with exec().
template<typename T>
void whenShown(std::function<void(T *)> act, int tries = 200, unsigned test = whenShownTest())
{
    QTimer::singleShot(5, [act, tries, test] {
        if (test != whenShownTest())
            return;
        if (T *window = qobject_cast<T *>(QApplication::activeModalWidget()))
            act(window);
        else if (tries > 0)
            whenShown<T>(act, tries - 1, test);
    });
}
