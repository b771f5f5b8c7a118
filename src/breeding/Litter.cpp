/*
 * Builds the litter page: a tree view over an item model of litters and their rows, a narrow tool
 * column of buttons on the left, and the menus whose actions work on the current row. Each action
 * is created once and placed in the tool menu and the context menu alike, so one enabled state
 * shows in both. Whether an action is on combines two things: the per-row rules from
 * LitterMenuState and the m_waiting set of entries whose windows are not installed, joined in
 * enable(). The set is filled by waiting() at creation, trimmed by connectYoungActions, and
 * brought up to date by enableSaleDialogs each time popTheContextMenu runs, before it enables
 * anything.
 */
#include "Litter.h"

#include "IconButton.h"
#include "LitterIcons.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreSales.h"
#include "ThemeIcon.h"
#include "LitterSheets.h"
#include "YoungExport.h"
#include "YoungSales.h"
#include "YoungStatus.h"

#include <QActionGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPair>
#include <QToolButton>
#include <QVBoxLayout>

// Walks up the parent chain until the parent is invalid, so a child row yields the top-level row
// it hangs under, a top-level row yields itself, and an invalid index comes back unchanged.
QModelIndex topLevelIndex(const QModelIndex &index)
{
    QModelIndex top = index;
    while (top.parent().isValid())
        top = top.parent();
    return top;
}

Litter::Litter(QWidget *parent)
    : QWidget(parent)
{
    // Any nonzero Wurfsalter setting gives the "(Alter)" header and zero gives the plain one; it
    // is read once here, so changing the setting later does not relabel a page that is already
    // open.
    m_lossHeader = ProgramSettings::instance().readInt(SettingId::Wurfsalter) != 0 ? tr("Verlust am (Alter)")
                                                                                   : tr("Verlust am");
    m_young = new LitterYoungEntries(*this);
    // Actions must exist before createMenus adds them, and both menus must exist before
    // createToolColumn hangs m_toolMenu and m_statMenu on its buttons.
    createActions();
    createMenus();

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    auto *column = new QFrame(this);
    column->setFixedWidth(36);
    createToolColumn(column);
    // The tool column spans both grid rows at the left; the tree takes column 1, and the stretch
    // factors hand any extra space to the tree.
    grid->addWidget(column, 0, 0, 2, 1);

    m_view = new SpecialTreeView(this);
    m_model = new SpecialItemModel(this);
    m_model->setColumnCount(ColumnCount);
    m_model->setHorizontalHeaderLabels({tr("Wurf"), tr("Name"), tr("m/w/tgb"), tr("Farbe"), tr("Gencode"),
                                        tr("Abgabe am"), tr("Abnehmer"), m_lossHeader, tr("Ursache"), tr("ZB_Nr."),
                                        tr("ID"), tr("SID"), tr("Real ID"), tr("interne Kennung")});
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setIconSize(QSize(LitterIcons::Width, LitterIcons::Height));
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->header()->setSortIndicator(WurfColumn, Qt::DescendingOrder);
    // These columns hold data the menus need but the user does not see; popTheContextMenu reads
    // RealIdColumn and CodeColumn from them.
    for (const int hidden : {GenCodeColumn, StockIdColumn, RealIdColumn, CodeColumn})
        m_view->setColumnHidden(hidden, true);
    grid->addWidget(m_view, 0, 1, 2, 1);
    grid->setRowStretch(0, 30);
    grid->setColumnStretch(1, 30);

    connect(m_view, &QTreeView::clicked, this, &Litter::aSingleClick);
    connect(m_view, &QWidget::customContextMenuRequested, this, &Litter::popTheContextMenu);
    connect(m_view, &QTreeView::doubleClicked, this, &Litter::aDoubleClick);
}

// Every action is parented to this widget, so it lives as long as the page; a null iconName leaves
// it without an icon, and a null menu leaves placing it to the caller, as createMenus does for all
// of them.
QAction *Litter::makeAction(QMenu *menu, const QString &text, const char *iconName)
{
    auto *action = new QAction(text, this);
    if (iconName)
        action->setIcon(themeIcon(iconName, QStyle::SP_FileIcon));
    if (menu)
        menu->addAction(action);
    return action;
}

// An action marked here goes into m_waiting and is switched off; enable() keeps it off until
// connectYoungActions or enableSaleDialogs removes it from the set.
QAction *Litter::waiting(QAction *action)
{
    m_waiting.insert(action);
    action->setEnabled(false);
    return action;
}

// Example: enable(m_litterSheet, true) still leaves the entry off while LitterSheets::litterSheet
// is not open, because enableSaleDialogs has then put it into m_waiting.
void Litter::enable(QAction *action, bool applies)
{
    action->setEnabled(applies && !m_waiting.contains(action));
}

void Litter::createActions()
{
    // The take-over into the stock, the sales windows (buyer directory), the
    // data sheets, certificates and export come with their own windows; until
    // then their entries are shown disabled.
    m_newLitter = makeAction(nullptr, tr("Neuen Wurf anlegen"));
    connect(m_newLitter, &QAction::triggered, this, &Litter::doInput);
    m_editLitter = makeAction(nullptr, tr("Wurf bearbeiten...Details anzeigen"));
    // qOverload<> picks the modInput overload without arguments, since the name is overloaded.
    connect(m_editLitter, &QAction::triggered, this, qOverload<>(&Litter::modInput));
    m_delLitter = makeAction(nullptr, tr("Wurf löschen"));
    connect(m_delLitter, &QAction::triggered, this, &Litter::delLitter);
    m_photos = makeAction(nullptr, tr("Photos/Bemerkungen anzeigen"), "camera-photo");
    connect(m_photos, &QAction::triggered, this, &Litter::gotoPhoto);
    m_weighings = makeAction(nullptr, tr("Wägungen anzeigen"), "office-chart-line");
    connect(m_weighings, &QAction::triggered, this, &Litter::gotoWaage);
    // These entries start waiting; connectYoungActions releases six of them right after wiring
    // their slots, leaving reservePlus, giveAway, paid, editGiveAway, buyer and descent for
    // enableSaleDialogs to release.
    m_manualTake = waiting(makeAction(nullptr, tr("Junges manuell übernehmen")));
    m_autoTake = waiting(makeAction(nullptr, tr("Junges automatisch übernehmen")));
    m_allTake = waiting(makeAction(nullptr, tr("Kompletten Wurf übernehmen")));
    m_reserve = waiting(makeAction(nullptr, tr("Junges reservieren (einfach)")));
    m_reserve->setIcon(LitterIcons::status(YoungStatus::Reserved));
    m_reservePlus = waiting(makeAction(nullptr, tr("Junges reservieren (plus)"), "contact-new"));
    m_unreserve = waiting(makeAction(nullptr, tr("Reservierung entfernen"), "edit-delete"));
    m_giveAway = waiting(makeAction(nullptr, tr("Junges abgeben")));
    m_giveAway->setIcon(LitterIcons::status(YoungStatus::GivenAway));
    m_paid = waiting(makeAction(nullptr, tr("Junges angezahlt/bezahlt")));
    m_paid->setIcon(LitterIcons::status(YoungStatus::Paid));
    m_editGiveAway = waiting(makeAction(nullptr, tr("Abgabedaten bearbeiten"), "document-edit"));
    m_takeBack = waiting(makeAction(nullptr, tr("Rücknahme/-kauf")));
    m_takeBack->setIcon(LitterIcons::status(YoungStatus::TakenBack));
    m_inbreeding = makeAction(nullptr, tr("Inzuchtkoeffizient d. Jungtiers"), "view-statistics");
    connect(m_inbreeding, &QAction::triggered, this, &Litter::inzKoeffizient);
    m_stammdata = makeAction(nullptr, tr("Stammdaten aufrufen"));
    m_stammdata->setIcon(LitterIcons::status(YoungStatus::InStock));
    connect(m_stammdata, &QAction::triggered, this, &Litter::openStammdata);
    m_otherParent = makeAction(nullptr, tr("Gehe zum Vater"), "go-up");
    connect(m_otherParent, &QAction::triggered, this, &Litter::gotoOtherParent);
    // Connected now, but the entry stays off while it is in m_waiting, i.e. until the buyer
    // directory is installed.
    m_buyer = waiting(makeAction(nullptr, tr("Öffne Abnehmerdaten"), "contact-new"));
    connect(m_buyer, &QAction::triggered, this, &Litter::gotoAbnehmer);
    m_testPairing = makeAction(nullptr, tr("Testverpaarung: Jungtier/Stammtier"), "view-list-tree");
    connect(m_testPairing, &QAction::triggered, this, &Litter::testverpaarung);
    m_litterSheet = makeAction(nullptr, tr("Datenblatt für den Wurf"), "document-print");
    connect(m_litterSheet, &QAction::triggered, this, &Litter::printLitterSheet);
    m_youngSheet = makeAction(nullptr, tr("Datenblatt für Jungtier"), "document-print");
    connect(m_youngSheet, &QAction::triggered, this, &Litter::printYoungSheet);
    m_descent = waiting(makeAction(nullptr, tr("Abstammungsnachweis"), "document-print"));
    connect(m_descent, &QAction::triggered, this, &Litter::abNachweis);
    m_printPedigree = makeAction(nullptr, tr("Drucke Stammbaum"), "document-print");
    connect(m_printPedigree, &QAction::triggered, this, &Litter::printStammbaum);
    m_export = makeAction(nullptr, tr("Jungtierdaten exportieren"), "document-export");
    connect(m_export, &QAction::triggered, this, &Litter::exportYoung);
    m_ratio = makeAction(nullptr, tr("Verhältnis m/w"));
    // The data values 0 and 1 tell the two statistics apart, since the group's triggered signal
    // hands statMenuTriggered only the action.
    m_ratio->setData(0);
    m_sizes = makeAction(nullptr, tr("Wurfgrößen"));
    m_sizes->setData(1);
    auto *statistics = new QActionGroup(this);
    // Not exclusive: the group only gathers the two actions under one triggered signal and does
    // not turn them into radio choices.
    statistics->setExclusive(false);
    statistics->addAction(m_ratio);
    statistics->addAction(m_sizes);
    // Runs after all actions exist, because it connects and releases entries created above.
    connectYoungActions();
    connect(statistics, &QActionGroup::triggered, this, &Litter::statMenuTriggered);
}

void Litter::createMenus()
{
    m_toolMenu = new QMenu(this);
    // The same action objects sit in this menu and in the context menu, so enabling one in
    // popTheContextMenu changes both entries.
    m_toolMenu->addActions({m_newLitter, m_editLitter, m_delLitter});

    // This menu appears twice: as the last submenu of the context menu and as the menu of a tool
    // button in createToolColumn.
    m_statMenu = new QMenu(tr("Statistiken"), this);
    m_statMenu->setIcon(themeIcon("office-chart-bar", QStyle::SP_FileDialogDetailedView));
    m_statMenu->addActions({m_ratio, m_sizes});

    m_contextMenu = new QMenu(this);
    m_contextMenu->addActions({m_newLitter, m_editLitter, m_delLitter});
    m_contextMenu->addSeparator();
    m_contextMenu->addActions({m_photos, m_weighings});
    m_contextMenu->addSeparator();
    m_takeMenu = m_contextMenu->addMenu(tr("Tiere übernehmen..."));
    m_takeMenu->addActions({m_manualTake, m_autoTake, m_allTake});
    m_contextMenu->addSeparator();
    m_saleMenu = m_contextMenu->addMenu(tr("Abgabe/Finanz..."));
    m_saleMenu->addActions({m_reserve, m_reservePlus, m_unreserve, m_giveAway, m_paid, m_editGiveAway, m_takeBack});
    m_contextMenu->addSeparator();
    m_contextMenu->addActions({m_inbreeding, m_stammdata, m_otherParent, m_buyer});
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_testPairing);
    m_contextMenu->addSeparator();
    m_outputMenu = m_contextMenu->addMenu(tr("Ausgabe/Drucken..."));
    m_outputMenu->addActions({m_litterSheet, m_youngSheet, m_descent});
    m_contextMenu->addSeparator();
    m_pedigreeMenu = m_contextMenu->addMenu(tr("Stammbaum..."));
    m_pedigreeMenu->addAction(m_printPedigree);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_export);
    m_contextMenu->addSeparator();
    m_contextMenu->addMenu(m_statMenu);
}

void Litter::createToolColumn(QWidget *column)
{
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);
    // Every button goes through this lambda: built by IconButton::tool with size 34, flat until
    // hovered, added to the layout in call order and kept in m_buttons.
    auto button = [&](const QString &tip, const QIcon &icon, int iconSize) {
        QToolButton *b = IconButton::tool(column, icon, iconSize, tip, 34);
        b->setAutoRaise(true);
        layout->addWidget(b);
        m_buttons.append(b);
        return b;
    };
    QToolButton *menu =
        button(tr("<qt>Öffnet ein Menü mit allen Funktionen,<br>die für die Wurf-/Jungtierbearbeitung und -anlage "
                  "verfügbar sind.</qt>"),
               themeIcon("application-menu", QStyle::SP_FileDialogListView), 34);
    menu->setMenu(m_toolMenu);
    // InstantPopup opens the menu on a plain press, with no separate arrow to hit.
    menu->setPopupMode(QToolButton::InstantPopup);
    layout->addSpacing(5);
    connect(button(tr("Alle Würfe öffnen"), themeIcon("go-down", QStyle::SP_ArrowDown), 32),
            &QToolButton::clicked, this, &Litter::openAll);
    connect(button(tr("Alle Würfe schließen"), themeIcon("go-up", QStyle::SP_ArrowUp), 32),
            &QToolButton::clicked, this, &Litter::closeAll);
    // The stretch pushes the statistics and reservation buttons to the bottom of the column, away
    // from the menu and open/close buttons at the top.
    layout->addStretch(10);
    QToolButton *statistics = button(tr("Diverse Statistiken darstellen"), m_statMenu->icon(), 32);
    statistics->setMenu(m_statMenu);
    statistics->setPopupMode(QToolButton::InstantPopup);
    connect(button(tr("Reservierung/Abgabe"), LitterIcons::status(YoungStatus::Reserved), 32),
            &QToolButton::clicked, this, &Litter::openAuftrag);
    layout->addSpacing(20);
}

// Releases the take-over entries, reserve, unreserve and takeBack from m_waiting and wires every
// sale slot; reservePlus, paid, giveAway and editGiveAway get their slots here but stay waiting
// until enableSaleDialogs finds their windows.
void Litter::connectYoungActions()
{
    m_waiting.remove(m_manualTake);
    m_waiting.remove(m_autoTake);
    m_waiting.remove(m_allTake);
    m_waiting.remove(m_reserve);
    m_waiting.remove(m_unreserve);
    m_waiting.remove(m_takeBack);
    connect(m_manualTake, &QAction::triggered, this, &Litter::setManualNew);
    connect(m_autoTake, &QAction::triggered, this, &Litter::setAutoNew);
    connect(m_allTake, &QAction::triggered, this, &Litter::setAllAutoNew);
    connect(m_reserve, &QAction::triggered, this, &Litter::reserve);
    // Reserving and removing a reservation both run reserve().
    connect(m_unreserve, &QAction::triggered, this, &Litter::reserve);
    connect(m_reservePlus, &QAction::triggered, this, &Litter::reservePlus);
    connect(m_paid, &QAction::triggered, this, &Litter::bezahlung);
    connect(m_giveAway, &QAction::triggered, this, &Litter::giveAway);
    connect(m_editGiveAway, &QAction::triggered, this, &Litter::modGiveAway);
    connect(m_takeBack, &QAction::triggered, this, &Litter::backOrdered);
}

// Each pair maps an action to whether its window is installed: installed takes it out of
// m_waiting, missing puts it back, so the set follows the windows on each call instead of only
// growing. Two actions share YoungSales::pay and two share YoungSales::giveAway, so each pair
// comes and goes together; m_export and the two sheet entries start outside the set and can only
// join it here.
void Litter::enableSaleDialogs()
{
    // The dialogs live in libraries above this one; without them the entries wait.
    const QList<QPair<QAction *, bool>> entries{{m_reservePlus, YoungSales::pay.isOpen()},
                                                {m_export, YoungExport::exportYoung.isOpen()},
                                                {m_litterSheet, LitterSheets::litterSheet.isOpen()},
                                                {m_youngSheet, LitterSheets::youngSheet.isOpen()},
                                                {m_descent, LitterSheets::certificate.isOpen()},
                                                {m_paid, YoungSales::pay.isOpen()},
                                                {m_giveAway, YoungSales::giveAway.isOpen()},
                                                {m_editGiveAway, YoungSales::giveAway.isOpen()},
                                                {m_buyer, YoungSales::buyerDirectory.isOpen()}};
    for (const auto &[entry, installed] : entries) {
        if (installed)
            m_waiting.remove(entry);
        else
            m_waiting.insert(entry);
    }
}

// Lists every action created in createActions, in creation order.
QList<QAction *> Litter::menuActions() const
{
    return {m_newLitter,  m_editLitter,   m_delLitter, m_photos,      m_weighings,   m_manualTake, m_autoTake,
            m_allTake,    m_reserve,      m_reservePlus, m_unreserve, m_giveAway,    m_paid,       m_editGiveAway,
            m_takeBack,   m_inbreeding,   m_stammdata, m_otherParent, m_buyer,       m_testPairing, m_litterSheet,
            m_youngSheet, m_descent,      m_printPedigree, m_export,  m_ratio,       m_sizes};
}

void Litter::popTheContextMenu(const QPoint &point)
{
    // The menu works on the view's current index, not on the row under point; that index is kept
    // in m_menuIndex.
    const QModelIndex current = m_view->currentIndex();
    m_menuIndex = current;
    // A valid row is first handled as a single click, so whatever aSingleClick sets up is in place
    // before the entries are judged.
    if (current.isValid())
        aSingleClick(current);
    // Without a current row each siblingAtColumn is invalid and its data converts to an empty
    // string, so key is empty, toInt gives code 0 and hasBuyer is false; LitterMenuState::forRow
    // then decides for code 0.
    const QString key = current.siblingAtColumn(RealIdColumn).data().toString().simplified();
    const int code = current.siblingAtColumn(CodeColumn).data().toString().toInt();
    const bool hasBuyer = !current.siblingAtColumn(BuyerColumn).data().toString().simplified().isEmpty();
    // The sales store is asked only when the status code is at least YoungStatus::Available; lower
    // codes skip the lookup and count as having no take-back.
    const bool hasTakeBack =
        code >= YoungStatus::Available && ObjectDataStore::instance().sales().hasRuecknahmeOfTier(key);
    m_menuState = LitterMenuState::forRow(code, hasTakeBack, hasBuyer);
    // Refreshes m_waiting before any enable() below, so an entry whose window was installed since
    // the last popup is released now.
    enableSaleDialogs();

    enable(m_manualTake, m_menuState.manualTake);
    enable(m_autoTake, m_menuState.autoTake);
    // The submenu's own action is set directly, not through enable(), so m_waiting does not hold
    // it back.
    m_saleMenu->menuAction()->setEnabled(m_menuState.saleMenu);
    enable(m_reserve, m_menuState.reserve);
    // Plain and plus reservation share the reserve flag, but the plus entry stays off while
    // YoungSales::pay is not open.
    enable(m_reservePlus, m_menuState.reserve);
    enable(m_unreserve, m_menuState.unreserve);
    enable(m_giveAway, m_menuState.giveAway);
    enable(m_paid, m_menuState.paid);
    enable(m_editGiveAway, m_menuState.editGiveAway);
    enable(m_takeBack, m_menuState.takeBack);
    enable(m_buyer, m_menuState.buyer);
    enable(m_stammdata, m_menuState.stammdata);
    for (QAction *young : {m_inbreeding, m_testPairing, m_youngSheet, m_descent, m_printPedigree, m_export})
        enable(young, m_menuState.youngEntries);
    // Allowed for any row, yet enable() still keeps m_litterSheet off while its sheet window is
    // missing.
    for (QAction *always : {m_allTake, m_photos, m_weighings, m_litterSheet, m_newLitter, m_editLitter, m_delLitter,
                            m_ratio, m_sizes})
        enable(always, true);
    // Going to the other parent is offered only when partnerKeyOf finds a key for the current row.
    enable(m_otherParent, !partnerKeyOf(current).isEmpty());

    // On a female's page the other parent is the father, otherwise the mother; text and icon are
    // reset on each popup because one action serves both cases.
    if (m_isFemale) {
        m_otherParent->setText(tr("Gehe zum Vater"));
        m_otherParent->setIcon(themeIcon("go-up", QStyle::SP_ArrowUp));
    } else {
        m_otherParent->setText(tr("Gehe zur Mutter"));
        m_otherParent->setIcon(themeIcon("go-previous", QStyle::SP_ArrowLeft));
    }
    // The point comes in the coordinates of the view's viewport.
    m_menuPoint = m_view->viewport()->mapToGlobal(point);
    // popup() returns at once; the chosen entry runs later through its own triggered connection,
    // and m_menuPoint keeps the global position the menu opened at.
    m_contextMenu->popup(m_menuPoint);
}

#include "moc_Litter.cpp"
