#pragma once

#include <QObject>
#include <QStyle>
#include <QToolButton>

class QBoxLayout;
class QString;
class QWidget;

// The row of a window's own tool bar: each button added is a flat icon button
// (IconButton::flat) with the theme's icon, or the style's picture where the
// theme has none, its tip and the slot a click runs, put at the end of the row.
class ToolBarRow
{
public:
    ToolBarRow(QWidget *bar, QBoxLayout *row, int iconSize = 25);

    template <typename Receiver, typename Slot>
    QToolButton *add(const char *icon, QStyle::StandardPixmap fallback, const QString &tip, const Receiver *receiver,
                     Slot slot)
    {
        QToolButton *button = add(icon, fallback, tip);
        QObject::connect(button, &QToolButton::clicked, receiver, slot);
        return button;
    }
    // The sunken rule between two groups of buttons.
    void addSeparator();

private:
    QToolButton *add(const char *icon, QStyle::StandardPixmap fallback, const QString &tip);

    QWidget *m_bar;
    QBoxLayout *m_row;
    int m_iconSize;
};
