#pragma once

#include "StoreIds.h"

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QStringList>

#include <initializer_list>

class QFrame;
class QListWidget;
class QTextBrowser;
class QUrl;
class QVBoxLayout;

// The frame the origin and the buyer directory share: a raised heading at the
// top left with the names below it, the directory's button bar beside the
// heading and, under the bar, the address pane above the directory's tables.
// The directory follows the store: after a change of the groups it shows, the
// names are read again and the entry shown stays shown, under the name it bears
// now; nothing else changes the list.
class AddressDirectory : public QDialog
{
    Q_OBJECT

protected:
    AddressDirectory(QWidget *parent, const QString &windowTitle, const QString &heading, const QString &listName,
                     const QColor &panel, const QIcon &nameIcon);

    QColor panelColour() const { return m_panel; }

    // The sunken frame under the bar, holding the address pane; its layout
    // takes the directory's tables.
    QFrame *informationFrame() const { return m_information; }
    QVBoxLayout *informationColumn() const { return m_column; }
    // Puts heading, bar, names and information frame in place.
    void arrange(QWidget *buttonBar);

    void followStore(std::initializer_list<store::TableGroup> groups);
    // The names, sorted; the one equal to current is current and scrolled to.
    void fillNames(const QString &current);
    // The entry shown, by its key; empty when none is.
    const QString &shownId() const { return m_shownId; }
    void setShownId(const QString &id) { m_shownId = id; }

    QListWidget *m_list = nullptr;
    QTextBrowser *m_address = nullptr;

private:
    virtual void openLink(const QUrl &url) = 0;
    // The designations the list holds, in any order.
    virtual QStringList listedNames() const = 0;
    // The designation the entry bears now; empty when it is gone.
    virtual QString nameOf(const QString &id) const = 0;
    // The entry as the store has it now, the rows the user opened kept open.
    virtual void showAgain(const QString &designation) = 0;
    // The shown entry is gone.
    virtual void showNone() = 0;

    void followNames();

    QColor m_panel;
    QIcon m_nameIcon;
    QString m_shownId;
    QWidget *m_heading = nullptr;
    QFrame *m_information = nullptr;
    QVBoxLayout *m_column = nullptr;
};
