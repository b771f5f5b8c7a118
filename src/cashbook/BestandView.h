#pragma once

#include "KassenPage.h"

class BestandListView;

// The stock page of the cash book.
class BestandView : public KassenPage
{
    Q_OBJECT

public:
    explicit BestandView(QWidget *parent = nullptr);

    void loadData();
    BestandListView *list() const { return m_list; }

private:
    BestandListView *m_list;
};
