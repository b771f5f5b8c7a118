#pragma once

#include "AngebotRow.h"
#include "AuftragsTab.h"
#include "CurrentAfterRefresh.h"

#include <QHash>
#include <QPersistentModelIndex>

#include <array>

class QAction;
class QMenu;
class QStandardItem;
class SpecialClickTreeView;
class SpecialItemModel;
struct ReservationTiming;

// "Reservierungen", the order book's tab of the reserved animals, grouped by
// time: with an appointment, overdue, ready and still too young. Its context
// menu edits or removes a reservation, hands the animal over and jumps to the
// animal, its buyer or its request. Filled when first shown; from then on its
// rows change only through its follower of the store, after its own actions
// too: an action writes, the follower reads the rows again.
class ResWidget : public AuftragsTab
{
    Q_OBJECT

public:
    enum Column {
        WhenColumn,
        PaymentColumn,
        NameColumn,
        DaysColumn,
        BirthColumn,
        BuyerColumn,
        SexColumn,
        ColourColumn,
        KeyColumn,
        ColumnCount
    };
    // A group row keeps its code, a buyer cell the buyer's ID; the request an animal serves.
    enum Role { ValueRole = Qt::UserRole, RequestRole };
    enum Action { ModAction, RemoveAction, GiveAwayAction, GoToTierAction, GoToAbAction, GoAnfAction, OutputAction,
                  ActionCount };

    explicit ResWidget(QWidget *parent = nullptr);

    void load() override { loadReservierungen(); }

    void loadReservierungen();

    SpecialItemModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }
    QMenu *contextMenu() const { return m_menu; }
    QAction *action(Action which) const { return m_actions[which]; }
    // The group row of the code; nullptr when absent.
    QStandardItem *findGroup(int code) const;
    // The reservation row of the animal; an invalid index when the tree has none.
    QModelIndex indexOf(const QString &key, int column = NameColumn) const;
    // The printed list of what the tree shows.
    QString listHtml() const;

public slots:
    void popTheContextMenu(const QPoint &point);
    void doMod();
    void doRemove();
    void giveAway();
    void goToAb();
    void goToTier();
    void goAnf();
    void outputList();

signals:
    void openTier(const QString &key);
    void openAnf(const QString &requestId);
    void showTheAbnehmer(const QString &buyerId, int number);

private:
    void buildList();
    void createActions();
    void fill(const QList<AngebotRow> &rows);
    void refreshFromStore();
    QList<QStandardItem *> rowOf(const AngebotRow &row, const ReservationTiming &timing) const;
    QString menuKey() const;
    QString menuCell(int column, int role = Qt::DisplayRole) const;

    SpecialItemModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
    QMenu *m_menu = nullptr;
    std::array<QAction *, ActionCount> m_actions{};
    QPersistentModelIndex m_menuIndex;
    CurrentAfterRefresh m_nextCurrent{KeyColumn};
    QHash<QString, AngebotRow> m_rows; // what each shown row was built from, by key
};
