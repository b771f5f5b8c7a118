#pragma once

#include "KassenPage.h"

class PostenListView;

// The article page of the cash book.
class PostenView : public KassenPage
{
    Q_OBJECT

public:
    explicit PostenView(QWidget *parent = nullptr);

    void loadData();
    PostenListView *list() const { return m_list; }

private:
    PostenListView *m_list;
};
