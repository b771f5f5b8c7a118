#pragma once

#include "KassenPage.h"

class BestellListView;

// The open-orders page of the cash book.
class BestellView : public KassenPage
{
    Q_OBJECT

public:
    explicit BestellView(QWidget *parent = nullptr);

    void loadData();
    BestellListView *list() const { return m_list; }

private:
    BestellListView *m_list;
};
