#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class QStandardItem;
class QStandardItemModel;
class QTreeView;

// The category tree of the article and stock lists: one bold row per cash-book
// category, its articles as children, and the count of its articles; a
// category without articles is left out. A category the user closed stays
// closed when the tree is filled again.
class KassenKategorieTree
{
public:
    KassenKategorieTree(QStandardItemModel *model, QTreeView *view);

    // Notes the categories the user closed, empties the model and puts in the seven category rows.
    void begin();
    // Appends an article row under its category; false (and the cells gone)
    // when the category is none of the seven.
    bool append(const QString &category, const QList<QStandardItem *> &cells);
    // Expands the categories but the closed ones, writes their counts and drops the empty ones.
    void finish();

    // Makes the article row with that ID current, when there is one.
    void selectArticle(int idColumn, const QString &id) const;
    // The ID cell of the current row when that row is an article row.
    QString currentArticleId(int idColumn) const;

private:
    void addCategory(const QString &name);
    void count(QStandardItem *category);

    QStandardItemModel *m_model;
    QTreeView *m_view;
    QHash<QString, QStandardItem *> m_categories;
    QSet<QString> m_closed;
};
