#pragma once

#include "KassenListDocument.h"

#include <QFrame>

class QMenu;
class QStandardItem;
class SpecialClickTreeView;
class SpecialItemModel;
struct POSTEN_;

// The articles to reorder: reordering on and the stock below the minimum,
// computed from the articles and their stock each time; printed or saved as
// an HTML list.
class BestellListView : public QFrame
{
    Q_OBJECT

public:
    enum Column { Kategorie, Posten, Minusbestand, Haendler, Id, ColumnCount };

    explicit BestellListView(QWidget *parent = nullptr);

    void loadData();
    KassenListDocument document() const;
    void writeList(bool print);

    SpecialClickTreeView *tree() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    QMenu *contextMenu();

public slots:
    void modInput();
    void delInput();
    void popTheContextMenu(const QPoint &pos);
    void printMe();
    void textMe();

private:
    QString currentId() const;
    // The cells of an open order, or none when the article is no open order.
    QList<QStandardItem *> orderRow(const POSTEN_ &article, const QString &stockQuantity) const;

    SpecialItemModel *m_model;
    SpecialClickTreeView *m_view;
    QMenu *m_menu = nullptr;
};
