#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QString>

class QAction;
class QCheckBox;
class QIcon;
class QMenu;
class QModelIndex;
class QStandardItem;
class QTextBrowser;
class QUrl;
class SpecialItemModel;
class SpecialTreeView;
struct StammListRow;

// Where one stock or foreign-bred animal occurs in the whole database: as
// parent, grandparent or great-grandparent in the pedigree links of all other
// animals, and as parent of litters with its mating entries. A listed entry is
// a jump target for the main window, which reads it after an accepted run.
class ContactDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column { LinkColumn, InfoColumn, NameColumn, SexColumn, ColourColumn, BornColumn, KeyColumn, ColumnCount };

    explicit ContactDialog(QWidget *parent = nullptr);

    QString animalKey() const { return m_key; }
    QString jumpTarget() const { return m_target; }
    // Lists the occurrences of an animal as if it had been chosen in the selection.
    void chooseAnimal(const QString &key);

    SpecialItemModel *model() const { return m_model; }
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
    // Stock animals by trimmed key, as one walk of the stock table reads them.
    using StockRows = QHash<QString, StammListRow>;
    void fillLists();
    void listNachkommen();
    void listEnkel(const Descendant &child, const StockRows &stock);
    void listUrenkel(const Descendant &grandchild, const StockRows &stock);
    // Appends the rows of the parent's children found in both pedigree tables.
    QList<Descendant> listChildren(const QString &parent, bool parentFemale, const QString &label,
                                   const StockRows &stock);
    void listWuerfe();
    void createActions();
    void showHeader();
    QList<QStandardItem *> rowItems(const QString &kind, const QIcon &kindIcon, const QString &info,
                                    const QString &key) const;

    bool m_pedigree = true;
    bool m_litters = false;
    QString m_key;
    bool m_female = false;
    QString m_target;
    QList<QPersistentModelIndex> m_litterRows;

    QCheckBox *m_pedigreeBox = nullptr;
    QCheckBox *m_littersBox = nullptr;
    QTextBrowser *m_card = nullptr;
    SpecialItemModel *m_model = nullptr;
    SpecialTreeView *m_view = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_gotoAction = nullptr;
    QAction *m_pedigreeAction = nullptr;
    QAction *m_openAll = nullptr;
    QAction *m_closeAll = nullptr;
};
