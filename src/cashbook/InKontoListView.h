#pragma once

#include "KassenBuchungListView.h"

// The bookings by which goods leave the stock: sales, own consumption and the
// corrections that lower a stock, with their total split into own consumption
// and income.
class InKontoListView : public KassenBuchungListView
{
    Q_OBJECT

public:
    explicit InKontoListView(QWidget *parent = nullptr);

protected:
    void fill(const BookingPeriod &period, const QString &category, bool byRange) override;
    void runDialog(const QString &id) override;
    QString deleteQuestion(const QString &id) override;
    void deleteBooking(const QString &id) override;
    int cardKind() const override;
    QString showMissingTitle() const override;
    QString showMissingText() const override;
};
