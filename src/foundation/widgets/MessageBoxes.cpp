/*
 * Funnels every message box through show(), which first passes the request to the watch, then
 * answers from the hook or builds a QMessageBox. The four helpers differ only in the icon they put
 * into the request. Watch and hook live in separate function-local statics, so a test can watch
 * boxes that still open, or answer them without a window.
 */
#include "MessageBoxes.h"

#include <QPushButton>

namespace {
MessageBoxes::Hook &boxHook()
{
    static MessageBoxes::Hook h;
    return h;
}

MessageBoxes::Watch &boxWatch()
{
    static MessageBoxes::Watch w;
    return w;
}

int ask(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
        const QStringList &buttons, int defaultButton)
{
    MessageRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return MessageBoxes::show(parent, request);
}
} // namespace

int MessageBoxes::show(QWidget *parent, const MessageRequest &request)
{
    if (boxWatch())
        boxWatch()(request);
    if (boxHook())
        return boxHook()(request);

    QMessageBox box(request.icon, request.title, request.text, QMessageBox::NoButton, parent);
    // A request without button texts still shows one "OK" button.
    const QStringList texts = request.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : request.buttons;
    QList<QAbstractButton *> pushed;
    for (int i = 0; i < texts.size(); ++i) {
        // Every button takes the accept role; the result is the button's index, not a role. A
        // defaultButton outside the list makes none of them the default here.
        QPushButton *button = box.addButton(texts.at(i), QMessageBox::AcceptRole);
        pushed.append(button);
        if (i == request.defaultButton)
            box.setDefaultButton(button);
    }
    if (request.escapeButton >= 0 && request.escapeButton < pushed.size())
        box.setEscapeButton(pushed.at(request.escapeButton));
    box.exec();
    // indexOf gives -1 when clickedButton is none of the pushed buttons.
    return int(pushed.indexOf(box.clickedButton()));
}

int MessageBoxes::information(QWidget *parent, const QString &title, const QString &text,
                              const QStringList &buttons, int defaultButton)
{
    return ask(parent, QMessageBox::Information, title, text, buttons, defaultButton);
}

int MessageBoxes::warning(QWidget *parent, const QString &title, const QString &text,
                          const QStringList &buttons, int defaultButton)
{
    return ask(parent, QMessageBox::Warning, title, text, buttons, defaultButton);
}

int MessageBoxes::question(QWidget *parent, const QString &title, const QString &text,
                           const QStringList &buttons, int defaultButton)
{
    return ask(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

int MessageBoxes::critical(QWidget *parent, const QString &title, const QString &text,
                           const QStringList &buttons, int defaultButton)
{
    return ask(parent, QMessageBox::Critical, title, text, buttons, defaultButton);
}

void MessageBoxes::setHook(Hook h)
{
    boxHook() = std::move(h);
}

void MessageBoxes::setWatch(Watch w)
{
    boxWatch() = std::move(w);
}
