/*
 * Shows every article's stock grouped by category in a tree. columns defines each column's
 * caption, cell and printed heading; loadData joins stock rows with their articles and fills the
 * tree through KassenKategorieTree, then reselects the article that was current. The context menu
 * and button open the stock card or BestandDlg, and document reuses the same columns for a
 * printable list. A follower reloads on any change in the Kassen table group.
 */
#include "BestandListView.h"

#include "AnzeigeDataField.h"
#include "BESTAND_.h"
#include "BestandDlg.h"
#include "Clock.h"
#include "FollowStore.h"
#include "KassenAmount.h"
#include "KassenKategorieTree.h"
#include "KassenOrderRule.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreCashBook.h"
#include "ThemeIcon.h"

#include <QHash>
#include <QStandardItem>
#include <QVBoxLayout>

namespace {

QString bestandCurrency()
{
    return ProgramSettings::instance().readString(SettingId::Curry);
}

} // namespace

KassenColumns<BestandListView::StockRow> BestandListView::columns()
{
    const QString currency = bestandCurrency();
    using Columns = KassenColumns<StockRow>;
    // The column order matches the Column enum, whose Id and Kategorie indexes currentId and
    // document rely on.
    return Columns({
        {.caption = tr("Kategorie"), .fitsContents = true},
        {.caption = tr("Posten"),
         .cell =
             [](const StockRow &row) {
                 // The whole units decide the picture: half a sack left counts as none.
                 const bool whole = KassenAmount::stored(row.stock.menge) / 100 != 0;
                 // Stored hundredths divided by 100 give the whole units: 0.50 is 50, and 50 / 100
                 // = 0 shows the empty icon, while 1.50 gives 1.
                 return new QStandardItem(whole ? themeIcon("package", QStyle::SP_FileIcon)
                                                : themeIcon("package-remove", QStyle::SP_FileDialogBack),
                                          row.article.bez);
             },
         .fitsContents = true,
         .printed = QStringLiteral("Artikel/Posten")},
        {.caption = tr("Bestand"),
         .cell = Columns::text([](const StockRow &row) {
             // The quantity is followed by the article's unit suffix, with its whitespace
             // simplified.
             return QStringLiteral("%1 %2").arg(KassenAmount::shown(row.stock.menge), row.stock.suffix.simplified());
         }),
         .printed = QStringLiteral("Bestand")},
        {.caption = tr("Wert [%1]").arg(currency),
         .cell = Columns::text([](const StockRow &row) { return KassenAmount::shown(row.stock.wert); }),
         .printed = QStringLiteral("Wert[%1]").arg(currency)},
        {.caption = tr("Ver.-Wert [%1]").arg(currency),
         .cell = Columns::text(
             [](const StockRow &row) { return KassenAmount::unitValue(row.stock.wert, row.stock.menge); })},
        {.caption = tr("Bestellen?"),
         .cell = Columns::text([](const StockRow &row) {
             // Whether to reorder is decided by KassenOrderRule from the article and the stock
             // quantity.
             return KassenOrderRule::isOpenOrder(row.article, row.stock.menge) ? tr("ja") : tr("nein");
         }),
         .printed = QStringLiteral("Bestellen?")},
        {.caption = tr("Mindestmenge"),
         .cell = Columns::text([](const StockRow &row) { return row.article.mindest; }),
         .printed = QStringLiteral("Mindestmenge")},
        {.cell = Columns::text([](const StockRow &row) { return row.stock.id; }), .hidden = true},
    });
}

BestandListView::BestandListView(QWidget *parent) : KassenListView(parent)
{
    // shape applies the column definitions to the model and the view.
    columns().shape(m_model, m_view);
    m_view->setIconSize(QSize(12, 12));
    m_tree = new KassenKategorieTree(m_model, m_view);
    setMenu({{.text = tr("Anzeigen"), .act = [this] { anzeigen(); }},
             {},
             {.text = tr("Bestand bearbeiten"), .act = [this] { modInput(); }}});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttonRow(true, {{.text = tr("Bestand &bearbeiten"), .act = [this] { modInput(); }}}, 140));
    setFollower(followStore(this, ObjectDataStore::instance(), {store::TableGroup::Kassen}, [this] { loadData(); }));
}

BestandListView::~BestandListView()
{
    // m_tree is created with new in the constructor and released only here.
    delete m_tree;
}

QString BestandListView::currentId() const
{
    return m_tree->currentArticleId(Id);
}

void BestandListView::loadData()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QHash<QString, POSTEN_> articles;
    for (const POSTEN_ &article : store.cashBook().getPostenRows())
        articles.insert(article.id, article);
    // The current id is read before the tree is rebuilt, so the same article can be selected again
    // afterwards.
    const QString current = currentId();
    // columns reads the currency from the settings on every call, so a rebuilt table uses the
    // current currency.
    const KassenColumns<StockRow> table = columns();
    m_tree->begin();
    for (const BESTAND_ &stock : store.cashBook().getBestandRows()) {
        const auto article = articles.constFind(stock.id);
        // Skips stock rows whose article id is not in the article table.
        if (article == articles.cend())
            continue; // a stock row whose article is gone shows nothing
        m_tree->append(article->kat, table.cells({*article, stock}));
    }
    m_tree->finish();
    m_tree->selectArticle(Id, current);
}

// The stock card of the article.
void BestandListView::anzeigen()
{
    const QString id = currentId();
    if (id.isEmpty())
        return;
    // The stock card is parented to this view and shown without blocking, so several cards can
    // stay open.
    auto *card = new AnzeigeDataField(this, id, AnzeigeDataField::Stock);
    card->move(20, 20);
    card->show();
    card->raise();
}

void BestandListView::modInput()
{
    const QString id = currentId();
    if (id.isEmpty()) {
        MessageBoxes::information(this, tr("Welcher Bestand/Artikel..."),
                                  tr("Welchen Bestand/Artikel wollen Sie bearbeiten?\n\nBitte markieren Sie den "
                                     "Eintrag, den Sie bearbeiten wollen."));
        return;
    }
    BestandDlg dialog(this, id);
    dialog.exec();
}

ListDocument BestandListView::document() const
{
    const KassenColumns<StockRow> table = columns();
    ListDocument list(ListDocument::cashBookLook(), table.printedColumns());
    list.setHead(tr("Jungtier-Datenblatt"),
                 tr("%1 vom %2").arg(tr("Bestand"), Clock::today().toString(QStringLiteral("dd.MM.yyyy"))));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *category = m_model->item(row, Kategorie);
        // Categories without child rows are skipped, so no empty group headings are printed.
        if (!category->hasChildren())
            continue;
        list.addGroup(category->text());
        for (int child = 0; child < category->rowCount(); ++child)
            list.addRow(table.printedCells(m_model, child, category->index()));
    }
    return list;
}

#include "moc_BestandListView.cpp"
