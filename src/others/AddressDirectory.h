#pragma once

#include <QColor>
#include <QDialog>

class QFrame;
class QListWidget;
class QTextBrowser;
class QUrl;
class QVBoxLayout;

// The frame the origin and the buyer directory share: a raised heading at the
// top left with the names below it, the directory's button bar beside the
// heading and, under the bar, the address pane above the directory's tables.
class AddressDirectory : public QDialog
{
    Q_OBJECT

protected:
    AddressDirectory(QWidget *parent, const QString &windowTitle, const QString &heading, const QString &listName,
                     const QColor &panel);

    QColor panelColour() const { return m_panel; }

    // The sunken frame under the bar, holding the address pane; its layout
    // takes the directory's tables.
    QFrame *informationFrame() const { return m_information; }
    QVBoxLayout *informationColumn() const { return m_column; }
    // Puts heading, bar, names and information frame in place.
    void arrange(QWidget *buttonBar);

    QListWidget *m_list = nullptr;
    QTextBrowser *m_address = nullptr;

private:
    virtual void openLink(const QUrl &url) = 0;

    QColor m_panel;
    QWidget *m_heading = nullptr;
    QFrame *m_information = nullptr;
    QVBoxLayout *m_column = nullptr;
};
