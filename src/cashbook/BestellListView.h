#pragma once

#include "KassenColumns.h"
#include "KassenListView.h"
#include "POSTEN_.h"

// The articles to reorder: reordering on and the stock below the minimum,
// computed from the articles and their stock each time; printed or saved as
// an HTML list.
class BestellListView : public KassenListView
{
    Q_OBJECT

public:
    enum Column { Kategorie, Posten, Minusbestand, Haendler, Id, ColumnCount };

    explicit BestellListView(QWidget *parent = nullptr);

    void loadData() override;
    ListDocument document() const override;
    HtmlFragment savedHead() const override;

public slots:
    void modInput();
    void delInput();

protected:
    QString currentId() const override;

private:
    static KassenColumns<POSTEN_> columns();
};
