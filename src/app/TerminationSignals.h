#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the program through its shut-down steps. The
// handler only writes the signal's number into a pipe; the event loop reads it.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Holds the three signals back from every thread started afterwards; call it
    // before the application object exists. They wait until an object of this
    // class takes them, so a signal during the start ends the program once its
    // window can end it properly.
    static void block();

    // Installs the handlers and lets the signals through to this thread.
    explicit TerminationSignals(QObject *parent = nullptr);
    // Gives the signals their default action back.
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
