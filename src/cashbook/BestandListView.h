#pragma once

#include "BESTAND_.h"
#include "KassenColumns.h"
#include "KassenListView.h"
#include "POSTEN_.h"

class KassenKategorieTree;

// The stock of every article by category: quantity, value, value per unit,
// whether to reorder and the minimum; printed or saved as an HTML list.
class BestandListView : public KassenListView
{
    Q_OBJECT

public:
    enum Column { Kategorie, Posten, Bestand, Wert, VerWert, Bestellen, Mindestmenge, Id, ColumnCount };

    explicit BestandListView(QWidget *parent = nullptr);
    ~BestandListView() override;

    void loadData() override;
    ListDocument document() const override;

public slots:
    void modInput();
    void anzeigen();

protected:
    QString currentId() const override;

private:
    // An article with its stock row.
    struct StockRow
    {
        POSTEN_ article;
        BESTAND_ stock;
    };
    static KassenColumns<StockRow> columns();

    KassenKategorieTree *m_tree;
};
