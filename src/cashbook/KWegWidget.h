#pragma once

#include "KassenTierListe.h"

// The animals given away in a period: young handed over from a litter and
// sold stock animals, with the sum received.
class KWegWidget : public KassenTierListe
{
    Q_OBJECT

public:
    explicit KWegWidget(QWidget *parent = nullptr);

protected:
    QList<Row> rows(const BookingPeriod &period) override;
};
