#pragma once

#include "AngebotEntry.h"
#include "AngebotFilter.h"
#include "AngebotListModel.h"
#include "AngebotRow.h"
#include "AuftragsTab.h"
#include "CurrentAfterRefresh.h"

#include <QDate>
#include <QHash>
#include <QModelIndex>

class QAction;
class QMenu;
class QStandardItem;
class QTreeView;
class SpecialClickTreeView;
class SpecialItemModel;

// "Abgabetiere", the first tab of the order book: every animal on offer with
// its readiness, reservation and payment, and beside it a tree of filters with
// their counts. Its context menu reserves, takes payments, hands over and jumps
// to the animal, its parents, its buyer or its request. Its rows change only
// through its follower of the store: an action writes, the follower reads the
// rows again, and the book is told for the search results of the requests
// tab. The counts always match the rows.
class AngebotWidget : public AuftragsTab
{
    Q_OBJECT

public:
    enum Column {
        StateColumn,
        NameColumn,
        SexColumn,
        ColourColumn,
        CodeColumn,
        DaysColumn,
        BuyerColumn,
        AppointmentColumn,
        BirthColumn,
        StudbookColumn,
        MotherColumn,
        FatherColumn,
        KeyColumn,
        ColumnCount
    };
    // The values a row keeps beside its texts (Qt::UserRole), as the columns say.
    enum Role { ValueRole = Qt::UserRole, RequestRole };
    enum Action {
        ReserveAction,
        ReserveInclusiveAction,
        ReserveModAction,
        ReserveDelAction,
        PaymentAction,
        BackOrderAction,
        GiveAwayAction,
        GoToTierAction,
        GoToAbAction,
        GoToMamAction,
        GoToPapAction,
        GoAnfAction,
        OutputAction,
        ActionCount
    };

    explicit AngebotWidget(QWidget *parent = nullptr);

    void loadTiere();
    void recount();

    void load() override;

    // The book offers the jumps to a request or a buyer only where their tab exists.
    void setJumpTargets(bool requests, bool buyers);

    AngebotListModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }
    SpecialItemModel *filterModel() const { return m_filterModel; }
    QTreeView *filterView() const { return m_filterView; }
    QMenu *contextMenu() const { return m_menu; }
    QAction *action(Action which) const { return m_actions[which]; }
    // The filter tree's count of a kind (AngebotFilter), as shown.
    int shownCount(int kind) const;
    // The model row of the animal; -1 when the list has none.
    int rowOf(const QString &key) const;

public slots:
    void reload();
    void aSingleClick(const QModelIndex &index);
    void popTheContextMenu(const QPoint &position);
    void reserve();
    void reserveInclusive();
    void reserveMod();
    void reserveDel();
    void doTheBezahlstatus();
    void showBackOrder();
    void giveAway();
    void goToTier();
    void goToAb();
    void goToMam();
    void goToPap();
    void goAnf();
    void outputList();

signals:
    void enterJungel(const QString &key);
    void openAnfrage(const QString &requestId);
    void showTheAbnehmer(const QString &buyerId, int number);

private:
    using Line = AngebotListModel::Line;

    void buildFilterTree();
    void buildList();
    void createActions();
    void followStore();
    // Reads the rows again and shows them when they changed, keeping the filter and the current row.
    void refreshFromStore();
    void showRows(QList<AngebotRow> rows);
    Line lineOf(AngebotRow row) const;
    void applyFilter(int modelRow);
    void applyFilter();
    QString keyAt(int modelRow) const;

    // The row under the context menu.
    QString menuKey() const;
    const Line *menuLine() const;
    bool menuRowReserved() const;
    // The questions before a row is reserved again; false when the user said no.
    bool mayReserve(const Line &line, bool &blankBuyer);
    bool ask(const QString &title, const QString &text);
    void runPayment(const QString &key, bool withReservation, const QString &freedRequest = QString());

    SpecialItemModel *m_filterModel = nullptr;
    QTreeView *m_filterView = nullptr;
    AngebotListModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
    QMenu *m_menu = nullptr;
    std::array<QAction *, ActionCount> m_actions{};
    QPersistentModelIndex m_menuIndex;
    CurrentAfterRefresh m_nextCurrent{KeyColumn};
    AngebotFilter::Counts m_counts{};
    int m_filterKind = AngebotFilter::kindOf(AngebotFilter::All);
    QDate m_today;
    int m_readyAfter = 30;
    bool m_requestsTab = false;
    bool m_buyersTab = false;
};
