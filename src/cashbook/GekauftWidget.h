#pragma once

#include "KassenTierListe.h"

// The animals bought in a period: purchases from an origin, own-bred ones
// excepted, and animals taken back from a buyer, with the sum paid.
class GekauftWidget : public KassenTierListe
{
    Q_OBJECT

public:
    explicit GekauftWidget(QWidget *parent = nullptr);

protected:
    QList<Row> rows(const BookingPeriod &period) override;
};
