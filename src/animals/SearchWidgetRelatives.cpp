// The relationship tabs of the free-standing search and the context menus of its lists.
#include "SearchWidget.h"

#include "ABSTAMMUNG_.h"
#include "LabelledAncestorWalk.h"
#include "AnimalKey.h"
#include "AnimalKindIcon.h"
#include "ObjectDataStore.h"
#include "RelativesQuery.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "WaitCursor.h"

#include <QDate>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QTextBrowser>

#include <algorithm>
#include <iterator>

namespace {
// Hidden key columns of the three lists.
constexpr int AncestorKey = 5;
// Key and stock columns; the offspring list has no relation column, so its columns sit one place
// further left.
constexpr int SiblingKey = 5, SiblingStock = 6;
constexpr int PupKey = 4, PupStock = 5;

// Reads the descent record from the foreign table for foreign keys and from the stock table for
// every other key; it is handed to LabelledAncestorWalk as its lookup.
ABSTAMMUNG_ descent(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    return AnimalKey::isForeign(key) ? store.foreign().getFremdtierAbstammungRecord(key)
                                     : store.stock().getStammAbstammungRecord(key);
}

// The parents of any animal key from the store's "mother§§father" text.
std::pair<QString, QString> relativesParentsOf(const QString &key)
{
    const QString text = ObjectDataStore::instance().animals().getTierElternText(key);
    // A text without §§ gives the whole text as mother and an empty father.
    return {text.section(QStringLiteral("§§"), 0, 0).trimmed(), text.section(QStringLiteral("§§"), 1, 1).trimmed()};
}
} // namespace

// Builds one list's model and view and returns the model through the reference parameter. Columns
// from hiddenFrom to the last header are hidden, so the key columns stay readable for the menus
// but out of sight.
SpecialTreeView *SearchWidget::buildRelativesList(SpecialItemModel *&model, const QStringList &headers, int hiddenFrom)
{
    model = new SpecialItemModel(this);
    model->setHorizontalHeaderLabels(headers);
    auto *view = new SpecialTreeView(this);
    view->setModel(model);
    view->setIconSize(QSize(14, 14));
    view->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    for (int column = hiddenFrom; column < headers.size(); ++column)
        view->setColumnHidden(column, true);
    // Only the policy is set here; buildTabs connects each view to its own menu slot.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    return view;
}

void SearchWidget::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_sheet = new QTextBrowser(m_tabs);
    // The browser does not follow links itself; anchorClicked hands them to openLink(QUrl).
    m_sheet->setOpenLinks(false);
    // qOverload picks the slot taking a QUrl, because openLink is also a signal taking a QString.
    connect(m_sheet, &QTextBrowser::anchorClicked, this, qOverload<const QUrl &>(&SearchWidget::openLink));
    const QString relation = tr("Bez."), name = tr("Name"), born = tr("geb."), sex = tr("w/m"),
                  colour = tr("Rasse/Farbe"), key = tr("ID"), stock = tr("SID");
    m_ancestorView = buildRelativesList(m_ancestors, {relation, name, born, sex, colour, key}, AncestorKey);
    m_siblingView = buildRelativesList(m_siblings, {relation, name, born, sex, colour, key, stock}, SiblingKey);
    m_pupView = buildRelativesList(m_pups, {name, born, sex, colour, key, stock}, PupKey);
    m_tabs->addTab(m_sheet, tr("Daten"));
    m_tabs->addTab(m_ancestorView, tr("Ahnen"));
    m_tabs->addTab(m_siblingView, tr("Geschwister"));
    m_tabs->addTab(m_pupView, tr("Junge"));
    connect(m_tabs, &QTabWidget::currentChanged, this, &SearchWidget::tbwChanged);
    connect(m_ancestorView, &QWidget::customContextMenuRequested, this, &SearchWidget::popTheBaumContextMenu);
    connect(m_siblingView, &QWidget::customContextMenuRequested, this, &SearchWidget::popTheSisterContextMenu);
    connect(m_pupView, &QWidget::customContextMenuRequested, this, &SearchWidget::popThePupContextMenu);
    // The relationship tabs stay disabled until an animal is shown.
    setRelativesEnabled(false);
}

// The data tab and any other index have no list and give a null pointer.
SpecialItemModel *SearchWidget::relativesModel(int tab) const
{
    switch (tab) {
    case AncestorsTab: return m_ancestors;
    case SiblingsTab: return m_siblings;
    case OffspringTab: return m_pups;
    default: return nullptr;
    }
}

SpecialTreeView *SearchWidget::relativesView(int tab) const
{
    switch (tab) {
    case AncestorsTab: return m_ancestorView;
    case SiblingsTab: return m_siblingView;
    case OffspringTab: return m_pupView;
    default: return nullptr;
    }
}

void SearchWidget::setRelativesEnabled(bool enabled)
{
    if (!m_tabs)
        return;
    // Tabs 1 to 3 only; the data tab stays enabled.
    for (int tab = AncestorsTab; tab <= OffspringTab; ++tab)
        m_tabs->setTabEnabled(tab, enabled);
    // Enabling or disabling both mark every list as stale.
    std::fill(std::begin(m_loaded), std::end(m_loaded), false);
}

void SearchWidget::showAnimal(const QString &key)
{
    // The embedded search has no tabs, so nothing is shown.
    if (!m_tabs)
        return;
    m_tabs->setCurrentIndex(DataTab);
    setRelativesEnabled(true);
    // The old rows are removed at once so no tab ever shows the previous animal before it has been
    // read again.
    for (SpecialItemModel *model : {m_ancestors, m_siblings, m_pups})
        model->removeRows(0, model->rowCount());
    m_shownId = key;
    showAnimalData(key);
}

void SearchWidget::tbwChanged(int index)
{
    // m_loaded is indexed by tab minus one: AncestorsTab (1) uses m_loaded[0] and OffspringTab (3)
    // uses m_loaded[2]. The data tab and -1, meaning no current tab, are ignored.
    if (index < AncestorsTab || index > OffspringTab || m_loaded[index - 1])
        return;
    // The tab is marked before it is read, so a tab change during the read does not start a second
    // read.
    m_loaded[index - 1] = true;
    if (index == AncestorsTab)
        lookForStamm();
    else if (index == SiblingsTab)
        lookForSister();
    else
        lookForPup();
}

void SearchWidget::addAncestorRow(const QString &label, const QString &key, const QString &name,
                                  const QString &birth, const QString &sex, const QString &colour)
{
    auto *relation = new SpecialItem(label);
    // Any key that is not foreign gets the stock icon.
    relation->setIcon(animalKindIcon(AnimalKey::isForeign(key) ? AnimalKind::Foreign : AnimalKind::Stock));
    m_ancestors->appendRow({relation, new SpecialItem(name), new SpecialItem(birth), new SpecialItem(sex),
                            new SpecialItem(colour), new SpecialItem(key)});
}

void SearchWidget::lookForStamm()
{
    const WaitCursor busy;
    m_ancestors->removeRows(0, m_ancestors->rowCount());
    std::pair<QString, QString> parents;
    // A young animal's parents come from its litter, found through the litter part of its key;
    // every other key uses the store's parents text.
    if (AnimalKey::isYoung(m_shownId)) {
        const WURF_ litter = ObjectDataStore::instance().litters().getWurf(AnimalKey::litterOf(m_shownId).trimmed());
        parents = {litter.mother, litter.father};
    } else {
        parents = relativesParentsOf(m_shownId);
    }
    LabelledAncestorWalk walk(descent);
    for (const LabelledAncestorWalk::Row &row : walk.walk(m_shownId, parents.first, parents.second)) {
        const ABSTAMMUNG_ &r = row.record;
        // An empty ID stays empty, so its row carries no key for the menu.
        addAncestorRow(row.label, r.id.isEmpty() ? QString() : r.id.trimmed(), r.name, r.birthText, r.sex,
                       r.colorNames);
    }
    // The walk's notice becomes a last row that fills only two columns.
    if (const QString notice = walk.notice(); !notice.isEmpty()) {
        auto *item = new SpecialItem(tr("Hinweis"));
        m_ancestors->appendRow({item, new SpecialItem(notice)});
    }
}

void SearchWidget::addSiblingRow(const QString &key, const QString &name, const QString &birth, const QString &sex,
                                 const QString &colour, const QString &stockId)
{
    // A sex text starting with the translated "w" makes a sister; anything else, an empty text
    // included, makes a brother.
    auto *relation = new SpecialItem(sex.startsWith(tr("w")) ? tr("Schwester") : tr("Bruder"));
    relation->setIcon(animalKindIcon(animalKindOf(key)));
    m_siblings->appendRow({relation, new SpecialItem(name), new SpecialItem(birth), new SpecialItem(sex),
                           new SpecialItem(colour), new SpecialItem(key.trimmed()), new SpecialItem(stockId.trimmed())});
}

void SearchWidget::lookForSister()
{
    const WaitCursor busy;
    m_siblings->removeRows(0, m_siblings->rowCount());
    for (const RelativeRow &row : RelativesQuery::siblings(m_shownId))
        addSiblingRow(row.key, row.name, row.born, row.sex, row.colour, row.stockId);
}

void SearchWidget::addPupRow(const QString &key, const QString &name, const QString &birth, const QString &sex,
                             const QString &colour, const QString &stockId)
{
    auto *item = new SpecialItem(name);
    // A young key with a stock ID gets the stock icon, because that young has been taken into the
    // stock.
    const AnimalKind kind = AnimalKey::isForeign(key)                               ? AnimalKind::Foreign
                            : AnimalKey::isYoung(key) && stockId.trimmed().isEmpty() ? AnimalKind::Young
                                                                                     : AnimalKind::Stock;
    item->setIcon(animalKindIcon(kind));
    m_pups->appendRow({item, new SpecialItem(birth), new SpecialItem(sex), new SpecialItem(colour),
                       new SpecialItem(key.trimmed()), new SpecialItem(stockId.trimmed())});
}

void SearchWidget::lookForPup()
{
    const WaitCursor busy;
    m_pups->removeRows(0, m_pups->rowCount());
    for (const RelativeRow &row : RelativesQuery::offspring(m_shownId))
        addPupRow(row.key, row.name, row.born, row.sex, row.colour, row.stockId);
}

QString SearchWidget::currentCell(SpecialTreeView *view, int column) const
{
    const QModelIndex current = view->currentIndex();
    // Without a current row there is nothing to open and the text is empty.
    if (!current.isValid())
        return QString();
    // The cast relies on every view passed here having been given a SpecialItemModel, as
    // buildLayout and buildRelativesList do.
    const auto *model = static_cast<SpecialItemModel *>(view->model());
    const QStandardItem *item = model->item(current.row(), column);
    // A row may lack the column, like the notice row of the ancestors list, and then the text is
    // empty.
    return item ? item->text().trimmed() : QString();
}

void SearchWidget::popMenu(SpecialTreeView *view, const QPoint &pos, bool animal, bool litter)
{
    // The menu and its two actions are built on first use and shared by all four lists.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_openAnimal = m_menu->addAction(tr("Öffne Tier in Hauptansicht (nur Stamm)"), this,
                                         &SearchWidget::openBaseItem);
        m_openLitter = m_menu->addAction(tr("Gehe zum Wurf in Wurfansicht"), this, &SearchWidget::openWurfItem);
    }
    m_openAnimal->setEnabled(animal);
    m_openLitter->setEnabled(litter);
    // The position arrives in viewport coordinates and is mapped to the screen from there.
    m_menu->popup(view->viewport()->mapToGlobal(pos));
}

void SearchWidget::popTheContextMenu(const QPoint &pos)
{
    if (m_embedded)
        return;
    // Column 2 of the hit list is its key column. The same key is kept as the litter ID, but the
    // litter action stays disabled.
    m_openId = m_litterId = currentCell(m_hitView, 2);
    // The animal action needs a non-empty key that is not foreign-bred.
    popMenu(m_hitView, pos, !m_openId.isEmpty() && !AnimalKey::isForeign(m_openId), false);
}

void SearchWidget::popTheBaumContextMenu(const QPoint &pos)
{
    if (m_embedded)
        return;
    m_openId = m_litterId = currentCell(m_ancestorView, AncestorKey);
    popMenu(m_ancestorView, pos, !m_openId.isEmpty() && !AnimalKey::isForeign(m_openId), false);
}

void SearchWidget::popTheSisterContextMenu(const QPoint &pos)
{
    if (m_embedded)
        return;
    const QString key = currentCell(m_siblingView, SiblingKey);
    const QString stockId = currentCell(m_siblingView, SiblingStock);
    const bool young = AnimalKey::isYoung(key);
    // A young sibling opens through its stock ID and goes to its litter by its own key; any other
    // sibling opens by its key and has no litter.
    m_openId = young ? stockId : key;
    m_litterId = young ? key : QString();
    // The litter action is enabled only when the kept litter ID is a young key.
    popMenu(m_siblingView, pos, !m_openId.isEmpty() && !AnimalKey::isForeign(m_openId),
            AnimalKey::isYoung(m_litterId));
}

void SearchWidget::popThePupContextMenu(const QPoint &pos)
{
    if (m_embedded)
        return;
    // A pup opens only through its stock column, and its litter is reached through its key column.
    m_openId = currentCell(m_pupView, PupStock);
    m_litterId = currentCell(m_pupView, PupKey);
    popMenu(m_pupView, pos, !m_openId.isEmpty() && !AnimalKey::isForeign(m_openId),
            AnimalKey::isYoung(m_litterId));
}

void SearchWidget::openBaseItem()
{
    // Emits the ID kept when the menu was popped, not the row current now.
    emit openLink(m_openId);
}

void SearchWidget::openWurfItem()
{
    emit openLink(m_litterId);
}
