#pragma once

#include "KassenListDocument.h"

#include <QFrame>

class KassenKategorieTree;
class QMenu;
class QPushButton;
class SpecialClickTreeView;
class SpecialItemModel;

// The stock of every article by category: quantity, value, value per unit,
// whether to reorder and the minimum; printed or saved as an HTML list.
class BestandListView : public QFrame
{
    Q_OBJECT

public:
    enum Column { Kategorie, Posten, Bestand, Wert, VerWert, Bestellen, Mindestmenge, Id, ColumnCount };

    explicit BestandListView(QWidget *parent = nullptr);
    ~BestandListView() override;

    void loadData();
    // The list as printed and saved.
    KassenListDocument document() const;
    void writeList(bool print);

    SpecialClickTreeView *tree() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    QMenu *contextMenu();

public slots:
    void modInput();
    void popTheContextMenu(const QPoint &pos);
    void anzeigen();
    void printMe();
    void textMe();

private:
    SpecialItemModel *m_model;
    SpecialClickTreeView *m_view;
    KassenKategorieTree *m_tree;
    QPushButton *m_edit;
    QMenu *m_menu = nullptr;
};
