#pragma once

#include <QMessageBox>
#include <QStringList>

#include <functional>

class QWidget;

// What a message box asks; tests see this instead of a window.
struct MessageRequest
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title{};
    QString text{};
    QStringList buttons{};    // German button texts; empty means one "OK"
    int defaultButton = 0;
    int escapeButton = -1;    // index returned by Escape; -1: Escape closes without a choice
};

// Every message box of the program goes through here. The result is the index of
// the pressed button, or -1 when the box was closed without one.
class MessageBoxes
{
public:
    using Hook = std::function<int(const MessageRequest &)>;

    static int show(QWidget *parent, const MessageRequest &request);
    static int information(QWidget *parent, const QString &title, const QString &text,
                           const QStringList &buttons = {}, int defaultButton = 0);
    static int warning(QWidget *parent, const QString &title, const QString &text,
                       const QStringList &buttons = {}, int defaultButton = 0);
    static int question(QWidget *parent, const QString &title, const QString &text,
                        const QStringList &buttons = {}, int defaultButton = 0);
    static int critical(QWidget *parent, const QString &title, const QString &text,
                        const QStringList &buttons = {}, int defaultButton = 0);

    // Test seam: answer boxes without showing them; an empty hook shows real boxes.
    static void setHook(Hook hook);
    // Test seam: told of every box before it is answered or shown, whatever the hook.
    using Watch = std::function<void(const MessageRequest &)>;
    static void setWatch(Watch watch);
};
