#pragma once

#include "CurrentAfterRefresh.h"

#include <QDialog>
#include <QModelIndex>
#include <QSet>

struct RUECKNAHME_;
class ObjectDataStore;
class QMenu;
class QStandardItem;
class SpecialItemModel;
class SpecialTreeView;

// "Rückkauf/Rücknahme...": every hand-over of one animal that was undone,
// with the take-back under it. Entries can be edited and deleted; the list
// follows the store, the commands only write.
class BackDirectDlg : public QDialog
{
    Q_OBJECT
public:
    enum Column { Kind, Date, Price, BuyerOrRemark, Id, ColumnCount };

    BackDirectDlg(QWidget *parent, const QString &animal);

    SpecialItemModel *model() const { return m_model; }
    SpecialTreeView *view() const { return m_view; }

public slots:
    void ok_pressed();
    void popTheContextMenu(const QPoint &position);
    void modEntry();
    void delEntry();
    void doAbnehmer();

private:
    void fillList();
    void reload();
    void addEntry(const RUECKNAHME_ &takeBack);
    void showReturn(int row, const RUECKNAHME_ &takeBack);
    QModelIndex topOfCurrent() const;
    QString takeBackIdOfCurrent() const;

    ObjectDataStore &m_store;
    QString m_animal;
    SpecialItemModel *m_model = nullptr;
    SpecialTreeView *m_view = nullptr;
    QMenu *m_menu = nullptr;
    QPersistentModelIndex m_current;
    QSet<QString> m_editedHere; // take-backs whose remarks show whole
    CurrentAfterRefresh m_nextCurrent{Id};
};
