#pragma once

#include "AuftragsTab.h"
#include "CurrentAfterRefresh.h"
#include "NachfrageResultModel.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <array>
#include <initializer_list>

class NachfrageMatch;
class QAction;
class QLabel;
class QMenu;
class QStandardItem;
class SpecialClickTreeView;
class SpecialItemModel;
struct AngebotRow;
struct NachfrageRow;

// "Anfragen", the requests tab of the order book: the buyers' requests above,
// and below the animals on offer that suit the current request (the search)
// or the animal reserved for a clicked request. From here a found animal is
// reserved for the requester or handed over to him. Both lists change only
// through their followers of the store: an action writes, and the request
// list is read again; the result list keeps the rows the last search or click
// made and shows each animal as the store now has it, dropping those no longer
// on offer. A reservation or payment changed past this tab (in another tab,
// or anywhere) empties it instead: the user searches again.
class NachfrageWidget : public AuftragsTab
{
    Q_OBJECT

public:
    enum RequestColumn { RStatus, RMade, RBuyer, RSex, RColour, RCode, RDeadline, RId, RequestColumnCount };
    enum ResultColumn { SStatus, SName, SSex, SColour, SCode, SBirth, SDays, SReservedFor, SKey, ResultColumnCount };
    // Beside the texts: the request's reserved animal, a result's status, its
    // plain names and codes, or the request a result is reserved for (Qt::UserRole);
    // the bold ranges of a highlighted cell.
    enum Role { ValueRole = Qt::UserRole, RangesRole };
    enum Action {
        SearchAction,
        NewAction,
        ModAction,
        DelAction,
        DelReserveAction,
        PaymentAction,
        HandOverAction,
        GoToAnimalAction,
        GoToBuyerAction,
        OutputAction,
        ReserveResultAction,
        GiveAwayResultAction,
        GoToResultAnimalAction,
        GoToResultBuyerAction,
        OutputResultAction,
        ActionCount
    };

    explicit NachfrageWidget(QWidget *parent = nullptr);
    ~NachfrageWidget() override;

    void load() override { reload(); }
    void selectAndOpenAnfrage(const QString &requestId) override;
    // The book offers to open a buyer only where the buyers tab exists.
    void setBuyersTab(bool present);

    SpecialItemModel *requestModel() const { return m_requests; }
    SpecialClickTreeView *requestView() const { return m_requestView; }
    NachfrageResultModel *resultModel() const { return m_results; }
    SpecialClickTreeView *resultView() const { return m_resultView; }
    QLabel *resultLabel() const { return m_resultLabel; }
    QMenu *requestMenu() const { return m_requestMenu; }
    QMenu *resultMenu() const { return m_resultMenu; }
    QAction *action(Action which) const { return m_actions[which]; }
    // The request the result list belongs to; empty before the first search or click.
    const QString &resultRequest() const { return m_resultRequest; }
    // Model rows; -1 when the list has none.
    int requestRowOf(const QString &requestId) const;
    int resultRowOf(const QString &key) const;

    // The printed list of the requests and of the search result.
    QString requestListHtml() const;
    QString searchListHtml() const;

    void markReservedResult(const QString &key);
    void clearResults();

public slots:
    void reload();
    void singleClick(const QModelIndex &index);
    void popTheContextMenu(const QPoint &position);
    void popTheSearchMenu(const QPoint &position);
    void doNeu();
    void doMod();
    void doDel();
    void doAnfResInclusive();
    void delReserve();
    void giveAway();
    void doTheAbnahme();
    void childLooker();
    void reserve();
    void goToJung();
    void goToSearchJung();
    void goToAb();
    void goToSearchAb();
    void doOutput();
    void doSearchOutput();

signals:
    void enterJungel(const QString &key);
    void showTheAbnehmer(const QString &buyerId, int number);

private:
    QWidget *buildButtons();
    void buildRequestList();
    void buildResultList();
    void createActions();
    QMenu *menuOf(std::initializer_list<Action> actions);
    void refreshFromStore();
    void refreshResultsFromStore();
    // A result row's animal, still on offer, whose reservation or payment was
    // changed by another than this tab.
    bool saleChangedPast(const QList<AngebotRow> &offered, const QHash<QString, qsizetype> &offeredAt,
                         const QStringList &ownChanges) const;
    void showRequests(const QList<NachfrageRow> &rows);
    void fillRequestRow(int modelRow, const NachfrageRow &row);

    // The current rows, and what they keep.
    int currentRequestRow() const;
    int currentResultRow() const;
    QString requestIdAt(int modelRow) const;
    QString requestStatusAt(int modelRow) const;
    QString resultKeyAt(int modelRow) const;

    // A result row for the animal, highlighted when a search found it (not for
    // the reserved animal shown by a click).
    static NachfrageResultModel::Result resultOf(const AngebotRow &row, bool highlighted, const QDate &today,
                                                 int readyAfter);
    // The row of the request's reserved animal as a click shows it.
    NachfrageResultModel::Result reservedResultOf(const AngebotRow &row, const QString &requestId) const;
    NachfrageResultModel *newResultModel();
    // The view shows the model from now on; the one before goes.
    void showResults(NachfrageResultModel *model);
    void showReservedAnimal(const QString &requestId, const QString &key);

    bool ask(const QString &title, const QString &text);
    // After a hand-over for the request: deleted, or kept open when the user keeps it.
    void settleRequestAfterHandOver(const QString &requestId, const QString &key);
    // The neighbour of the request's row when that row is the current one.
    QString neighbourIfCurrent(const QString &requestId) const;
    // The question before the animal is reserved anew; false when the user said no.
    bool mayReserve(int resultRow, bool &clearAppointment);

    SpecialItemModel *m_requests = nullptr;
    SpecialClickTreeView *m_requestView = nullptr;
    NachfrageResultModel *m_results = nullptr;
    SpecialClickTreeView *m_resultView = nullptr;
    QLabel *m_resultLabel = nullptr;
    QMenu *m_requestMenu = nullptr;
    QMenu *m_resultMenu = nullptr;
    std::array<QAction *, ActionCount> m_actions{};
    QList<NachfrageRow> m_shown; // what the request list was filled from, in the store's order
    QString m_resultRequest;
    QStringList m_ownSaleChanges; // animals whose reservation this tab changed since the results read the store
    CurrentAfterRefresh m_nextCurrent{RId};
    bool m_buyersTab = false;
};
