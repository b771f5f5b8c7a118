#pragma once

#include "AuftragsTab.h"

#include <QPersistentModelIndex>

#include <array>

class QAction;
class QButtonGroup;
class QMenu;
class QStackedWidget;
class QStandardItem;
class QTextBrowser;
class QUrl;
class SpecialClickTreeView;
class SpecialItemModel;
class VerticalButton;
struct AbgabeRow;
struct AngebotRow;

// "Abnehmer", the order book's buyers tab: every buyer with the number of
// hand-overs, reservations and requests under a row of their totals, and
// below, for the marked buyer, the address, the animals handed over, the
// animals reserved or the requests. Four side buttons choose the view; the
// turned label beside it names the view and steps on to the next one.
class AAWidget : public AuftragsTab
{
    Q_OBJECT

public:
    enum View { AddressView, HandOverView, ReservationView, RequestView, ViewCount };
    enum BuyerColumn { BName, BHandOvers, BReservations, BRequests, BId, BuyerColumnCount };
    enum AnimalColumn {
        AState,
        AName,
        ASex,
        AColour,
        ACode,
        ADays,
        ABuyer,
        ADate,
        ABirth,
        AStudbook,
        AMother,
        AFather,
        AKey,
        AnimalColumnCount
    };
    enum RequestColumn { RStatus, RMade, RBuyer, RSex, RColour, RCode, RDeadline, RId, RequestColumnCount };
    enum Role { ValueRole = Qt::UserRole };
    enum Action {
        ModAbnehmerAction,
        HandOversAction,
        ReservationsAction,
        RequestsAction,
        OutputAction,
        GoAnfseAction,
        GoTierAction,
        OutputSearchAction,
        ActionCount
    };
    // What the animal list shows, as the filling that built it left it.
    enum AnimalList { NoAnimals, HandOverAnimals, ReservedAnimals };

    explicit AAWidget(QWidget *parent = nullptr);

    void load() override { reload(); }
    void selectAbnehmer(const QString &buyerId, int number) override;
    // The list read again; the marked buyer stays marked and its view is shown anew.
    void reloadAndShow();

    SpecialItemModel *buyerModel() const { return m_buyers; }
    SpecialClickTreeView *buyerView() const { return m_buyerView; }
    SpecialItemModel *animalModel() const { return m_animals; }
    SpecialClickTreeView *animalView() const { return m_animalView; }
    SpecialItemModel *requestModel() const { return m_requests; }
    SpecialClickTreeView *requestView() const { return m_requestView; }
    QTextBrowser *addressBrowser() const { return m_address; }
    QStackedWidget *pane() const { return m_pane; }
    VerticalButton *viewLabel() const { return m_label; }
    QButtonGroup *sideButtons() const { return m_sideButtons; }
    QAction *action(Action which) const { return m_actions[which]; }
    QMenu *buyerMenu() const { return m_buyerMenu; }
    AnimalList animalList() const { return m_animalList; }
    // The buyer row of the ID (simplified); an invalid index when none.
    QModelIndex buyerIndex(const QString &buyerId) const;
    // The printed lists.
    QString buyerListHtml() const;
    QString animalListHtml() const;

public slots:
    void reload();
    void singleClick(const QModelIndex &index);
    void nextAnzeige();
    void doAdress();
    void doAtier();
    void doReserve();
    void doAnfse();
    void doModAbnehmer();
    void goAnfse();
    void goTier();
    void outputList();
    void outputSearch();
    void popTheContextMenu(const QPoint &position);
    void popTheAnfContextMenu(const QPoint &position);
    void popTheSearchContextMenu(const QPoint &position);
    void openLink(const QUrl &url);

signals:
    void openTier(const QString &key);
    void openAnfse(const QString &requestId);

private:
    QWidget *buildSideFrame();
    void buildBuyerList();
    void buildAnimalList();
    void buildRequestList();
    void createActions();
    // The steps every view begins with; false when no buyer row is marked.
    bool beginView(View view);
    QString markedBuyerId() const;
    QString addressHtml(const QString &designation) const;
    void appendHandOver(const AbgabeRow &row);
    void appendReservation(const AngebotRow &row);
    QList<QStandardItem *> animalCells(const AngebotRow &animal) const;
    void runView(int view);
    void currentBuyerChanged(const QModelIndex &current, const QModelIndex &previous);

    SpecialItemModel *m_buyers = nullptr;
    SpecialClickTreeView *m_buyerView = nullptr;
    SpecialItemModel *m_animals = nullptr;
    SpecialClickTreeView *m_animalView = nullptr;
    SpecialItemModel *m_requests = nullptr;
    SpecialClickTreeView *m_requestView = nullptr;
    QTextBrowser *m_address = nullptr;
    QStackedWidget *m_pane = nullptr;
    VerticalButton *m_label = nullptr;
    QButtonGroup *m_sideButtons = nullptr;
    QMenu *m_buyerMenu = nullptr;
    QMenu *m_requestMenu = nullptr;
    QMenu *m_animalMenu = nullptr;
    std::array<QAction *, ActionCount> m_actions{};
    QPersistentModelIndex m_current;
    AnimalList m_animalList = NoAnimals;
    // While the list is refilled or a caller marks a row itself, a change of
    // the current row shows nothing.
    bool m_quiet = false;
};
