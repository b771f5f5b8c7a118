#pragma once

#include <QPushButton>
#include <QWidget>

// The dialog's push button with exactly this text, or null.
inline QPushButton *buttonNamed(QWidget &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
