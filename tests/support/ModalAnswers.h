#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Answers the modal windows an operation runs, one answer per window in the
// order they come up; the class names of the windows seen are kept. A window
// without an answer left is rejected and fails the test.
class ModalAnswers
{
public:
    using Answer = std::function<void(QWidget *)>;

    ModalAnswers()
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // An answer for a window of type T; another type is rejected and fails the test.
    template<typename T>
    ModalAnswers &then(std::function<void(T *)> act)
    {
        m_answers.append([act](QWidget *window) {
            if (T *typed = qobject_cast<T *>(window))
                act(typed);
            else
                reject(window, T::staticMetaObject.className());
        });
        return *this;
    }

    const QStringList &seen() const { return m_seen; }
    bool allUsed() const { return m_answers.isEmpty(); }

private:
    static void reject(QWidget *window, const char *expected)
    {
        ADD_FAILURE() << "expected " << expected << ", got " << window->metaObject()->className();
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
    }

    void poll()
    {
        QWidget *window = QApplication::activeModalWidget();
        if (!window || window->property("answered").toBool())
            return;
        window->setProperty("answered", true);
        m_seen.append(QString::fromLatin1(window->metaObject()->className()));
        if (m_answers.isEmpty()) {
            reject(window, "no window");
            return;
        }
        m_answers.takeFirst()(window);
    }

    QTimer m_timer;
    QList<Answer> m_answers;
    QStringList m_seen;
};
