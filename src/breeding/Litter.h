#pragma once

#include "CurrentAfterRefresh.h"
#include "LitterMenuState.h"
#include "LitterYoungEntries.h"
#include "Result.h"

#include <QList>
#include <QModelIndex>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QAction;
class QMenu;
class QStandardItem;
class QToolButton;
class SpecialItemModel;
class SpecialTreeView;
struct WURF_;

// The row of the litter that a row of the litter tree belongs to: the index
// itself for a litter row, else its top-level ancestor.
QModelIndex topLevelIndex(const QModelIndex &index);

// The tree of the current stock animal's litters: one top-level row per litter,
// under it a partner row and a strength row holding one row per young. Every
// row carries a hidden code (litter, partner, or the young's YoungStatus), which
// decides the context menu. The tree only reads, except when it deletes a litter.
class Litter : public QWidget
{
    Q_OBJECT

public:
    enum Column {
        WurfColumn,
        NameColumn,
        SexColumn,
        ColourColumn,
        GenCodeColumn,
        HandOverColumn,
        BuyerColumn,
        LossColumn,
        CauseColumn,
        StudbookColumn,
        NumberColumn,
        StockIdColumn,
        RealIdColumn,
        CodeColumn,
        ColumnCount
    };

    explicit Litter(QWidget *parent = nullptr);

    void loadWuerfe(const QString &animalKey);
    // Reads the litters again for the page's follower of the store: the rows
    // open and current as the user left them, a deleted litter's neighbour current.
    void reloadWuerfe(const QString &animalKey);
    void clearWuerfe();
    // Appends the rows of a newly stored litter, expanded, and offers to link it
    // to a mating entry; a failed write of the entry or its link is answered
    // (the store has told it), the litter staying shown.
    Result<void> showNewLitter(const QString &litterId);
    void selectThisJungtier(const QString &litterId, const QString &number);

    bool isFemale() const { return m_isFemale; }
    SpecialTreeView *view() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *toolMenu() const { return m_toolMenu; }
    QMenu *statisticsMenu() const { return m_statMenu; }
    QModelIndex menuIndex() const { return m_menuIndex; }
    // Which entries applied to the row the context menu was last opened on.
    LitterMenuState menuState() const { return m_menuState; }
    QList<QToolButton *> toolButtons() const { return m_buttons; }
    // Every entry of the menus, in the context menu's order.
    QList<QAction *> menuActions() const;

public slots:
    void selectThisWurf(const QString &litterId, bool expand);
    void openAll();
    void closeAll();
    void aSingleClick(const QModelIndex &index);
    void popTheContextMenu(const QPoint &point);
    void delLitter();
    void doInput();
    void modInput(const QModelIndex &litterIndex, const QModelIndex &clickedIndex, int page = 0);
    void modInput();
    void gotoPhoto();
    void gotoWaage();
    void aDoubleClick(const QModelIndex &index);
    // The young's entries; each acts on menuIndex.
    void setManualNew() { m_young->setManualNew(); }
    void setAutoNew() { m_young->setAutoNew(); }
    void setAllAutoNew() { m_young->setAllAutoNew(); }
    void reserve() { m_young->reserve(); }
    void reservePlus() { m_young->reservePlus(); }
    void bezahlung() { m_young->bezahlung(); }
    void giveAway() { m_young->giveAway(); }
    void modGiveAway() { m_young->modGiveAway(); }
    void backOrdered() { m_young->backOrdered(); }
    void statMenuTriggered(QAction *action);
    void doTheStatistics(int kind); // 0 sex ratio, 1 litter sizes
    void inzKoeffizient();
    void gotoOtherParent();
    void openStammdata();
    void gotoAbnehmer();
    // A trial pairing of the menu row's young with a partner of the other sex.
    void testverpaarung();
    // The pedigree sheet of the menu row's young in its print preview.
    void printStammbaum();
    // The export manager for the menu row's young.
    void exportYoung();
    // The data sheets of the menu row's litter and of its young in the print preview,
    // and the young's certificate of descent.
    void printLitterSheet();
    void printYoungSheet();
    void abNachweis();
    // Asks the main window for the order book.
    void openAuftrag();

signals:
    void newFromBaby(const QString &youngKey);
    void goAbDlg(const QString &buyer, const QString &youngKey);
    void updateToolbarFromLitter(const QString &animalId, uint mode);
    void goToAuftrag();
    void setCurrentVerpaarungsEintrag(const QString &litterId);
    void openParent(const QString &animalKey, const QString &litterId);

private:
    void createActions();
    void createMenus();
    void createToolColumn(QWidget *column);
    QAction *makeAction(QMenu *menu, const QString &text, const char *iconName = nullptr);
    // An entry whose window is not part of the program yet: shown, never enabled.
    QAction *waiting(QAction *action);
    void enable(QAction *action, bool applies);
    void connectYoungActions();
    void enableSaleDialogs();
    // Opens the litter dialog on the current row's litter; tells the user when no row is current.
    bool openCurrent(int page, const QString &missing);

    // The rows of one litter: the cells of the litter row but column 0's sort
    // key and background, the partner row and the strength row with the young.
    // Returns the strength row's item.
    QStandardItem *fillLitter(const QList<QStandardItem *> &litterRow, const WURF_ &litter, const QString &litterId);
    QStandardItem *appendLitterRow(const WURF_ &litter, const QString &litterId, bool withSortKey);
    void writePartnerRow(QStandardItem *litterItem, int row, const WURF_ &litter);
    QString ageText(const WURF_ &litter) const;
    int lastLitterRow(const QString &litterId) const;
    // Opens the litters the user's last command made or changed, once the page has read the store.
    void openAfterRefresh();
    QString topLevelText(const QModelIndex &index, int column) const;
    // The key of the litter's partner (column 12 of its partner row); empty when there is none.
    QString partnerKeyOf(const QModelIndex &index) const;
    // The new litter's mating entry as the user chooses it: linked, made, or left to the entry dialog.
    Result<void> linkToMatingEntry(const WURF_ &litter, const QString &litterId);
    Result<void> addMatingEntry(const WURF_ &litter, const QString &litterId);

    bool m_isFemale = true;
    QString m_lossHeader;
    QPersistentModelIndex m_menuIndex;
    QPoint m_menuPoint; // where the context menu last opened, on the screen
    LitterMenuState m_menuState;
    LitterYoungEntries *m_young = nullptr;
    SpecialTreeView *m_view = nullptr;
    SpecialItemModel *m_model = nullptr;
    QList<QStandardItem *> m_litterItems;
    QList<QStandardItem *> m_strengthItems;
    CurrentAfterRefresh m_nextCurrent{RealIdColumn};
    QHash<QString, bool> m_openAfterRefresh; // litter key: with its strength row
    QList<QToolButton *> m_buttons;
    QSet<QAction *> m_waiting;

    QMenu *m_toolMenu = nullptr;
    QMenu *m_statMenu = nullptr;
    QMenu *m_contextMenu = nullptr;
    QMenu *m_takeMenu = nullptr;
    QMenu *m_saleMenu = nullptr;
    QMenu *m_outputMenu = nullptr;
    QMenu *m_pedigreeMenu = nullptr;

    QAction *m_newLitter = nullptr;
    QAction *m_editLitter = nullptr;
    QAction *m_delLitter = nullptr;
    QAction *m_photos = nullptr;
    QAction *m_weighings = nullptr;
    QAction *m_manualTake = nullptr;
    QAction *m_autoTake = nullptr;
    QAction *m_allTake = nullptr;
    QAction *m_reserve = nullptr;
    QAction *m_reservePlus = nullptr;
    QAction *m_unreserve = nullptr;
    QAction *m_giveAway = nullptr;
    QAction *m_paid = nullptr;
    QAction *m_editGiveAway = nullptr;
    QAction *m_takeBack = nullptr;
    QAction *m_inbreeding = nullptr;
    QAction *m_stammdata = nullptr;
    QAction *m_otherParent = nullptr;
    QAction *m_buyer = nullptr;
    QAction *m_testPairing = nullptr;
    QAction *m_litterSheet = nullptr;
    QAction *m_youngSheet = nullptr;
    QAction *m_descent = nullptr;
    QAction *m_printPedigree = nullptr;
    QAction *m_export = nullptr;
    QAction *m_ratio = nullptr;
    QAction *m_sizes = nullptr;
};
