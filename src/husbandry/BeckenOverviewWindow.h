#pragma once

#include "CurrentAfterRefresh.h"
#include "HtmlFragment.h"

#include <QMainWindow>
#include <QModelIndex>

struct BECKEN_;
struct BECKENTIER_;
class ListDocument;
class QAction;
class QMenu;
class QStandardItem;
class SpecialItemModel;
class SpecialTreeView;

// The cage manager: every cage as a tree row with the animals living in it and
// the days left until the next cleaning. One window for the whole run.
class BeckenOverviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Column {
        ColBez, ColSize, ColName, ColSex, ColColour, ColBorn, ColCleaned, ColDays, ColNext, ColCycle, ColBid, ColTid,
        ColumnCount
    };

    static BeckenOverviewWindow &instance();

    bool wasOpened() const { return m_opened; }
    void showBecken(const QString &beckenId);
    void setCleaned(const QString &dayText);
    // The move of the selected animal row once the new cage is known.
    void moveSelectedTo(const QString &newBecken);

    // The cage sheets as HTML, built from the tree as it stands; the sheet of
    // the selected row's cage is empty without a selection.
    QString outputHtml() const;
    QString outputAllHtml() const;

    SpecialItemModel *model() const { return m_model; }
    SpecialTreeView *view() const { return m_view; }
    QAction *findAction(const QString &text) const;
    // The cage row whose hidden ID column holds the ID (compared without blanks).
    QStandardItem *findBeckenItem(const QString &beckenId) const;

signals:
    void gotoCommon(const QString &key);

public slots:
    void aSingleClick(const QModelIndex &index);
    void popTheContextMenu(const QPoint &point);
    void loadData();
    void addNew();
    void mod();
    void del();
    void expandView();
    void demandView();
    void gotoData();
    void gotoWurf();
    void todayCleaned();
    void dateCleaned();
    void doOutput();
    void doOutputAll();
    void otherBecken();
    void closeWindow();
    void openWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    BeckenOverviewWindow();
    void createActions();
    void createMenus();
    QList<QStandardItem *> beckenRow(const BECKEN_ &cage) const;
    QList<QStandardItem *> tierRow(const BECKENTIER_ &animal, bool young) const;
    void fillBeckenCells(const QList<QStandardItem *> &cells, const BECKEN_ &cage) const;
    void markUnoccupied(QStandardItem *cageItem) const;
    void updateOccupancy(QStandardItem *cageItem);
    void reloadKeepingView();
    // A cage sheet's frame with its heading, and the rows of a cage's occupants.
    ListDocument sheet(const QString &heading) const;
    HtmlFragment occupants(const QStandardItem *cageItem) const;
    void showOutput(const QString &html);
    QStandardItem *cageOf(const QModelIndex &index) const;

    bool m_opened = false;
    QPersistentModelIndex m_selected;
    QString m_selectedTier;
    QString m_selectedBecken;
    // The row a command leaves current: a cage by its key, an animal by its own.
    CurrentAfterRefresh m_nextCage{ColBid};
    CurrentAfterRefresh m_nextAnimal{ColTid};
    SpecialItemModel *m_model = nullptr;
    SpecialTreeView *m_view = nullptr;
    QMenu *m_contextMenu = nullptr;
    QAction *m_new = nullptr;
    QAction *m_mod = nullptr;
    QAction *m_del = nullptr;
    QAction *m_expand = nullptr;
    QAction *m_collapse = nullptr;
    QAction *m_output = nullptr;
    QAction *m_outputAll = nullptr;
    QAction *m_gotoData = nullptr;
    QAction *m_gotoWurf = nullptr;
    QAction *m_otherBecken = nullptr;
    QAction *m_today = nullptr;
    QAction *m_date = nullptr;
    QAction *m_close = nullptr;
};
