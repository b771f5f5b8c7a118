#pragma once

#include "AuftragsTab.h"

#include <QColor>
#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>

#include <array>
#include <utility>

class QAction;
class QComboBox;
class QMenu;
class QStandardItem;
class ReloadWhenShown;
class SpecialClickTreeView;
class SpecialItemModel;
struct AbgabeRow;

// "Abgaben", the order book's tab of the animals handed over, by year and
// month, with each hand-over's price and the count and sum of each month and
// of the year; "<keine Angabe>" shows the hand-overs without a date. It is
// built anew each time it is shown and whenever the store changes while it is
// shown: once each time, through its follower of the store.
class WegWidget : public AuftragsTab
{
    Q_OBJECT

public:
    enum Column {
        GroupColumn,
        NameColumn,
        BuyerColumn,
        PriceColumn,
        DateColumn,
        SexColumn,
        ColourColumn,
        BirthColumn,
        MotherColumn,
        FatherColumn,
        KeyColumn,
        ColumnCount
    };
    enum Role { ValueRole = Qt::UserRole }; // a buyer cell's buyer ID as stored
    enum Action { GoToTierAction, GoToAbAction, OutputAction, ActionCount };

    explicit WegWidget(QWidget *parent = nullptr);

    // The first show; every later one is the follower's, which a hidden tab
    // leaves stale.
    void load() override;

    SpecialItemModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }
    QComboBox *yearBox() const { return m_years; }
    QComboBox *monthBox() const { return m_months; }
    QMenu *contextMenu() const { return m_menu; }
    QAction *action(Action which) const { return m_actions[which]; }
    // The printed list of what the tree shows.
    QString listHtml() const;

public slots:
    void reload();
    void yearChanged(int index);
    void monthChanged(int index);
    void reloadYear(int year);
    void reloadYearMonth(int year, int month);
    void reloadUnknown();
    void popTheContextMenu(const QPoint &position);
    void goToTier();
    void goToAbnehmer();
    void outputList();

signals:
    void goToJungTier(const QString &key);
    void showTheAbnehmer(const QString &buyerId, int number);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildChoiceBar();
    void buildList();
    void createActions();
    static QList<QStandardItem *> topRow(const QString &text);
    // colours: the name cell's background and the other cells'.
    QList<QStandardItem *> monthRow(int month, const std::pair<QColor, QColor> &colours) const;
    QList<QStandardItem *> animalRow(const AbgabeRow &row) const;
    // Count and sum into the group's cells; the sum only when it is not 0 unless always.
    static void setTotals(const QList<QStandardItem *> &group, qint64 cents, bool sumAlways);
    // Puts the top row into the list, the groups given expanded.
    void showTree(const QList<QStandardItem *> &top, const QList<QStandardItem *> &expanded);
    bool isAnimalRow(const QModelIndex &index) const;

    QStringList m_monthNames;
    QComboBox *m_years = nullptr;
    QComboBox *m_months = nullptr;
    SpecialItemModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
    QMenu *m_menu = nullptr;
    std::array<QAction *, ActionCount> m_actions{};
    QPersistentModelIndex m_menuIndex;
    ReloadWhenShown *m_follow = nullptr;
};
