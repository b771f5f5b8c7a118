/*
 * Shows every article under its category through a KassenKategorieTree. columns() defines the
 * captions and the cell texts. The constructor shapes the model and view, adds the menu and
 * buttons, and follows the cash book and address tables so any change there runs loadData. The
 * actions open PostenDlg or PostenDeletion and set m_select, which makes the next reload choose
 * that row. anzeigen opens an AnzeigeDataField card for the current article.
 */
#include "PostenListView.h"

#include "AnzeigeDataField.h"
#include "CurrentAfterRefresh.h"
#include "KassenAmount.h"
#include "KassenKategorieTree.h"
#include "FollowStore.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PostenDeletion.h"
#include "PostenDlg.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"
#include "WaitCursor.h"

#include <QStandardItem>
#include <QVBoxLayout>

#include <utility>

// The column order must match the enum Column, because the article ID is read from column Id. The
// category column has no cell function; the category goes to m_tree->append on its own.
KassenColumns<POSTEN_> PostenListView::columns()
{
    using Columns = KassenColumns<POSTEN_>;
    return Columns({
        {.caption = tr("Kategorie"), .fitsContents = true},
        {.caption = tr("Posten"),
         .cell = Columns::text([](const POSTEN_ &article) { return article.bez; }),
         .fitsContents = true},
        {.caption = tr("Menge/Preis [%1]").arg(ProgramSettings::instance().readString(SettingId::Curry)),
         .cell = Columns::text([](const POSTEN_ &article) {
             // simplified tidies the text when parts are empty: with no unit, "%1 %2 / %3" has two
             // blanks, which become one.
             return QStringLiteral("%1 %2 / %3")
                 .arg(KassenAmount::shown(article.menge), article.suffix, KassenAmount::shown(article.preis))
                 .simplified();
         })},
        {.caption = tr("Händler"),
         .cell = Columns::text([](const POSTEN_ &article) {
             // Each row looks up the dealer's name in the address tables, which is why the list
             // follows the address groups too.
             return ObjectDataStore::instance().addresses().getPartnerName(article.haendler);
         })},
        {.caption = tr("Nachbest."),
         .cell = Columns::text([](const POSTEN_ &article) {
             // This uses the same numeric test as the dialog, so "1" and "2.0" show "ja".
             return article.nach.trimmed().toDouble() != 0 ? tr("ja") : tr("nein");
         })},
        {.caption = tr("ID"), .cell = Columns::text([](const POSTEN_ &article) { return article.id; }), .hidden = true},
    });
}

PostenListView::PostenListView(QWidget *parent) : KassenListView(parent)
{
    setAutoFillBackground(true);
    columns().shape(m_model, m_view);
    m_view->setIconSize(QSize(20, 12));
    // The tree is deleted in the destructor.
    m_tree = new KassenKategorieTree(m_model, m_view);
    setMenu({{.text = tr("Anzeigen"), .act = [this] { anzeigen(); }},
             {},
             {.text = tr("Neuer Eintrag"), .act = [this] { doInput(); }},
             {.text = tr("Daten bearbeiten"), .act = [this] { modInput(); }},
             {.text = tr("Eintrag löschen"), .act = [this] { delInput(); }}});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttonRow(false,
                                {{tr("&Neuer Posten"), [this] { doInput(); }},
                                 {tr("Posten &bearbeiten"), [this] { modInput(); }},
                                 {tr("Posten &löschen"), [this] { delInput(); }}},
                                100));
    // Changes in the cash book or in any of the three address groups reload the list, since dealer
    // names come from the address tables.
    setFollower(followStore(this, ObjectDataStore::instance(),
                            {store::TableGroup::Kassen, store::TableGroup::Herkunft, store::TableGroup::Arzt,
                             store::TableGroup::ExtraAdresse},
                            [this] { loadData(); }));
}

PostenListView::~PostenListView()
{
    delete m_tree;
}

QString PostenListView::currentId() const
{
    return m_tree->currentArticleId(Id);
}

void PostenListView::loadData()
{
    // std::exchange reads m_select and empties it, so an added article or a deletion's neighbour
    // wins once; otherwise the current row is kept across the reload.
    const QString current = m_select.isEmpty() ? currentId() : std::exchange(m_select, QString());
    const KassenColumns<POSTEN_> table = columns();
    m_tree->begin();
    for (const POSTEN_ &article : ObjectDataStore::instance().cashBook().getPostenRows())
        m_tree->append(article.kat, table.cells(article));
    m_tree->finish();
    m_tree->selectArticle(Id, current);
}

QString PostenListView::chosenArticle(const QString &text)
{
    const QString id = currentId();
    if (id.isEmpty())
        MessageBoxes::information(this, tr("Welcher Posten/Artikel..."), text);
    return id;
}

void PostenListView::doInput()
{
    // The row of the new article is not selected here: the store follower's reload reads m_select
    // and selects it.
    PostenDlg dialog(this, QString());
    if (dialog.exec() == QDialog::Accepted)
        m_select = dialog.id();
}

void PostenListView::modInput()
{
    const QString id = chosenArticle(tr("Welchen Posten/Artikel wollen Sie bearbeiten?\n\nBitte markieren Sie den "
                                        "Eintrag, den Sie bearbeiten wollen."));
    if (id.isEmpty())
        return;
    PostenDlg dialog(this, id);
    // The result is not needed: the follower reloads after a save, and the current row stays
    // because m_select is empty.
    dialog.exec();
}

void PostenListView::delInput()
{
    const QString id = chosenArticle(tr("Welchen Posten/Artikel-Eintrag wollen Sie löschen?\n\nBitte markieren Sie "
                                        "den Eintrag, den Sie entfernen wollen."));
    if (id.isEmpty())
        return;
    const int answer = MessageBoxes::warning(
        this, tr("Posten löschen..."),
        tr("Sie beabsichtigen einen Artikel/Posten zu löschen!\n\nBeachten Sie bitte, daß dadurch auch alle "
           "Buchungen, also Einkauf/Verkauf,\nund die Bestandsführung gelöscht wird.\nAlle Daten sind "
           "unwiederbringlich verloren!!!\n\nPosten/Artikel wirklich löschen?"),
        {tr("&Ja, löschen"), tr("&Nein, abbrechen")});
    // Answer 0 is "Ja, löschen"; any other answer, closing the box too, keeps the article.
    if (answer != 0)
        return;
    // The article's row goes once the list follows the store; its neighbour becomes current.
    const QString neighbour = CurrentAfterRefresh(Id).neighbourOfCurrent(*m_view);
    WaitCursor wait;
    // m_select is set only when the deletion succeeds; on failure the current row is kept.
    if (PostenDeletion(ObjectDataStore::instance()).remove(id))
        m_select = neighbour;
}

void PostenListView::anzeigen()
{
    const QString id = currentId();
    if (id.isEmpty()) {
        MessageBoxes::information(this, tr("Welcher Posten/Artikel..."),
                                  tr("Welchen Posten/Artikel soll angezeigt werden?\n\nBitte markieren Sie den "
                                     "Eintrag, den Sie betrachten wollen."));
        return;
    }
    // The card is a child of the list and is not modal; it is moved to 20,20 and raised above its
    // siblings.
    auto *card = new AnzeigeDataField(this, id, AnzeigeDataField::Article);
    card->move(20, 20);
    card->show();
    card->raise();
}

#include "moc_PostenListView.cpp"
