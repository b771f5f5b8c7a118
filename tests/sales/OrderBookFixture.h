#pragma once

#include "SaleFixture.h"

#include "AngebotWidget.h"

#include <QDate>

#include <memory>

// The sale fixture on 31 March 2025 with readiness at 30 days: a young of the
// litter born on 1 March is ready today, one born on 2 March a day too young.
class OrderBookTest : public SaleTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString addRequestFor(const QString &key);
    // Bella's daughter offered from the stock.
    QString addStockOnOffer(const QString &name, const QString &sex);

    static QString cell(const AngebotWidget &tab, const QString &key, int column, int role = Qt::DisplayRole);
    static int state(const AngebotWidget &tab, const QString &key);
    // The keys of the rows the filter shows, in the list's order.
    static QStringList shownKeys(const AngebotWidget &tab);
    // Opens the context menu on the animal's row and closes it again; false when the list has no such row.
    static bool openMenuOn(AngebotWidget &tab, const QString &key);
    static void clickFilter(AngebotWidget &tab, int kind);
    // How often the tab's follower of the store has read it; -1 without one.
    static int storeReads(const QWidget &tab);

    static const QDate Today;
};
