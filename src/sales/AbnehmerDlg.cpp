/*
 * Runs the buyer directory: a list of buyer names from the address directory base, an HTML address
 * pane, and a tree of the chosen buyer's animals with a context menu and editing dialogs. Choosing
 * a name goes through loadAbnehmer to openAbnehmer, which sets the shown id, clears both panes and
 * refills them for that designation. chosenTier carries the animal key picked in the tree out of
 * the dialog: the go-to actions accept with it set, while the close button clears it first. ADlg
 * and BuyerDeletion change buyers in the store, and the list is not refilled here.
 */
#include "AbnehmerDlg.h"

#include "ADlg.h"
#include "AnimalKey.h"
#include "ADRESSE_.h"
#include "AbtierAbDlg.h"
#include "AddressHtml.h"
#include "BackDirectDlg.h"
#include "BuyerDeletion.h"
#include "ContactLinks.h"
#include "IconButton.h"
#include "Litter.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "ToolBarRow.h"
#include "WriteCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon buyerIcon()
{
    return themeIcon("im-user", QStyle::SP_DirHomeIcon);
}
} // namespace

AbnehmerDlg::AbnehmerDlg(QWidget *parent, const QString &designation, const QString &animalKey)
    : AddressDirectory(parent, tr("Abnehmerverzeichnis"), tr("  Abnehmerverzeichnis:"), QStringLiteral("buyers"),
                       QColor(225, 206, 173), buyerIcon())
{
    buildActions();
    QWidget *bar = buildButtonBar();
    buildTree();
    arrange(bar);

    // fillNames runs before currentItemChanged is connected, so a current row set while filling
    // does not trigger loadAbnehmer. The requested buyer is shown explicitly below; an empty
    // designation shows only an empty address pane and fills no tree.
    fillNames(designation);
    // The pane follows the current row, whether a click or the keyboard moved it.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) { loadAbnehmer(item); });
    showAdresse(designation);
    if (!designation.isEmpty()) {
        setShownId(ObjectDataStore::instance().addresses().getAbnehmerIdByName(designation));
        showAbnehmer(designation, animalKey);
    }
    // The hand-over and take-back dialogs opened from here change what the tree shows.
    using G = store::TableGroup;
    followStore({G::Stamm, G::StammStatus, G::Wurf, G::Abnehmer, G::Ruecknahme});
    m_closeButton->setFocus();
}

// Supplies the base list with the buyer names from the address store.
QStringList AbnehmerDlg::listedNames() const
{
    return ObjectDataStore::instance().addresses().getAbnehmerNames();
}

// Turns a buyer id into the designation that the list shows for it.
QString AbnehmerDlg::nameOf(const QString &id) const
{
    return ObjectDataStore::instance().addresses().getAbnehmerName(id);
}

// Reopens a designation and passes chosenTier on as the animal key, so the picked animal is kept.
void AbnehmerDlg::showAgain(const QString &designation)
{
    openAbnehmer(designation, chosenTier);
}

void AbnehmerDlg::showNone()
{
    clearAbnehmer();
}

// The open-all and close-all actions repeat two toolbar buttons inside the context menu.
void AbnehmerDlg::buildActions()
{
    m_gotoStamm = new QAction(tr("Gehe zum Stammtier"), this);
    connect(m_gotoStamm, &QAction::triggered, this, &AbnehmerDlg::gotoStamm);
    m_gotoJung = new QAction(tr("Gehe zum Jungtier/Wurf"), this);
    connect(m_gotoJung, &QAction::triggered, this, &AbnehmerDlg::gotoJung);
    m_gotoAbnehmer = new QAction(tr("Öffne Ex-Abnehmer aus Rückkauf"), this);
    connect(m_gotoAbnehmer, &QAction::triggered, this, &AbnehmerDlg::gotoAbnehmer);
    m_modAbgabe = new QAction(themeIcon("document-edit", QStyle::SP_FileDialogDetailedView),
                              tr("Abgabedaten bearbeiten"), this);
    connect(m_modAbgabe, &QAction::triggered, this, &AbnehmerDlg::modAbgabe);
    m_modRueck = new QAction(themeIcon("edit-undo", QStyle::SP_ArrowBack), tr("Rücknahme/-kauf bearbeiten"), this);
    connect(m_modRueck, &QAction::triggered, this, &AbnehmerDlg::modRueck);
    m_modTod = new QAction(themeIcon("edit-delete", QStyle::SP_TrashIcon), tr("Todesdaten bearbeiten"), this);
    connect(m_modTod, &QAction::triggered, this, &AbnehmerDlg::modTod);
    m_openAllAction = new QAction(themeIcon("list-add", QStyle::SP_ArrowDown), tr("Erweitern aller Abgabetierdaten"),
                                  this);
    connect(m_openAllAction, &QAction::triggered, this, &AbnehmerDlg::openAll);
    m_closeAllAction = new QAction(themeIcon("list-remove", QStyle::SP_ArrowUp), tr("Abgabetierdaten minimieren"),
                                   this);
    connect(m_closeAllAction, &QAction::triggered, this, &AbnehmerDlg::closeAll);
}

// Each tool button calls its slot directly. Only the close button goes through ok_pressed, which
// clears chosenTier before accepting. The stretch pushes the close button to the right end of the
// bar.
QWidget *AbnehmerDlg::buildButtonBar()
{
    auto *bar = new QFrame(this);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    ToolBarRow tools(bar, row);
    tools.add("list-add-user", QStyle::SP_FileIcon, tr("Neuen Abnehmer eingeben"), this, &AbnehmerDlg::newAbnehmer);
    tools.add("document-edit", QStyle::SP_FileDialogDetailedView, tr("Abnehmerdaten bearbeiten"), this,
              &AbnehmerDlg::modAbnehmer);
    tools.add("list-remove-user", QStyle::SP_TrashIcon, tr("Abnehmer löschen"), this, &AbnehmerDlg::delAbnehmer);
    tools.addSeparator();
    tools.add("document-print", QStyle::SP_FileDialogListView, tr("Abnehmer-Liste ausgeben"), this,
              &AbnehmerDlg::doOutputList);
    tools.add("document-print-preview", QStyle::SP_FileDialogInfoView, tr("Daten des aktuellen Abnehmers ausgeben"),
              this, &AbnehmerDlg::doOutputSingle);
    tools.add("edit-copy", QStyle::SP_DialogSaveButton, tr("Adressdaten in die Zwischenablage"), this,
              &AbnehmerDlg::snipAdress);
    tools.addSeparator();
    m_openAllButton = tools.add("list-add", QStyle::SP_ArrowDown, tr("Erweitern aller Abgabetierdaten"), this,
                                &AbnehmerDlg::openAll);
    m_closeAllButton = tools.add("list-remove", QStyle::SP_ArrowUp, tr("Abgabetierdaten minimieren"), this,
                                 &AbnehmerDlg::closeAll);
    row->addStretch(10);
    m_closeButton = IconButton::push(bar, themeIcon("window-close", QStyle::SP_DialogCloseButton), 25,
                                     tr("Abnehmerverwaltung schließen"));
    m_closeButton->setObjectName(QStringLiteral("close"));
    connect(m_closeButton, &QPushButton::clicked, this, &AbnehmerDlg::ok_pressed);
    row->addWidget(m_closeButton);
    return bar;
}

// The price caption includes the currency setting; for example, a setting of EUR gives "Preis
// [EUR]". Only column 1, the date, resizes to its contents. KeyColumn stays hidden, although
// popTheContextMenu reads the animal key from it.
void AbnehmerDlg::buildTree()
{
    m_model = new SpecialItemModel(this);
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    m_model->setHorizontalHeaderLabels(
        {tr("Name"), tr("Datum"), tr("Preis [%1]").arg(currency), tr("Bem."), tr("Tier"), tr("IDs")});
    m_view = new SpecialClickTreeView(informationFrame());
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setIconSize(QSize(20, 12));
    m_view->setColumnWidth(NameColumn, 120);
    m_view->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_view->setColumnHidden(KeyColumn, true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &AbnehmerDlg::popTheContextMenu);
    informationColumn()->addWidget(m_view, 10);
}

// An empty designation renders a default-constructed address without a store lookup.
void AbnehmerDlg::showAdresse(const QString &designation)
{
    const ADRESSE_ buyer =
        designation.isEmpty() ? ADRESSE_{} : ObjectDataStore::instance().addresses().getAbnehmerByName(designation);
    m_address->setHtml(AddressHtml::buyerPane(buyer));
}

// Removing the top-level rows also drops their child rows.
void AbnehmerDlg::clearAbnehmer()
{
    showAdresse(QString());
    m_model->removeRows(0, m_model->rowCount());
}

void AbnehmerDlg::openAbnehmer(const QString &designation, const QString &animalKey)
{
    setShownId(ObjectDataStore::instance().addresses().getAbnehmerIdByName(designation));
    clearAbnehmer();
    showAdresse(designation);
    showAbnehmer(designation, animalKey);
}

// A null item, which Qt passes when the list loses its current row, leaves both panes unchanged.
void AbnehmerDlg::loadAbnehmer(QListWidgetItem *item)
{
    if (item)
        openAbnehmer(item->text(), QString());
}

void AbnehmerDlg::openLink(const QUrl &url)
{
    ContactLinks::open(this, url);
}

// The clicked index and animal key are recorded before anything is enabled. chosenTier comes from
// the KeyColumn of the index topLevelIndex returns, not from the clicked row itself, and kind is
// the clicked row's NameColumn text. A row whose NameColumn has the user-role string Sum is the
// summary row. The menu is built once, on first use.
void AbnehmerDlg::popTheContextMenu(const QPoint &pos)
{
    const QModelIndex current = m_view->currentIndex();
    m_detailRow = current;
    const QModelIndex top = topLevelIndex(current);
    chosenTier = top.isValid() ? top.siblingAtColumn(KeyColumn).data().toString() : QString();
    const QString kind = current.isValid() ? current.siblingAtColumn(NameColumn).data().toString() : QString();
    const bool sumRow = current.isValid() && current.siblingAtColumn(NameColumn).data(Qt::UserRole).toString() == "Sum";
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(m_gotoStamm);
        m_menu->addAction(m_gotoJung);
        m_menu->addSeparator();
        m_menu->addAction(m_openAllAction);
        m_menu->addAction(m_closeAllAction);
    }
    // With no animal key, or on the summary row, both go-to actions are disabled, and an empty
    // tree opens no menu at all. Otherwise AnimalKey::isYoung decides: true enables only gotoJung,
    // false only gotoStamm.
    if (sumRow || chosenTier.isEmpty()) {
        if (m_model->rowCount() == 0)
            return;
        m_gotoStamm->setEnabled(false);
        m_gotoJung->setEnabled(false);
    } else {
        const bool young = AnimalKey::isYoung(chosenTier);
        m_gotoStamm->setEnabled(!young);
        m_gotoJung->setEnabled(young);
    }
    // The editing actions are kept ready for the rows they fit, though the menu does not list them.
    const bool child = current.parent().isValid();
    // A sale row is a child row named "Rücknahme:" or containing ". Abgabe". Only such rows enable
    // the take-back editor and the jump to the former buyer, and only a child "Tod:" row enables
    // the death editor. The summary row disables all of them, including the hand-over editor.
    const bool sale = child && (kind == tr("Rücknahme:") || kind.contains(QStringLiteral(". Abgabe")));
    m_modRueck->setEnabled(sale && !sumRow);
    m_gotoAbnehmer->setEnabled(sale && !sumRow);
    m_modTod->setEnabled(child && kind == tr("Tod:") && !sumRow);
    m_modAbgabe->setEnabled(!sumRow);
    m_menu->popup(m_view->viewport()->mapToGlobal(pos));
}

// Accepts with chosenTier still set from the context menu, so the caller can open that animal.
// This and gotoJung differ only in which of them popTheContextMenu enables.
void AbnehmerDlg::gotoStamm()
{
    accept();
}

void AbnehmerDlg::gotoJung()
{
    accept();
}

// The former buyer's name is read from the RemarkColumn of the row recorded at the last context
// menu. Nothing happens unless that name belongs to a stored buyer; otherwise the dialog switches
// to that buyer and keeps chosenTier as the animal to show.
void AbnehmerDlg::gotoAbnehmer()
{
    const QString former =
        m_detailRow.isValid() ? QModelIndex(m_detailRow).siblingAtColumn(RemarkColumn).data().toString() : QString();
    if (former.isEmpty() || ObjectDataStore::instance().addresses().getAbnehmerIdByName(former).isEmpty())
        return;
    openAbnehmer(former, chosenTier);
}

// Opens the hand-over editor for the animal picked in the context menu; nothing is reloaded here.
void AbnehmerDlg::modAbgabe()
{
    if (chosenTier.isEmpty())
        return;
    AbtierAbDlg dialog(this, true, chosenTier, QString());
    dialog.exec();
}

void AbnehmerDlg::modRueck()
{
    if (chosenTier.isEmpty())
        return;
    BackDirectDlg dialog(this, chosenTier);
    dialog.exec();
}

void AbnehmerDlg::modTod() {}

// Clears chosenTier before accepting, so a caller that reads it after exec, such as
// AAWidget::doModAbnehmer, opens no animal.
void AbnehmerDlg::ok_pressed()
{
    chosenTier = QString();
    accept();
}

void AbnehmerDlg::newAbnehmer()
{
    ADlg editor(this, QString());
    if (editor.exec() != QDialog::Accepted)
        return;
    // The list follows the store once the editor is gone and shows the buyer made there.
    setShownId(editor.abnehmerId());
}

// Edits the buyer under the list's current designation. It returns false only when no buyer is
// selected; a cancelled editor still returns true.
bool AbnehmerDlg::modAbnehmer()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item) {
        MessageBoxes::information(this, tr("Kein Abnehmer..."),
                                  tr("Es liegen keine Abnehmerdaten vor. Bitte markieren Sie zuerst den Abnehmer, der "
                                     "bearbeitet werden soll!"));
        return false;
    }
    ADlg editor(this, item->text());
    if (editor.exec() != QDialog::Accepted)
        return true;
    // The list follows the store and shows the buyer under its name now.
    setShownId(editor.abnehmerId());
    return true;
}

// A buyer that animals were handed over or reserved to stays: those animals
// would otherwise fall back to the offer with an empty buyer.
void AbnehmerDlg::delAbnehmer()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item) {
        MessageBoxes::information(this, tr("Kein Abnehmer..."),
                                  tr("Welcher Abnehmer...?\n\nBitte markieren Sie zuerst den Abnehmer, der gelöscht "
                                     "werden soll!"));
        return;
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString designation = item->text();
    // A designation without a stored id gives 0 for every count. It therefore passes the guard
    // below and reaches the deletion step, where the empty id is treated as a failed removal.
    const QString id = store.addresses().getAbnehmerIdByName(designation);
    const int handOvers = id.isEmpty() ? 0 : store.litters().countAbgabenOfAbnehmer(id);
    const int reservations = id.isEmpty() ? 0 : store.sales().countReservierungen(id);
    const int requests = id.isEmpty() ? 0 : store.sales().countNachfragen(id);
    const int takeBacks = id.isEmpty() ? 0 : int(store.sales().getRuecknahmeTiereOfAbnehmer(id).size());
    // The five values fill %1 to %5, in this order, in both message templates. The designation is
    // HTML-escaped because both messages are rich text.
    const QStringList counts{designation.toHtmlEscaped(), QString::number(handOvers), QString::number(reservations),
                             QString::number(requests), QString::number(takeBacks)};
    // Only hand-overs and reservations block deletion; requests and take-backs are reported but do
    // not. For example, 0 hand-overs, 0 reservations and 3 requests lead on to the confirmation.
    if (handOvers > 0 || reservations > 0) {
        MessageBoxes::information(
            this, tr("Nicht möglich..."),
            fillTemplate(tr("<qt>Der Abnehmer <b>%1</b> kann nicht gelöscht werden:<br>Auf ihn verweisen %2 "
                            "Abgaben, %3 Reservierungen, %4 Anfragen und %5 Rücknahmen.<br>Abgegebene oder "
                            "reservierte Tiere verlören sonst ihren Abnehmer.</qt>"),
                         counts));
        return;
    }
    const QString question =
        tr("<qt>Sie beabsichtigen den Abnehmer:<br> <br><p><font color=blue><h2>%1</h2></font></p>zu löschen?<br>Auf "
           "ihn verweisen %2 Abgaben, %3 Reservierungen, %4 Anfragen und %5 Rücknahmen.<br>Alle Daten sind "
           "unwiderruflich verloren.</qt>");
    // Button 0 is Ja; Nein or any other result returns.
    if (MessageBoxes::question(this, tr("Löschen?"), fillTemplate(question, counts), {tr("&Ja"), tr("&Nein")}, 0) != 0)
        return;
    // The list follows the store; a shown buyer goes with its row. A failed
    // write has been told by the store already.
    const WriteCheck check(store);
    // The error box appears when the id is empty or BuyerDeletion fails, and only while check.ok()
    // still holds.
    if ((id.isEmpty() || !BuyerDeletion(store).remove(id)) && check.ok())
        MessageBoxes::information(this, tr("Fehler"), tr("Datensatz konnte nicht gelöscht werden!"));
}

// Only top-level rows are expanded; deeper levels keep their own state, and closeAll below
// collapses the same rows.
void AbnehmerDlg::openAll()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_view->expand(m_model->index(row, 0));
}

void AbnehmerDlg::closeAll()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_view->collapse(m_model->index(row, 0));
}

// Copies the address pane as plain text, as currently rendered, without its HTML formatting.
void AbnehmerDlg::snipAdress()
{
    QApplication::clipboard()->setText(m_address->document()->toPlainText(), QClipboard::Clipboard);
}

#include "moc_AbnehmerDlg.cpp"
