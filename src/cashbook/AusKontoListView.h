#pragma once

#include "KassenBuchungListView.h"

struct AUSGABE_;

// The purchase and expense bookings of a period with their total. Deleting a
// purchase takes its goods out of the stock again.
class AusKontoListView : public KassenBuchungListView
{
    Q_OBJECT

public:
    explicit AusKontoListView(QWidget *parent = nullptr);

protected:
    void fill(const BookingPeriod &period, const QString &category, bool byRange) override;
    void runDialog(const QString &id) override;
    void deleteBooking(const QString &id) override;
    int cardKind() const override;
    QString showMissingTitle() const override;
    QString showMissingText() const override;

private:
    // The own-consumption booking written beside a purchase used up at once; empty when none.
};
