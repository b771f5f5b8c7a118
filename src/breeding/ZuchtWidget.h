#pragma once

#include "CurrentAfterRefresh.h"

#include "CurrentAfterRefresh.h"

#include <QModelIndex>
#include <QPoint>
#include <QWidget>

class QAction;
class QMenu;
class QToolButton;
class SpecialItemModel;
class SpecialTreeView;
struct MatingRow;

// The mating entries of the current stock animal: one row per pairing with a
// partner, its dates, the linked litter, the theoretical litter date and the
// real gestation. Entries are made, edited and deleted through the mating entry
// dialog; the list shows them once the page's follower of the store has read
// it again. The list also opens the breeding-date calculator and draws the
// gestation statistics.
class ZuchtWidget : public QWidget
{
    Q_OBJECT

public:
    enum Column {
        WurfColumn,
        PartnerColumn,
        PartnerIdColumn,
        TogetherColumn,
        MatedColumn,
        TheoreticalColumn,
        GestationColumn,
        SizeColumn,
        SeparatedColumn,
        RemarkColumn,
        IdColumn,
        LitterIdColumn,
        ColumnCount
    };
    // The litter date of a row, kept on its column 0 item.
    static constexpr int LitterDateRole = Qt::UserRole + 1;

    explicit ZuchtWidget(QWidget *parent = nullptr);

    void loadZuchtpaare(const QString &animalKey);
    // Reads the entries again for the page's follower of the store: the current
    // row stays, a deleted entry's neighbour becomes current.
    void reloadZuchtpaare(const QString &animalKey);
    void clearZuchtpaare();

    bool isFemale() const { return m_isFemale; }
    SpecialTreeView *view() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *toolMenu() const { return m_toolMenu; }
    QList<QToolButton *> toolButtons() const { return m_buttons; }
    // The entries of the context menu in its order, without separators.
    QList<QAction *> menuActions() const;
    // The chart text of the gestation statistics, empty when there is nothing to draw.
    QString statisticsText() const;

public slots:
    void selectThisVerpaarung(const QString &litterId);
    void aSingleClick(const QModelIndex &index);
    void popTheContextMenu(const QPoint &point);
    void newZuchtpaar();
    void modZuchtpaar();
    void delZuchtpaar();
    void goToWurf();
    void goToPartner();
    void goToPartnerPlus();
    void calcTermine();
    void calcFreeTermine();
    void popTheStatistics();

signals:
    void setCurrentWurfEintrag(const QString &litterId, bool show);
    void enterExLover(const QString &partnerKey, const QString &litterId);

private:
    void createActions();
    void createToolColumn(QWidget *column);
    void appendRow(const MatingRow &entry);
    QString currentText(int column) const;
    void enableMenu();
    void openPartner(bool withLitter);

    QPoint m_menuPoint; // where the context menu last opened: the popups appear there

    bool m_isFemale = true;
    CurrentAfterRefresh m_nextCurrent{IdColumn};
    SpecialTreeView *m_view = nullptr;
    SpecialItemModel *m_model = nullptr;
    QList<QToolButton *> m_buttons;
    QMenu *m_toolMenu = nullptr;
    QMenu *m_contextMenu = nullptr;

    QAction *m_new = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_dates = nullptr;
    QAction *m_statistics = nullptr;
    QAction *m_showLitter = nullptr;
    QAction *m_partner = nullptr;
    QAction *m_partnerPlus = nullptr;
};
