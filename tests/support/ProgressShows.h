#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QProgressDialog>

#include <utility>

// The progress windows shown while a test looks, with the test's clock at
// each show.
class ProgressShows : public QObject
{
public:
    explicit ProgressShows(const qint64 &now) : m_now(now) { qApp->installEventFilter(this); }
    ~ProgressShows() override { qApp->removeEventFilter(this); }
    QList<std::pair<QObject *, qint64>> shows;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog *>(watched))
            shows.append({watched, m_now});
        return false;
    }

private:
    const qint64 &m_now;
};
