#pragma once

#include "KassenPage.h"

class InKontoListView;

// The page of the bookings by which goods leave the stock.
class InKontoView : public KassenPage
{
    Q_OBJECT

public:
    explicit InKontoView(QWidget *parent = nullptr);

    void loadData();
    InKontoListView *list() const { return m_list; }

private:
    InKontoListView *m_list;
};
