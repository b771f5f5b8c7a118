/*
 * Builds the list of articles to reorder from the cash book's articles and stock rows, and reloads
 * it whenever the followed store tables change. loadData indexes all articles by ID, then walks
 * the stock rows in their stored order and keeps those whose article exists and which
 * KassenOrderRule counts as an open order. Each kept row's cells come from columns(), which also
 * drives the printed document, so what is shown and what is printed stay in step. The hidden ID
 * column carries the selection across reloads and tells the edit action which article's BestellDlg
 * to open.
 */
#include "BestellListView.h"

#include "BESTAND_.h"
#include "BestellDlg.h"
#include "Clock.h"
#include "FollowStore.h"
#include "HtmlTemplate.h"
#include "KassenAmount.h"
#include "KassenOrderRule.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"

#include <QHash>
#include <QStandardItem>
#include <QVBoxLayout>

// The column order must match the Column enum, because currentId reads the ID through
// siblingAtColumn(Id); the ID is the fifth entry, index 4, which is Id in the enum.
KassenColumns<POSTEN_> BestellListView::columns()
{
    using Columns = KassenColumns<POSTEN_>;
    return Columns({
        {.caption = tr("Kategorie"),
         .cell = Columns::text([](const POSTEN_ &article) { return article.kat; }),
         .fitsContents = true,
         .printed = QStringLiteral("Kategorie")},
        {.caption = tr("Posten"),
         .cell = Columns::text([](const POSTEN_ &article) { return article.bez; }),
         .fitsContents = true,
         .printed = QStringLiteral("Artikel/Posten")},
        {.caption = tr("Minusbestand"),
         .cell = Columns::text([](const POSTEN_ &article) {
             // Quantity, the unit suffix with its inner whitespace collapsed, then the price after
             // a slash; both amounts go through KassenAmount::shown.
             return QStringLiteral("%1 %2 / %3")
                 .arg(KassenAmount::shown(article.menge), article.suffix.simplified(),
                      KassenAmount::shown(article.preis));
         }),
         .fitsContents = true,
         .printed = QStringLiteral("Minusbestand")},
        {.caption = tr("Bevorzugter Händler"),
         .cell = Columns::text([](const POSTEN_ &article) {
             // The dealer's name is looked up by partner ID each time a cell is built, so a
             // renamed partner shows on the next reload.
             return ObjectDataStore::instance().addresses().getPartnerName(article.haendler);
         }),
         .printed = QStringLiteral("bevorzugter Händler")},
        {.caption = tr("ID"), .cell = Columns::text([](const POSTEN_ &article) { return article.id; }), .hidden = true},
    });
}

BestellListView::BestellListView(QWidget *parent) : KassenListView(parent)
{
    // Models and view take their captions, widths and hidden columns from the same table that
    // loadData and document() use.
    columns().shape(m_model, m_view);
    m_view->setIconSize(QSize(20, 12));
    // Orders are computed from the stock: there is nothing to delete.
    setMenu({{.text = tr("Bearbeiten"), .act = [this] { modInput(); }},
             {.text = tr("Löschen"), .act = [this] { delInput(); }, .needsRow = false}});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttonRow(true, {}, 0));
    // loadData is the callback for changes in these four table groups; the follower is handed to
    // setFollower to be kept for the view.
    setFollower(followStore(this, ObjectDataStore::instance(),
                            {store::TableGroup::Kassen, store::TableGroup::Herkunft, store::TableGroup::Arzt,
                             store::TableGroup::ExtraAdresse},
                            [this] { loadData(); }));
}

void BestellListView::loadData()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // QHash::insert replaces an existing key, so if two articles share an ID, the one read last is
    // used.
    QHash<QString, POSTEN_> articles;
    for (const POSTEN_ &article : store.cashBook().getPostenRows())
        articles.insert(article.id, article);
    // The current ID is read before removeRows clears the model, because clearing drops the
    // selection.
    const QString current = currentId();
    const KassenColumns<POSTEN_> table = columns();
    m_model->removeRows(0, m_model->rowCount());
    // Rows come out in stock-row order; a stock row without a matching article is skipped instead
    // of shown empty.
    for (const BESTAND_ &stock : store.cashBook().getBestandRows()) {
        const auto article = articles.constFind(stock.id);
        if (article == articles.cend() || !KassenOrderRule::isOpenOrder(*article, stock.menge))
            continue;
        const QList<QStandardItem *> cells = table.cells(*article);
        m_model->appendRow(cells);
        // Reselecting by ID keeps the user's place across a reload; an article that is no longer
        // an open order simply leaves nothing selected.
        if (article->id == current)
            m_view->setCurrentIndex(cells.first()->index());
    }
}

QString BestellListView::currentId() const
{
    const QModelIndex current = m_view->currentIndex();
    // The ID comes from the hidden column of the current row, with whitespace collapsed; with no
    // current row the result is empty.
    return current.isValid() ? current.siblingAtColumn(Id).data().toString().simplified() : QString();
}

void BestellListView::modInput()
{
    const QString id = currentId();
    // An empty ID means nothing is selected, so the user is asked to pick a row and no dialog
    // opens.
    if (id.isEmpty()) {
        MessageBoxes::information(this, tr("Welche Bestellung..."),
                                  tr("Welche Bestellung wollen Sie bearbeiten?\n\nBitte markieren Sie den Eintrag, "
                                     "den Sie bearbeiten wollen."));
        return;
    }
    // The dialog is modal and lives on the stack; exec blocks until it closes.
    BestellDlg dialog(this, id);
    dialog.exec();
}

// Orders are computed from the stock, so there is nothing to delete; the menu
// entry stays disabled.
void BestellListView::delInput()
{
}

// The printed list uses the same column table, and its rows are read from the model, so it holds
// exactly the rows on screen, in their order.
ListDocument BestellListView::document() const
{
    const KassenColumns<POSTEN_> table = columns();
    ListDocument list(ListDocument::cashBookLook(), table.printedColumns());
    // The subtitle gives today's date from Clock, in the fixed picture dd.MM.yyyy.
    list.setHead(tr("Bestellungen"), tr("%1 vom %2").arg(tr("Offene Bestellungen"),
                                                         Clock::today().toString(QStringLiteral("dd.MM.yyyy"))));
    for (int row = 0; row < m_model->rowCount(); ++row)
        list.addRow(table.printedCells(m_model, row));
    return list;
}

HtmlFragment BestellListView::savedHead() const
{
    // %1 is filled with the translated title; the head opens a table that the saved list's rows go
    // into.
    return HtmlTemplate(QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>%1"
                                       "</title></head><body><table bgcolor=#FFFFFF>"))
        .fill({tr("Bestellungen")});
}

#include "moc_BestellListView.cpp"
