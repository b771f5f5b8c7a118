#pragma once

#include <QDialog>
#include <QModelIndex>

struct RUECKNAHME_;
class QMenu;
class QStandardItem;
class SpecialItemModel;
class SpecialTreeView;

// "Rückkauf/Rücknahme...": every hand-over of one animal that was undone,
// with the take-back under it. Entries can be edited and deleted.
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
    void addEntry(const RUECKNAHME_ &takeBack);
    void showReturn(int row, const RUECKNAHME_ &takeBack, bool wholeRemark);
    int topRowOfCurrent() const;
    QString takeBackIdOfCurrent() const;

    SpecialItemModel *m_model = nullptr;
    SpecialTreeView *m_view = nullptr;
    QMenu *m_menu = nullptr;
    QPersistentModelIndex m_current;
};
