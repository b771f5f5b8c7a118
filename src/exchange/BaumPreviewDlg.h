#pragma once

#include "ELTERN_.h"
#include "IMPORTZEILE_.h"
#include "IMPORTZUECHTER_.h"
#include "ImportMatchIndex.h"

#include <QDialog>
#include <QHash>
#include <QModelIndex>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class SpecialItemModel;
class SpecialTreeView;

// "Zuordnung/Anlegen von Ahnentieren/Züchtern...": the ancestors of an imported
// pedigree, the mother's side above, the father's below, each matched against
// the folder when it is added. The user assigns ancestors and breeders to
// entries of the folder or leaves them to be created; "&Übernehmen" writes what
// is missing and the parents of every ancestor (PedigreeAssignSave), together
// with the parents of the new animal when one is set, as one change.
class BaumPreviewDlg : public QDialog
{
    Q_OBJECT
public:
    enum Column { Relation, Name, Breeder, Born, Died, GivenAway, Colour, Studbook, Awards, Path, Id, Hid, ColumnCount };
    // The role under which the relation and breeder cells name their state picture.
    static constexpr int StateRole = Qt::UserRole + 1;

    explicit BaumPreviewDlg(QWidget *parent);
    ~BaumPreviewDlg() override;

    void addMutterAhne(IMPORTZEILE_ ahne, IMPORTZUECHTER_ breeder);
    void addVaterAhne(IMPORTZEILE_ ahne, IMPORTZUECHTER_ breeder);
    // The animal the pedigree is imported for: both buttons that accept give it
    // the parents getEltern() names, in the change they make.
    void setNewAnimal(const QString &key) { m_newAnimal = key; }
    // The imported animal's own parents: the assignments of the rows "m" and "v".
    ELTERN_ getEltern() const;

    SpecialTreeView *motherList() const { return m_views[0]; }
    SpecialTreeView *fatherList() const { return m_views[1]; }
    SpecialItemModel *motherModel() const { return m_models[0]; }
    SpecialItemModel *fatherModel() const { return m_models[1]; }

public slots:
    void popTheContextMenu(const QPoint &at);
    void popTheContextMenu2(const QPoint &at);
    void doNewID();
    void doNewHID();
    void doSelectID();
    void doSelectHID();
    void doNewID2();
    void doNewHID2();
    void doSelectID2();
    void doSelectHID2();
    void ok_pressed();
    void ok_new_pressed();
    void none_pressed();

private:
    void createActions();
    SpecialTreeView *buildList(int side);
    QWidget *buildButtons();
    void addAhne(int side, const IMPORTZEILE_ &ahne, const IMPORTZUECHTER_ &breeder);
    void popMenu(int side);
    int menuRow(int side) const;
    void newId(int side);
    void newHid(int side);
    void selectId(int side);
    void selectHid(int side);
    void setState(int side, int row, int column, const QString &state);
    QString cell(int side, int row, int column) const;
    void setCell(int side, int row, int column, const QString &text);
    QString parentAt(int side, const QString &path) const;
    void report(const QStringList &kept, const QStringList &refused);

    SpecialTreeView *m_views[2] = {};
    SpecialItemModel *m_models[2] = {};
    QMenu *m_menus[2] = {};
    QAction *m_newId[2] = {};
    QAction *m_newHid[2] = {};
    QAction *m_selectId[2] = {};
    QAction *m_selectHid[2] = {};
    QModelIndex m_menuIndex[2];
    QHash<QString, IMPORTZEILE_> m_ahnenByPath;
    QHash<QString, IMPORTZUECHTER_> m_breederByPath;
    std::unique_ptr<ImportMatchIndex> m_index; // read from the folder when the first row is added
    QString m_newAnimal;
};
