/*
 * Fills a two-level tree: one bold row per known category, with its articles beneath. Calls go
 * begin, then append for each article, then finish. begin remembers which categories the user had
 * collapsed. finish drops categories left empty, expands the others unless they were collapsed
 * before, and writes each count. selectArticle and currentArticleId then find articles by their ID
 * column.
 */
#include "KassenKategorieTree.h"

#include "AppFonts.h"
#include "KassenKategorien.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

struct KategorieTreeTexts
{
    // Gives tr() the KassenKategorieTree context for the count text.
    Q_DECLARE_TR_FUNCTIONS(KassenKategorieTree)
};

} // namespace

KassenKategorieTree::KassenKategorieTree(QStandardItemModel *model, QTreeView *view) : m_model(model), m_view(view)
{
}

void KassenKategorieTree::begin()
{
    // The collapsed state is kept by category name across the rebuild.
    m_closed.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex category = m_model->index(row, 0);
        if (!m_view->isExpanded(category))
            m_closed.insert(category.data().toString());
    }
    m_model->removeRows(0, m_model->rowCount());
    m_categories.clear();
    for (const QString &name : KassenKategorien::all())
        addCategory(name);
}

void KassenKategorieTree::addCategory(const QString &name)
{
    auto *category = new QStandardItem(name);
    category->setFont(boldFont());
    category->setBackground(QColor(234, 228, 189));
    // A placeholder until finish writes the count.
    auto *count = new QStandardItem(QStringLiteral("-1"));
    count->setBackground(QColor(241, 240, 224));
    QList<QStandardItem *> cells{category, count};
    // Empty cells pad the row to the model's width.
    for (int column = 2; column < m_model->columnCount(); ++column)
        cells.append(new QStandardItem);
    m_model->appendRow(cells);
    m_categories.insert(name, category);
}

bool KassenKategorieTree::append(const QString &category, const QList<QStandardItem *> &cells)
{
    const QString name = category.simplified();
    QStandardItem *parent = m_categories.value(name);
    // A category that begin did not add, or that finish already dropped. The cells are deleted
    // here because no model owns them.
    if (!parent) {
        qDeleteAll(cells);
        return false;
    }
    parent->appendRow(cells);
    return true;
}

void KassenKategorieTree::count(QStandardItem *category)
{
    m_model->item(category->row(), 1)->setText(KategorieTreeTexts::tr("Anz.:  %1").arg(category->rowCount()));
}

void KassenKategorieTree::finish()
{
    // Backwards, so removing a row does not shift rows still to be visited.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        QStandardItem *category = m_model->item(row, 0);
        if (category->hasChildren()) {
            if (!m_closed.contains(category->text()))
                m_view->expand(category->index());
            count(category);
        } else {
            // Removed from the map as well, so append and selectArticle never reach a deleted
            // item.
            m_categories.remove(category->text());
            m_model->removeRow(row);
        }
    }
}

void KassenKategorieTree::selectArticle(int idColumn, const QString &id) const
{
    if (id.isEmpty())
        return;
    // The first match ends the search; category rows themselves are not compared.
    for (QStandardItem *category : m_categories) {
        for (int row = 0; row < category->rowCount(); ++row) {
            if (category->child(row, idColumn)->text() == id) {
                m_view->setCurrentIndex(category->child(row, 0)->index());
                return;
            }
        }
    }
}

QString KassenKategorieTree::currentArticleId(int idColumn) const
{
    const QModelIndex current = m_view->currentIndex();
    // Only article rows, those with a parent, give an ID; a category row gives an empty one.
    if (!current.isValid() || !current.parent().isValid())
        return QString();
    return current.siblingAtColumn(idColumn).data().toString().simplified();
}
