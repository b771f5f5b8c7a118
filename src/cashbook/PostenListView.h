#pragma once

#include "KassenColumns.h"
#include "KassenListView.h"
#include "POSTEN_.h"

class KassenKategorieTree;

// All articles of the cash book, grouped by category, with the buttons and the
// context menu that create, change, show and delete them.
class PostenListView : public KassenListView
{
    Q_OBJECT

public:
    enum Column { Kategorie, Posten, MengePreis, Haendler, Nachbest, Id, ColumnCount };

    explicit PostenListView(QWidget *parent = nullptr);
    ~PostenListView() override;

    void loadData() override;

public slots:
    void doInput();
    void modInput();
    void delInput();
    void anzeigen();

protected:
    QString currentId() const override;

private:
    static KassenColumns<POSTEN_> columns();
    // The ID of the current article row; with none, tells the user and gives the empty text.
    QString chosenArticle(const QString &text);

    KassenKategorieTree *m_tree;
    // The article a dialog has just added, made current by the reload that follows.
    QString m_select;
};
