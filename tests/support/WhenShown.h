#pragma once

#include "TestEnvironment.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs act on the next modal window of type T once it is shown; a test calls it
// before the code that runs the window with exec(). The looking ends with the test.
template<typename T>
void whenShown(std::function<void(T *)> act, int tries = 200)
{
    QTimer::singleShot(5, testenv::testObject(), [act, tries] {
        if (T *window = qobject_cast<T *>(QApplication::activeModalWidget()))
            act(window);
        else if (tries > 0)
            whenShown<T>(act, tries - 1);
    });
}
