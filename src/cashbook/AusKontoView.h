#pragma once

#include "KassenPage.h"

class AusKontoListView;

// The page of the purchase and expense bookings.
class AusKontoView : public KassenPage
{
    Q_OBJECT

public:
    explicit AusKontoView(QWidget *parent = nullptr);

    void loadData();
    AusKontoListView *list() const { return m_list; }

private:
    AusKontoListView *m_list;
};
