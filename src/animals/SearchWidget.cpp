/*
 * Builds the search window and runs searches against the store's animal tables. A search reads the
 * pattern and the three combo boxes into a Query, keeps it and runs it: the hit model is emptied
 * and refilled from the store search call chosen by criterion and target. Each change in the
 * followed table groups runs the kept query again and reloads the shown animal's data sheet. When
 * embedded, a clicked hit is passed on by a signal; when free-standing, it is shown in the
 * relationship tabs.
 */
#include "SearchWidget.h"

#include "AnimalKindIcon.h"
#include "ButtonTexts.h"
#include "FollowStore.h"
#include "ObjectDataStore.h"
#include "StoreAnimals.h"
#include "SUCHTREFFER_.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"
#include "WaitCursor.h"
#include "SunkenLine.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {
// Columns of the hit model: the detail column holds the matched value for criteria other than
// names, and the key column holds the animal ID that clicks and menus read.
enum HitColumn { HitName, HitDetail, HitKey };

} // namespace

SearchWidget::SearchWidget(QWidget *parent, bool embedded) : QWidget(parent), m_embedded(embedded)
{
    if (!embedded)
        setWindowTitle(tr("Suchen..."));
    buildLayout();
    setFocusProxy(m_pattern);
    m_pattern->setFocus();
    // Connected last, after every widget that followHits touches exists.
    followStore();
}

// Any change to the stock, stock status, ancestor, litter or origin tables calls followHits.
void SearchWidget::followStore()
{
    using G = store::TableGroup;
    ::followStore(this, ObjectDataStore::instance(), {G::Stamm, G::StammStatus, G::Ahnen, G::Wurf, G::Herkunft},
                  [this] { followHits(); });
}

// The animal shown stays shown, its tabs read again as they are opened.
void SearchWidget::followHits()
{
    // Only a kept query is run again. refill is given the key column so it can find the rows again
    // after runQuery has refilled the model.
    if (m_query)
        TreeViewState::refill(*m_hitView, {HitKey}, [this] { runQuery(*m_query); });
    // Only the free-standing window has a sheet, and only a shown animal has data to reload.
    if (m_shownId.isEmpty() || !m_sheet)
        return;
    showAnimalData(m_shownId);
    // All relationship tabs are marked stale and only the open one is read now; the others are
    // read again when they are next opened.
    std::fill(std::begin(m_loaded), std::end(m_loaded), false);
    tbwChanged(m_tabs->currentIndex());
}

void SearchWidget::buildLayout()
{
    auto *outer = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    if (m_embedded) {
        outer->setContentsMargins(0, 0, 0, 0);
        grid->setContentsMargins(0, 0, 0, 0);
    }
    outer->addLayout(grid);

    m_pattern = new QLineEdit(this);
    m_searchButton = new QPushButton(themeIcon("edit-find", QStyle::SP_FileDialogContentsView), QString(), this);
    m_searchButton->setFixedSize(20, 20);
    m_searchButton->setToolTip(
        tr("<qt><b>Suchen....</b><br>Suchkriterium auswählen, z.B. Name des Tiers:<br><p>Namen des Tiers eingeben "
           "oder Teil des Namens eingeben, Ergebnis:<br><ul><li>\"L*\" listet alle Tiere mit \"L\" beginnend</li>"
           "<li>\"*ele*\" listet alle Tiere die \"ele\" enthalten</li><li>\"*aria\" listet alle Tiere auf \"aria\" "
           "endend</li></ul></qt>"));
    auto *back = new QPushButton(themeIcon("go-previous", QStyle::SP_ArrowBack), QString(), this);
    back->setFixedSize(20, 20);
    back->setToolTip(tr("<qt>Erweiterte Suchfunktionen schließen...zurück zum Tierverzeichnis</qt>"));
    // The back button is created in both modes but shown only when embedded.
    back->setVisible(m_embedded);
    grid->addWidget(new QLabel(tr("Suchbegriff:"), this), 0, 0);
    grid->addWidget(m_pattern, 0, 1);
    grid->addWidget(m_searchButton, 0, 2);
    grid->addWidget(back, 0, 3);
    // The line spans four columns when embedded and five when free-standing, where column 4 holds
    // the tabs.
    grid->addWidget(SunkenLine::create(this), 1, 0, 1, m_embedded ? 4 : 5);

    m_criterion = new QComboBox(this);
    m_criterion->addItems({tr("Namen"), tr("Zuchtbuchnummer"), tr("Chip-Code"), tr("Rasse"), tr("Farbe")});
    m_target = new QComboBox(this);
    m_target->addItems({tr("Stammtieren"), tr("Fremdzuchttieren"), tr("Jungtieren")});
    m_restriction = new QComboBox(this);
    m_restriction->addItems({tr("keine"), tr("nur Böcke"), tr("nur Sauen")});
    grid->addWidget(new QLabel(tr("Suchkriterium:"), this), 2, 0);
    grid->addWidget(m_criterion, 2, 1);
    grid->addWidget(new QLabel(tr("Suchen nach:"), this), 3, 0);
    grid->addWidget(m_target, 3, 1);
    grid->addWidget(new QLabel(m_embedded ? tr("Einschränkung:") : tr("Treffer einschränken:"), this), 4, 0);
    grid->addWidget(m_restriction, 4, 1);

    m_hits = new SpecialItemModel(this);
    m_hits->setHorizontalHeaderLabels({tr("Trefferliste:"), tr("Variabel..."), tr("ID")});
    m_hitView = new SpecialTreeView(this);
    m_hitView->setModel(m_hits);
    m_hitView->setIconSize(QSize(14, 14));
    m_hitView->header()->setSectionResizeMode(HitName, QHeaderView::ResizeToContents);
    // Both columns start hidden; lookFor shows the detail column for criteria other than names,
    // while the key column stays hidden.
    m_hitView->setColumnHidden(HitDetail, true);
    m_hitView->setColumnHidden(HitKey, true);
    grid->addWidget(m_hitView, 5, 0, 1, 4);

    if (m_embedded) {
        auto *extendButton = new QPushButton(this);
        extendButton->setFixedSize(18, 44);
        extendButton->setIcon(themeIcon("window-new", QStyle::SP_TitleBarMaxButton));
        extendButton->setIconSize(QSize(12, 28));
        extendButton->setToolTip(tr("<html>Öffnet ein eigenes ausführliche Suchfenster, mit Detailangaben zu den "
                                    "ausgewählten Tieren:<ul><li>Ahnen</li><li>Geschwister</li>"
                                    "<li>Nachkommen/Jungtiere</li></ul><html>"));
        // The extend button stands beside the three combo boxes, rows 2 to 4 of column 3.
        grid->addWidget(extendButton, 2, 3, 3, 1);
        connect(extendButton, &QPushButton::clicked, this, &SearchWidget::extend);
    } else {
        grid->setColumnStretch(4, 1);
        buildTabs();
        grid->addWidget(m_tabs, 5, 4, 1, 2);
        setMinimumSize(850, 600);
    }

    auto *bottom = new QHBoxLayout;
    if (m_embedded)
        bottom->setContentsMargins(0, 0, 0, 0);
    m_hitCount = new QLabel(this);
    m_hitCount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_hitCount->setFixedWidth(150);
    m_hitCount->setAutoFillBackground(true);
    QPalette palette = m_hitCount->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 202));
    m_hitCount->setPalette(palette);
    // A placeholder stands in the count field until the first search.
    setHitCount(QStringLiteral("  ---   "));
    bottom->addWidget(m_hitCount);
    bottom->addStretch();
    if (!m_embedded) {
        auto *close = new QPushButton(ButtonTexts::close(), this);
        connect(close, &QPushButton::clicked, this, &QWidget::hide);
        bottom->addWidget(close);
    }
    outer->addLayout(bottom);

    connect(m_pattern, &QLineEdit::returnPressed, this, &SearchWidget::searchForMe);
    connect(m_searchButton, &QPushButton::clicked, this, &SearchWidget::searchForMe);
    // activated fires only on a choice made by the user, not on setCurrentIndex, so searchExtended
    // can preset the boxes without starting searches of its own.
    for (QComboBox *box : {m_criterion, m_target, m_restriction})
        connect(box, &QComboBox::activated, this, &SearchWidget::searchForMe);
    connect(back, &QPushButton::clicked, this, &SearchWidget::backToMausList);
    connect(m_hitView, &QAbstractItemView::clicked, this, &SearchWidget::trefferClicked);
    m_hitView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_hitView, &QWidget::customContextMenuRequested, this, &SearchWidget::popTheContextMenu);
}

void SearchWidget::setHitCount(const QString &count)
{
    // The count is a number or the placeholder, never stored text.
    m_hitCount->setText(fillTemplate(
        tr("<html><table width=100%><tr><td><b>Treffer</b>:</td><td align=\"center\">%1</td></tr></table></html>"),
        {count}));
}

void SearchWidget::searchForMe()
{
    // While searchExtended runs, searches started from the widgets are ignored; it calls lookFor
    // itself.
    if (m_busy)
        return;
    const WaitCursor busy;
    // A new search ends the shown animal, so its tabs are disabled and marked stale.
    if (!m_embedded)
        setRelativesEnabled(false);
    lookFor();
    // The window goes back to the data tab, which lookFor has just emptied.
    if (!m_embedded)
        m_tabs->setCurrentIndex(DataTab);
}

void SearchWidget::lookFor()
{
    // Nothing is shown or picked any more, so the IDs used by the sheet and the context menu are
    // dropped first.
    m_shownId.clear();
    m_openId.clear();
    m_litterId.clear();
    if (m_sheet)
        m_sheet->clear();

    const int criterion = m_criterion->currentIndex();
    // The detail column is shown only for criteria other than names, headed with the chosen
    // criterion's text, for example "Farbe".
    m_hitView->setColumnHidden(HitDetail, criterion == Names);
    if (criterion != Names)
        m_hits->setHorizontalHeaderItem(HitDetail, new QStandardItem(m_criterion->currentText()));
    // The query is kept so followHits can run exactly this search again after store changes, even
    // if the widgets have been changed in the meantime.
    m_query = Query{m_pattern->text(), m_restriction->currentIndex(), criterion, m_target->currentIndex()};
    runQuery(*m_query);
}

void SearchWidget::runQuery(const Query &query)
{
    m_hits->removeRows(0, m_hits->rowCount());
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString &pattern = query.pattern;
    const int sex = query.restriction;
    const int criterion = query.criterion;
    const int target = query.target;
    // Every hit of one search gets the same icon, chosen by the target alone.
    const QIcon icon = animalKindIcon(target == Foreign ? AnimalKind::Foreign
                                      : target == Young ? AnimalKind::Young
                                                        : AnimalKind::Stock);
    SUCHTREFFER_ hits;
    switch (criterion) {
    // Names and studbook numbers use the plain search calls, which get the criterion index to tell
    // the two apart.
    case Names:
    case Studbook:
        hits = target == Stock     ? store.animals().searchStammtiere(pattern, sex, criterion)
               : target == Foreign ? store.animals().searchFremdtiere(pattern, sex, criterion)
                                   : store.animals().searchJungtiere(pattern, sex, criterion);
        break;
    // Chip codes are searched only among stock animals; for the other targets no search runs and
    // hits keeps its default value.
    case Chip:
        if (target == Stock)
            hits = store.animals().searchStammExtras(pattern, sex);
        break;
    // Breed and colour, and any other index, search the colour tables, which are again told apart
    // by the criterion index.
    default:
        hits = target == Stock     ? store.animals().searchStammColors(pattern, sex, criterion)
               : target == Foreign ? store.animals().searchFremdtierColors(pattern, sex, criterion)
                                   : store.animals().searchJungtierColors(pattern, sex, criterion);
        break;
    }
    showHits(hits, icon);
    // The count is taken from the rows actually added, not from the lists of the store's answer.
    setHitCount(QStringLiteral("  <b>%1</b>   ").arg(m_hits->rowCount()));
}

void SearchWidget::showHits(const SUCHTREFFER_ &hits, const QIcon &icon)
{
    // The three lists are read only up to the shortest one. For example, 5 names, 5 IDs and 4
    // codes give 4 rows.
    const qsizetype count = std::min({hits.names.size(), hits.ids.size(), hits.codes.size()});
    for (qsizetype i = 0; i < count; ++i) {
        auto *name = new SpecialItem(hits.names[i]);
        name->setIcon(icon);
        m_hits->appendRow({name, new SpecialItem(hits.codes[i].trimmed()), new SpecialItem(hits.ids[i].trimmed())});
    }
}

void SearchWidget::trefferClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The key is read from the clicked row's hidden key column, whichever column was clicked.
    const QString key = m_hits->item(index.row(), HitKey)->text();
    if (key.isEmpty())
        return;
    // Embedded, the hit is handed to whoever listens; free-standing, it is shown in this window's
    // tabs.
    if (m_embedded)
        emit openByID(key);
    else
        showAnimal(key);
}

void SearchWidget::searchExtended(const QString &pattern, int restriction, int criterion, int target)
{
    // Set for the whole call so that searchForMe ignores anything the presets might start.
    m_busy = true;
    const WaitCursor busy;
    if (!m_embedded)
        setRelativesEnabled(false);
    // A restriction of -1 leaves all three boxes as they are.
    if (restriction != -1) {
        m_restriction->setCurrentIndex(restriction);
        m_criterion->setCurrentIndex(criterion);
        m_target->setCurrentIndex(target);
    }
    // An empty pattern leaves the field and the current hits untouched.
    if (!pattern.isEmpty()) {
        m_pattern->setText(pattern);
        lookFor();
    }
    if (isHidden())
        show();
    m_busy = false;
}

void SearchWidget::clearResults()
{
    // With no kept query, followHits runs nothing until the next search.
    m_query.reset();
    m_pattern->clear();
    m_hits->removeRows(0, m_hits->rowCount());
    m_shownId.clear();
    m_openId.clear();
    m_litterId.clear();
    // Only the free-standing window has a sheet and tabs to reset.
    if (m_sheet) {
        m_sheet->clear();
        setRelativesEnabled(false);
    }
}

void SearchWidget::extend()
{
    // The current pattern and box indices are passed in the same order as the parameters of
    // searchExtended.
    emit goSearchExtended(m_pattern->text(), m_restriction->currentIndex(), m_criterion->currentIndex(),
                          m_target->currentIndex());
}

void SearchWidget::backToMausList()
{
    emit showMausList();
}

#include "moc_SearchWidget.cpp"
