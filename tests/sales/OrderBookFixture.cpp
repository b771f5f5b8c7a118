/*
 * Gives the order-book tests a fixed clock and helpers that add data to the store and read an
 * AngebotWidget the way a user sees it. SetUp brings up the base sale fixture first. It then pins
 * the clock to Today and writes 30 into the ModAb setting, so every age the tabs compute comes
 * from the same day. TearDown restores the real clock before the base fixture tears down. The
 * helpers that add data write through store() and return the key the store hands back. The helpers
 * that read data find a row by its key and report a placeholder, false or -1 when there is nothing
 * to find, instead of failing.
 */
#include "OrderBookFixture.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "Clock.h"
#include "NACHFRAGE_.h"
#include "ProgramSettings.h"
#include "ReloadWhenShown.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"

#include <QMenu>
#include <QTreeView>

// The day is static, so tests can derive birth and appointment dates as offsets from the same day
// the clock is pinned to.
const QDate OrderBookTest::Today(2025, 3, 31);

void OrderBookTest::SetUp()
{
    SaleTest::SetUp();
    Clock::setToday(Today);
    ProgramSettings::instance().writeInt(SettingId::ModAb, 30);
}

void OrderBookTest::TearDown()
{
    // Teardown runs in the reverse order of SetUp, so no later test inherits the pinned day.
    Clock::reset();
    SaleTest::TearDown();
}

QString OrderBookTest::addRequestFor(const QString &key)
{
    NACHFRAGE_ request;
    request.buyer = m_meier;
    // The request's status holds the animal's key. The reservation tests later look this link up
    // again through getNachfrageIdByStatus.
    request.status = key;
    // simplified() removes surrounding and repeated whitespace from the returned key, so it
    // compares equal to the key texts the tabs show.
    return store().sales().addNachfrage(request).simplified();
}

QString OrderBookTest::addStockOnOffer(const QString &name, const QString &sex)
{
    // The sire and colour arguments are fixed; only the name and sex vary between callers.
    const QString id = m_builder->addStammtier(name, sex, QStringLiteral("Rex"), QStringLiteral("rot")).simplified();
    store().stock().setStammField(id, QStringLiteral("5"), 9);
    return id;
}

QString OrderBookTest::cell(const AngebotWidget &tab, const QString &key, int column, int role)
{
    const int row = tab.rowOf(key);
    // A missing row yields the readable "<no row>" instead of touching an invalid index, so a
    // failing EXPECT_EQ prints something meaningful.
    return row < 0 ? QStringLiteral("<no row>") : tab.model()->index(row, column).data(role).toString();
}

int OrderBookTest::state(const AngebotWidget &tab, const QString &key)
{
    // The state is the int stored under ValueRole in StateColumn. For a missing row, toInt turns
    // the placeholder text into 0.
    return cell(tab, key, AngebotWidget::StateColumn, AngebotWidget::ValueRole).toInt();
}

QStringList OrderBookTest::shownKeys(const AngebotWidget &tab)
{
    QStringList keys;
    // Only top-level rows are walked, with the root as parent, so this assumes a flat list. Hidden
    // rows are those the active filter left out.
    for (int row = 0; row < tab.model()->rowCount(); ++row) {
        if (!tab.view()->isRowHidden(row, QModelIndex()))
            keys.append(tab.model()->index(row, AngebotWidget::KeyColumn).data().toString());
    }
    return keys;
}

bool OrderBookTest::openMenuOn(AngebotWidget &tab, const QString &key)
{
    const int row = tab.rowOf(key);
    if (row < 0)
        return false;
    // The row is made current before the menu pops up, because the tests then read the menu's
    // actions as they stand for this row.
    tab.view()->setCurrentIndex(tab.model()->index(row, AngebotWidget::NameColumn));
    tab.popTheContextMenu(QPoint(1, 1));
    // Hiding the menu straight away keeps it from lingering over later steps. Its actions keep the
    // enabled state that popping up gave them.
    tab.contextMenu()->hide();
    return true;
}

void OrderBookTest::clickFilter(AngebotWidget &tab, int kind)
{
    const QAbstractItemModel &filters = *tab.filterModel();
    // The filter model is a two-level tree. Each group row is checked before its children, and the
    // first match wins: a group whose ValueRole equals kind is clicked even if one of its children
    // carries the same value.
    for (int group = 0; group < filters.rowCount(); ++group) {
        const QModelIndex top = filters.index(group, 0);
        if (top.data(AngebotWidget::ValueRole).toInt() == kind)
            return tab.aSingleClick(top);
        for (int child = 0; child < filters.rowCount(top); ++child) {
            const QModelIndex index = filters.index(child, 0, top);
            if (index.data(AngebotWidget::ValueRole).toInt() == kind)
                return tab.aSingleClick(index);
        }
    }
    // Reaching this line means no row at either level held the kind. ADD_FAILURE marks the test
    // failed but lets it go on.
    ADD_FAILURE() << "no filter of kind " << kind;
}

int OrderBookTest::storeReads(const QWidget &tab)
{
    // Only direct children are searched, and the count of the first ReloadWhenShown found is
    // returned.
    for (const QObject *child : tab.children())
        if (const auto *follow = dynamic_cast<const ReloadWhenShown *>(child))
            return follow->reloadCount();
    return -1;
}
