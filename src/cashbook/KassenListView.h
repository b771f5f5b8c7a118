#pragma once

#include "HtmlFragment.h"
#include "ListDocument.h"

#include <QFrame>
#include <QList>

#include <functional>

class QBoxLayout;
class QMenu;
class ReloadWhenShown;
class SpecialClickTreeView;
class SpecialItemModel;

// What the list pages of the cash book share: the list, its context menu and
// its row of buttons, the follower of the store that alone reloads the list,
// and for a printed list the print and save buttons.
//
// A new list page derives from it: loadData() fills the model from the store's
// row snapshots, its columns stand in one KassenColumn table (KassenColumns.h)
// read by the view and document() alike, currentId() names the current row; a
// page number in KassenMainView and a line in MainKasseWindow::installPages
// put it into its frame (KassenPage) with its follower, and a side button there
// shows it.
class KassenListView : public QFrame
{
    Q_OBJECT

public:
    virtual void loadData() = 0;
    // The list as printed and saved; a list without print buttons prints nothing.
    virtual ListDocument document() const { return {}; }
    // Put before the document in a saved file only.
    virtual HtmlFragment savedHead() const { return {}; }
    void writeList(bool print);

    SpecialClickTreeView *tree() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    // Reloads the list after each change of the store, and on its first show.
    ReloadWhenShown *follower() const { return m_follower; }
    // The context menu as the current row makes it; built on first use.
    QMenu *contextMenu();

public slots:
    void popTheContextMenu(const QPoint &pos);
    void printMe();
    void textMe();

protected:
    // An entry of the context menu: no text makes a separator; an entry that
    // needs a row is enabled on a row with an ID, one that does not never.
    struct MenuEntry
    {
        QString text{};
        std::function<void()> act{};
        bool needsRow = true;
    };
    // A button right of the row's stretch.
    struct ButtonEntry
    {
        QString text{};
        std::function<void()> act{};
    };

    explicit KassenListView(QWidget *parent);

    // The ID of the current row; empty on a category row or with none.
    virtual QString currentId() const = 0;
    void setMenu(QList<MenuEntry> entries) { m_entries = std::move(entries); }
    // The row of buttons: print and save first when printable, then a stretch
    // and the buttons, each at least width wide.
    QBoxLayout *buttonRow(bool printable, const QList<ButtonEntry> &buttons, int width);
    void setFollower(ReloadWhenShown *follower) { m_follower = follower; }

    SpecialItemModel *m_model;
    SpecialClickTreeView *m_view;

private:
    QList<MenuEntry> m_entries;
    QMenu *m_menu = nullptr;
    ReloadWhenShown *m_follower = nullptr;
};
