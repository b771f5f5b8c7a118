#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// The settings menu of a stable-card view: the shown data rows and the four
// card colours with "Beide gleich". Every choice is stored at once and
// announced with changed().
class StableCardMenu : public QObject
{
    Q_OBJECT

public:
    // Settings keys of one card form.
    struct Keys
    {
        int menBackground;
        int womenBackground;
        int menText;
        int womenText;
        int equal;
        int rows;
        int maxRows;
        QString tooManyText;
    };

    StableCardMenu(const Keys &keys, QWidget *owner);

    // Made on first use, whichever way it is first opened.
    QMenu *menu();
    QList<bool> rows() const { return m_rows; }
    QAction *rowAction(int row);

signals:
    void changed();
    // The menu was just made: a view adds its own entries.
    void made(QMenu *menu);

private:
    void chooseColor(int key);
    void setEqual(bool on);
    void setBasisZeilen(QAction *ticked);

    const Keys m_keys;
    QWidget *m_owner;
    QMenu *m_menu = nullptr;
    QList<QAction *> m_rowActions;
    QList<bool> m_rows;
};
