#pragma once

#include "ContactRows.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QString>

#include <vector>

class QAction;
class QCheckBox;
class QMenu;
class QModelIndex;
class QSortFilterProxyModel;
class QTextBrowser;
class QUrl;
class SpecialTreeView;

// Where one stock or foreign-bred animal occurs in the whole database: as
// parent, grandparent or great-grandparent in the pedigree links of all other
// animals, and as parent of litters with its mating entries. A listed entry is
// a jump target for the main window, which reads it after an accepted run.
class ContactDialog : public QDialog
{
    Q_OBJECT
public:
    using Column = ContactRows::Column;
    using enum ContactRows::Column;

    explicit ContactDialog(QWidget *parent = nullptr);

    QString animalKey() const { return m_key; }
    QString jumpTarget() const { return m_target; }
    // Lists the occurrences of an animal as if it had been chosen in the selection.
    void chooseAnimal(const QString &key);

    // The rows as listed; the view shows them through a sorting proxy.
    ContactRows *model() const { return m_model; }
    SpecialTreeView *view() const { return m_view; }
    QTextBrowser *headerCard() const { return m_card; }
    QCheckBox *pedigreeBox() const { return m_pedigreeBox; }
    QCheckBox *littersBox() const { return m_littersBox; }
    QMenu *contextMenu() const { return m_menu; }
    QAction *pedigreeAction() const { return m_pedigreeAction; }
    QAction *openAllAction() const { return m_openAll; }
    QAction *closeAllAction() const { return m_closeAll; }

signals:
    // Windows of other subsystems the lookup opens; the main window runs them.
    void foreignAnimalRequested(const QString &key, int mode);
    void pedigreeRequested(const QString &key);
    void originRequested(const QString &designation);

public slots:
    void selectTheAnimal();
    void infos();
    void openLink(const QUrl &url);
    void popTheContextMenu(const QPoint &pos);
    void aSingleClick(const QModelIndex &index);
    void allAuf();
    void allZu();
    void pedigree();
    void doWurfs();
    void doStamms();
    void ok_pressed();

private:
    struct Descendant
    {
        QString key;
        bool female;
    };
    // Stock animals by trimmed key, views of the rows one walk of the stock table read.
    using StockRows = QHash<QStringView, const StammListRow *>;
    // What a walk down the generations reads from and appends to.
    struct Walk
    {
        const StockRows &stock;
        std::vector<ContactRows::Row> &rows;
    };
    void fillLists();
    void listNachkommen(const QList<StammListRow> &animals, std::vector<ContactRows::Row> &rows);
    // Appends the rows of the parent's children found in both pedigree tables.
    QList<Descendant> listChildren(const QString &parent, bool parentFemale, const QString &label, const Walk &walk);
    void listWuerfe(std::vector<ContactRows::Row> &rows);
    void createActions();
    void showHeader();

    bool m_pedigree = true;
    bool m_litters = false;
    QString m_key;
    bool m_female = false;
    QString m_target;
    QList<QPersistentModelIndex> m_litterRows;

    QCheckBox *m_pedigreeBox = nullptr;
    QCheckBox *m_littersBox = nullptr;
    QTextBrowser *m_card = nullptr;
    ContactRows *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    SpecialTreeView *m_view = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_gotoAction = nullptr;
    QAction *m_pedigreeAction = nullptr;
    QAction *m_openAll = nullptr;
    QAction *m_closeAll = nullptr;
};
