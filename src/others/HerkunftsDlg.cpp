/*
 * The origin directory: a list of origin designations without the own breeding, an address pane,
 * and two stacked tables. One table shows the stock animals of the shown origin, the other the
 * foreign-bred animals linked to it. showOrigin resolves the designation to an ID, records it with
 * setShownId and fills both tables. showAgain refills them while keeping the tree state. New, edit
 * and delete go through HDlg or the store directly. The directory follows the store's table groups
 * and picks up their effects instead of refreshing by hand. m_selectedKey is set by the context
 * menus and cleared by the close button.
 */
#include "HerkunftsDlg.h"

#include "AddressHtml.h"
#include "ContactLinks.h"
#include "HDlg.h"
#include "HERKUNFT_.h"
#include "IconButton.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "ProgramSettings.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreStockNames.h"
#include "StringTables.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "ToolBarRow.h"
#include "TreeViewState.h"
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
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon originIcon()
{
    // The theme icon, with the standard home icon as fallback.
    return themeIcon("go-home", QStyle::SP_DirHomeIcon);
}
} // namespace

HerkunftsDlg::HerkunftsDlg(QWidget *parent, const QString &designation, const QString &animalKey)
    : AddressDirectory(parent, tr("Herkunftsverzeichnis"), tr("  Herkunftsverzeichnis:"), QStringLiteral("origins"),
                       QColor(182, 209, 235), originIcon())
{
    fillNames(designation);
    // A click on a designation shows that origin, with no animal key.
    connect(m_list, &QListWidget::itemClicked, this, &HerkunftsDlg::loadHerkunft);

    QWidget *bar = buildButtonBar();
    m_tables = new QStackedWidget(informationFrame());
    buildTables();
    informationColumn()->addWidget(m_tables, 1);
    arrange(bar);

    // A given designation is shown together with the animal key. Otherwise the address pane and
    // both tables start empty.
    if (!designation.isEmpty()) {
        showOrigin(designation, animalKey);
    } else {
        showAddress(designation);
        clearTables();
    }
    // The editors and the foreign-bred entry opened from here change what it shows.
    using G = store::TableGroup;
    followStore({G::Herkunft, G::Stamm, G::StammStatus, G::Ahnen});
    // The focus starts on the close button.
    m_closeButton->setFocus();
}

QStringList HerkunftsDlg::listedNames() const
{
    QStringList names = ObjectDataStore::instance().addresses().getHerkunftNames();
    // The own breeding is kept out of the list. delHerkunft also refuses it, should it be current.
    names.removeAll(MyBreeding);
    return names;
}

QString HerkunftsDlg::nameOf(const QString &id) const
{
    return ObjectDataStore::instance().addresses().getHerkunftName(id);
}

QWidget *HerkunftsDlg::buildButtonBar()
{
    auto *bar = new QFrame(this);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);

    // The text and icon of this button name the table that is shown. The stock table is added
    // first and so is shown first.
    m_viewButton = new QPushButton(tr("für eigene Tiere..."), bar);
    m_viewButton->setObjectName(QStringLiteral("view"));
    QFont bold = m_viewButton->font();
    bold.setBold(true);
    m_viewButton->setFont(bold);
    m_viewButton->setFixedSize(155, 32);
    QPalette colours = m_viewButton->palette();
    colours.setColor(QPalette::Button, panelColour());
    m_viewButton->setPalette(colours);
    m_viewButton->setIcon(themeIcon("user-home", QStyle::SP_DirHomeIcon));
    m_viewButton->setToolTip(tr("Zeigt in der Tabelle/Liste unten...<ul><li>...alle zugeordneten Stammtiere</li>"
                                "<li>...alle Fremdzuchttiere dieser Herkunft (Besitzer/Züchter)</li></ul>"));
    connect(m_viewButton, &QPushButton::clicked, this, &HerkunftsDlg::changeView);
    row->addWidget(m_viewButton);
    ToolBarRow tools(bar, row);
    tools.addSeparator();
    tools.add("document-new", QStyle::SP_FileIcon, tr("Neue Herkunft eingeben"), this, &HerkunftsDlg::newHerkunft);
    tools.add("document-edit", QStyle::SP_FileDialogDetailedView, tr("Herkunftsdaten bearbeiten"), this,
              &HerkunftsDlg::modHerkunft);
    tools.add("edit-delete", QStyle::SP_TrashIcon, tr("Herkunft löschen"), this, &HerkunftsDlg::delHerkunft);
    tools.addSeparator();
    tools.add("document-print", QStyle::SP_FileDialogListView, tr("Herkunfts-Liste ausgeben"), this,
              &HerkunftsDlg::doOutputList);
    tools.add("document-print-preview", QStyle::SP_FileDialogInfoView, tr("Daten der aktuellen Herkunft ausgeben"),
              this, &HerkunftsDlg::doOutputSingle);
    tools.add("edit-copy", QStyle::SP_DialogSaveButton, tr("Adressdaten in die Zwischenablage"), this,
              &HerkunftsDlg::snipAdress);
    tools.addSeparator();
    m_openAllButton = tools.add("list-add", QStyle::SP_ArrowDown, tr("Erweitern aller Herkunfts-Tierdaten"), this,
                                &HerkunftsDlg::openAll);
    m_closeAllButton = tools.add("list-remove", QStyle::SP_ArrowUp, tr("Herkunfts-Tierdaten minimieren"), this,
                                 &HerkunftsDlg::closeAll);
    row->addStretch();
    // The close button runs ok_pressed.
    m_closeButton = IconButton::push(bar, themeIcon("window-close", QStyle::SP_DialogCloseButton), 0,
                                     tr("Herkunftsverwaltung schließen"));
    m_closeButton->setObjectName(QStringLiteral("close"));
    connect(m_closeButton, &QPushButton::clicked, this, &HerkunftsDlg::ok_pressed);
    row->addWidget(m_closeButton);
    return bar;
}

void HerkunftsDlg::buildTables()
{
    // Each model is owned by the dialog and each view by the stack. The first view added becomes
    // the stack's current widget.
    const auto table = [&](SpecialItemModel *&model, SpecialTreeView *&view, const QStringList &headers) {
        model = new SpecialItemModel(this);
        model->setHorizontalHeaderLabels(headers);
        view = new SpecialTreeView(m_tables);
        view->setModel(model);
        view->setRootIsDecorated(true);
        view->setSortingEnabled(true);
        view->setIconSize(QSize(20, 12));
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        m_tables->addWidget(view);
    };
    // The currency setting goes into the price header. Example: a setting of EUR gives "Preis
    // [EUR]".
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    table(m_stockModel, m_stockView,
          {tr("  Name"), tr("Datum"), tr("Preis [%1]").arg(currency), tr("Divers"), tr("IDs")});
    m_stockModel->horizontalHeaderItem(0)->setIcon(themeIcon("user-home", QStyle::SP_DirHomeIcon));
    m_stockView->setColumnWidth(NameColumn, 120);
    // The hidden column holds the stock animal's key, which is read by the context menu and by
    // showAgain.
    m_stockView->setColumnHidden(KeyColumn, true);
    connect(m_stockView, &QWidget::customContextMenuRequested, this, &HerkunftsDlg::popTheContextMenu);

    table(m_foreignModel, m_foreignView,
          {tr("  Name"), tr("Beziehung"), tr("geboren"), tr("m/w"), tr("Rasse/Farbe"), tr("ID")});
    m_foreignModel->horizontalHeaderItem(0)->setIcon(themeIcon("system-users", QStyle::SP_DirIcon));
    m_foreignView->setColumnWidth(ForeignName, 140);
    m_foreignView->setColumnWidth(BornColumn, 80);
    // The hidden column holds the foreign animal's key, read the same way.
    m_foreignView->setColumnHidden(ForeignKey, true);
    connect(m_foreignView, &QWidget::customContextMenuRequested, this, &HerkunftsDlg::popTheContextMenu2);
}

void HerkunftsDlg::ok_pressed()
{
    // Clearing the key means closing with the button hands no animal on. gotoStamm accepts with
    // the key still set.
    m_selectedKey.clear();
    accept();
}

void HerkunftsDlg::changeView()
{
    // Switches between the two tables and relabels the button after the one now shown.
    if (m_tables->currentWidget() == m_stockView) {
        m_tables->setCurrentWidget(m_foreignView);
        m_viewButton->setText(tr("Fremdzuchttiere..."));
        m_viewButton->setIcon(themeIcon("system-users", QStyle::SP_DirIcon));
    } else {
        m_tables->setCurrentWidget(m_stockView);
        m_viewButton->setText(tr("für eigene Tiere..."));
        m_viewButton->setIcon(themeIcon("user-home", QStyle::SP_DirHomeIcon));
    }
}

void HerkunftsDlg::loadHerkunft(QListWidgetItem *item)
{
    // A null item is ignored.
    if (item)
        showOrigin(item->text(), QString());
}

void HerkunftsDlg::showOrigin(const QString &designation, const QString &animalKey)
{
    // Both tables and the address pane are emptied first, so nothing of the previous origin
    // remains, even when the designation resolves to no ID.
    clearTables();
    m_address->clear();
    showAddress(designation);
    const QString id = ObjectDataStore::instance().addresses().getHerkunftIdByName(designation);
    setShownId(id);
    fillStock(id, animalKey);
    fillForeign(id);
}

void HerkunftsDlg::showAgain(const QString &designation)
{
    showAddress(designation);
    const QString id = shownId();
    // Both tables are refilled for the ID already shown, inside TreeViewState::refill keyed by
    // their hidden key columns. The stock table gets no animal key.
    TreeViewState::refill(*m_stockView, {KeyColumn}, [&] {
        m_stockModel->removeRows(0, m_stockModel->rowCount());
        fillStock(id, QString());
    });
    TreeViewState::refill(*m_foreignView, {ForeignKey}, [&] {
        m_foreignModel->removeRows(0, m_foreignModel->rowCount());
        fillForeign(id);
    });
}

void HerkunftsDlg::showNone()
{
    clearTables();
    m_address->clear();
}

void HerkunftsDlg::showAddress(const QString &designation)
{
    m_address->setHtml(AddressHtml::originPane(ObjectDataStore::instance().addresses().getHerkunftByName(designation)));
}

void HerkunftsDlg::openAll()
{
    // Only top-level rows are expanded, here and in closeAll.
    for (int row = 0; row < m_stockModel->rowCount(); ++row)
        m_stockView->expand(m_stockModel->index(row, 0));
}

void HerkunftsDlg::closeAll()
{
    for (int row = 0; row < m_stockModel->rowCount(); ++row)
        m_stockView->collapse(m_stockModel->index(row, 0));
}

void HerkunftsDlg::snipAdress()
{
    // The address pane goes to the clipboard as plain text.
    QApplication::clipboard()->setText(m_address->toPlainText());
}

void HerkunftsDlg::popTheContextMenu(const QPoint &pos)
{
    // A click outside any row gives an invalid index, and so an empty key.
    const QModelIndex row = m_stockView->indexAt(pos);
    m_stockRow = row;
    m_selectedKey = row.isValid() ? row.siblingAtColumn(KeyColumn).data().toString() : QString();
    // The menu is built on the first request and reused. Its actions are enabled anew on each
    // request.
    if (!m_stockMenu) {
        m_stockMenu = new QMenu(this);
        m_gotoStamm = m_stockMenu->addAction(tr("Gehe zum Stammtier"), this, &HerkunftsDlg::gotoStamm);
        m_stockMenu->addSeparator();
        m_openAllAction = m_stockMenu->addAction(tr("Erweitern aller Einträge"), this, &HerkunftsDlg::openAll);
        m_closeAllAction = m_stockMenu->addAction(tr("Einträge minimieren"), this, &HerkunftsDlg::closeAll);
        m_stockMenu->addSeparator();
        m_stockMenu->addAction(tr("Zugeordnete Fremdzuchttiere anzeigen"), this, &HerkunftsDlg::changeView);
    }
    // A row whose name cell carries "Sum" as user data is a sum row, and go-to stays disabled
    // there even when it has a key.
    const bool sumRow = row.isValid() && row.siblingAtColumn(NameColumn).data(Qt::UserRole).toString() == "Sum";
    m_gotoStamm->setEnabled(!m_selectedKey.isEmpty() && !sumRow);
    // Expand all and collapse all need more than one top-level row.
    const bool several = m_stockModel->rowCount() > 1;
    m_openAllAction->setEnabled(several);
    m_closeAllAction->setEnabled(several);
    m_stockMenu->popup(m_stockView->viewport()->mapToGlobal(pos));
}

void HerkunftsDlg::popTheContextMenu2(const QPoint &pos)
{
    const QModelIndex row = m_foreignView->indexAt(pos);
    m_foreignRow = row;
    // Both menus share m_selectedKey, so the latest request decides which key it holds.
    m_selectedKey = row.isValid() ? row.siblingAtColumn(ForeignKey).data().toString() : QString();
    if (!m_foreignMenu) {
        m_foreignMenu = new QMenu(this);
        m_gotoFremd = m_foreignMenu->addAction(tr("Zeige/Bearbeite Tier-Daten"), this, &HerkunftsDlg::gotoFremd);
        m_foreignMenu->addSeparator();
        m_foreignMenu->addAction(tr("Zugeordnete Stammtiere anzeigen"), this, &HerkunftsDlg::changeView);
    }
    m_gotoFremd->setEnabled(!m_selectedKey.isEmpty());
    m_foreignMenu->popup(m_foreignView->viewport()->mapToGlobal(pos));
}

void HerkunftsDlg::gotoStamm()
{
    // Accepts with m_selectedKey as the last stock menu request left it.
    accept();
}

void HerkunftsDlg::gotoFremd()
{
    // An empty key opens nothing. Changes made in the editor arrive through the followed store.
    if (!m_selectedKey.isEmpty())
        OldieInDlg::editAnimal(this, m_selectedKey);
}

void HerkunftsDlg::newHerkunft()
{
    // An empty designation opens the editor for a new origin, even without the new flag.
    HDlg editor(this, QString(), false);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The list follows the store once the editor is gone and shows the origin made there.
    setShownId(editor.originId());
}

void HerkunftsDlg::modHerkunft()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item) {
        MessageBoxes::information(this, tr("Keine Herkunft..."),
                                  tr("Bitte markieren Sie zuerst die Herkunft, deren Daten bearbeitet werden soll!"));
        return;
    }
    // Edits the origin named by the current list item.
    HDlg editor(this, item->text(), false);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The list follows the store and shows the origin under its name now.
    setShownId(editor.originId());
}

void HerkunftsDlg::delHerkunft()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item) {
        MessageBoxes::information(this, tr("Welche Herkunft?"),
                                  tr("Es ist keine Herkunft markiert!\nÖffnen/Markieren Sie bitte zuerst die Herkunft, "
                                     "die gelöscht werden soll."));
        return;
    }
    const QString designation = item->text();
    // The own breeding can never be deleted.
    if (designation == MyBreeding) {
        MessageBoxes::information(this, tr("Nicht möglich..."), tr("Es ist nicht möglich die eigene Zucht zu löschen!"));
        return;
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = store.addresses().getHerkunftIdByName(designation);
    // The animals keep the origin's ID after the deletion: the user should know how many.
    const qsizetype stock = id.isEmpty() ? 0 : store.stockNames().getStammIdsByHerkunft(id).size();
    const qsizetype foreign = id.isEmpty() ? 0 : store.foreign().getFremdtierIdsByHerkunft(id).size();
    const QString question =
        tr("<qt>Sie beabsichtigen die Herkunft:<br> <br><p><font color=blue><h2>%1</h2></font></p>zu löschen?<br>"
           "Auf diese Herkunft verweisen %2 Stammtiere und %3 Fremdzuchttiere; sie behalten den Verweis auf eine "
           "dann fehlende Herkunft.<br>Alle Daten sind unwiderruflich verloren.</qt>");
    // Only the first answer, "Ja", deletes. Any other answer returns.
    if (MessageBoxes::question(this, tr("Löschen?"),
                               fillTemplate(question, {designation.toHtmlEscaped(), QString::number(stock),
                                                       QString::number(foreign)}),
                               {tr("&Ja"), tr("&Nein")}, 0)
        != 0)
        return;
    // The list follows the store; a shown origin goes with its row. A failed
    // write has been told by the store already.
    const WriteCheck check(store);
    // The message appears only when nothing was deleted and the store reported no failed write
    // itself. That happens for an empty ID, or when delHerkunft returns false without a write
    // error.
    if ((id.isEmpty() || !store.addresses().delHerkunft(id)) && check.ok())
        MessageBoxes::information(this, tr("Fehler"), tr("Datensatz konnte nicht gelöscht werden!"));
}

void HerkunftsDlg::openLink(const QUrl &url)
{
    // Links in the address pane are opened through ContactLinks.
    ContactLinks::open(this, url);
}

#include "moc_HerkunftsDlg.cpp"
