#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Answers the modal windows an operation runs, one answer per window in the
// order they come up; the class names of the windows seen are kept. Once the
// queue is used up, a standing answer for the window's type is taken; a window
// without either is rejected and fails the test.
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

    // The answer to every window of type T that the queue leaves unanswered.
    template<typename T>
    ModalAnswers &always(std::function<void(T *)> act)
    {
        m_standing.append([act](QWidget *window) {
            T *typed = qobject_cast<T *>(window);
            if (typed)
                act(typed);
            return typed != nullptr;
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
        if (!m_answers.isEmpty()) {
            m_answers.takeFirst()(window);
            return;
        }
        for (const auto &standing : std::as_const(m_standing)) {
            if (standing(window))
                return;
        }
        reject(window, "no window");
    }

    QTimer m_timer;
    QList<Answer> m_answers;
    QList<std::function<bool(QWidget *)>> m_standing;
    QStringList m_seen;
};
