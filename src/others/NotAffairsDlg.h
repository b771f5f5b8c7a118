#pragma once

#include "CurrentAfterRefresh.h"

#include <QDialog>
#include <QSize>

class ObjectDataStore;
class QMenu;
class QModelIndex;
class QPoint;
class QStandardItem;
class QTextBrowser;
class QUrl;
class SpecialClickTreeView;
class SpecialItemModel;

// The manager of the guest and emergency animals: their list, the chosen
// animal's data with links to owner and buyer, entry, change and deletion
// through the entry dialog, and a printable data sheet. The list and the pane
// follow the store: the commands only write.
class NotAffairsDlg : public QDialog
{
    Q_OBJECT
public:
    enum Column { Name, Intake, Leave, Colour, Key };

    explicit NotAffairsDlg(QWidget *parent);

    const QString &exitCode() const { return m_exitCode; }
    SpecialItemModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }
    QTextBrowser *pane() const { return m_pane; }

    // The title of the kind: "Notfalltier", "Urlaubs-/Gasttier" or "Meerschweinchen".
    static QString kindTitle(int kind);
    // The picture's shown size: its longer side becomes side pixels.
    static QSize shownSize(QSize picture, int side);
    // The pane's HTML (side 300) or the data sheet's (side 500); values escaped.
    static QString paneHtml(const QString &key);
    static QString sheetHtml(const QString &key);

public slots:
    void ok_pressed();
    void newEntry();
    void modEntry();
    void delEntry();
    void popTheContextMenu(const QPoint &point);
    void singleClick(const QModelIndex &index);
    void doubleClick(const QModelIndex &index);
    void openLink(const QUrl &link);
    void doOutput();
    void doPflegevertrag();

private:
    void fillList();
    void reload();
    QList<QStandardItem *> rowItems(const QString &key) const;
    QString currentKey() const;
    bool reportNoEntry();

    ObjectDataStore &m_store;
    QString m_exitCode;
    bool m_sorted = false; // by a click on a column's header
    CurrentAfterRefresh m_nextCurrent{Key};
    SpecialItemModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
    QTextBrowser *m_pane = nullptr;
    QMenu *m_menu = nullptr;
};
