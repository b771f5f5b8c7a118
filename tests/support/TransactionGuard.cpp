/*
 * Fails the running test when an event loop runs while the store reports an open transaction. A
 * probe set by the store's test support answers whether a transaction is open, and without a probe
 * nothing is reported. install adds an application-wide event filter that watches for timer events
 * and modal windows being shown, and a message-box watch for boxes that are requested.
 */
#include "TransactionGuard.h"

#include "MessageBoxes.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

std::function<bool()> &probe()
{
    static std::function<bool()> inTransaction;
    return inTransaction;
}

bool transactionOpen()
{
    // False when no probe has been set.
    return probe() && probe()();
}

class ModalWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Any timer event, on any object, counts while a transaction is open, because only a
        // running event loop delivers one.
        if (event->type() == QEvent::Timer && transactionOpen()) {
            ADD_FAILURE() << "an event loop ran while a store transaction is open: a timer of "
                          << watched->metaObject()->className() << " fired";
        } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            // Only top-level modal windows count; child widgets and modeless windows can be shown
            // during a transaction.
            if (widget->isWindow() && widget->isModal() && transactionOpen()) {
                ADD_FAILURE() << "the modal window " << widget->metaObject()->className() << " \""
                              << widget->windowTitle().toStdString() << "\" came up while a store transaction is open";
            }
        }
        // The filter only reports and never consumes the event, so the program behaves as it would
        // without it.
        return false;
    }
};

} // namespace

namespace transactionguard {

void install()
{
    // The filter is parented to the application, so it lives as long as the application; each call
    // installs another one.
    qApp->installEventFilter(new ModalWatch(qApp));
    MessageBoxes::setWatch([](const MessageRequest &request) {
        if (transactionOpen()) {
            ADD_FAILURE() << "the message box \"" << request.title.toStdString() << "\" came up while a store "
                          << "transaction is open: ask before it opens, tell after it ends";
        }
    });
}

void setProbe(std::function<bool()> inTransaction)
{
    probe() = std::move(inTransaction);
}

} // namespace transactionguard
