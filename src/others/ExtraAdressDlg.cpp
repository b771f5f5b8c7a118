/*
 * Runs the general address book: a sorted list of designations beside an HTML pane of the selected
 * address. The toolbar opens EADlg to create or edit an entry, deletes through the store after a
 * confirmation, builds HTML output for one or all addresses in OP_Dlg, and copies the pane's text
 * to the clipboard. Addresses are looked up by their designation as shown in the list, and links
 * in the pane go through ContactLinks::open.
 */
#include "ExtraAdressDlg.h"

#include "ADRESSE_.h"
#include "AddressHtml.h"
#include "ContactLinks.h"
#include "EADlg.h"
#include "MessageBoxes.h"
#include "NameListItem.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "ToolBarRow.h"
#include "WaitCursor.h"
#include "WriteCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QToolButton>

namespace {
QIcon addressIcon()
{
    // Themed icon with a standard style icon as fallback, used for every list entry.
    return themeIcon("x-office-address-book", QStyle::SP_FileDialogContentsView);
}

QString separatorRow()
{
    // A horizontal rule spanning both columns of the output table.
    return QStringLiteral("<tr><td colspan=2><hr></td></tr>");
}
} // namespace

ExtraAdressDlg::ExtraAdressDlg(QWidget *parent, const QString &designation) : QDialog(parent)
{
    setWindowTitle(tr("Adressen allgemein..."));
    setMinimumWidth(800);

    auto *title = new QLabel(tr("  Adressverzeichnis:"), this);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setFixedHeight(30);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QPalette colours = title->palette();
    colours.setColor(QPalette::Window, QColor(217, 255, 236));
    title->setPalette(colours);
    // The palette's Window colour is painted only when the label fills its background.
    title->setAutoFillBackground(true);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("addresses"));
    // As stored, empty designations included; the padding blanks are not shown.
    for (QString name : ObjectDataStore::instance().addresses().getExtraAdresseRawNames()) {
        // Trailing blanks are chopped, so "abc  " is listed as "abc"; an empty designation stays
        // as an empty entry.
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        new NameListItem(addressIcon(), name, m_list);
    }
    m_list->sortItems(Qt::AscendingOrder);
    // itemClicked fires only on a mouse click, so an entry selected by the constructor is not
    // shown until it is clicked.
    connect(m_list, &QListWidget::itemClicked, this, &ExtraAdressDlg::loadAdress);

    m_view = new QTextBrowser(this);
    m_view->setObjectName(QStringLiteral("view"));
    // The browser follows no link itself; every clicked link goes to openLink and from there to
    // ContactLinks::open.
    m_view->setOpenLinks(false);
    connect(m_view, &QTextBrowser::anchorClicked, this, &ExtraAdressDlg::openLink);

    auto *grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0);
    grid->addWidget(buildToolBar(), 0, 1);
    grid->addWidget(m_list, 1, 0, 2, 1);
    grid->addWidget(m_view, 1, 1, 2, 1);
    grid->setColumnStretch(1, 1);

    if (!designation.isEmpty()) {
        // The trimmed designation must match a listed name exactly.
        const QList<QListWidgetItem *> found = m_list->findItems(designation.trimmed(), Qt::MatchExactly);
        if (!found.isEmpty())
            m_list->setCurrentItem(found.first());
    }
}

QWidget *ExtraAdressDlg::buildToolBar()
{
    auto *bar = new QFrame(this);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    ToolBarRow tools(bar, row);
    // Each tool button is connected to its slot; the stretch before the close button pushes it to
    // the right end.
    tools.add("document-new", QStyle::SP_FileIcon, tr("Neue Adresse eingeben"), this, &ExtraAdressDlg::newPartner);
    tools.add("document-edit", QStyle::SP_FileDialogDetailedView, tr("Adressdaten bearbeiten"), this,
              &ExtraAdressDlg::modPartner);
    tools.add("edit-delete", QStyle::SP_TrashIcon, tr("Adresse löschen"), this, &ExtraAdressDlg::delPartner);
    tools.addSeparator();
    tools.add("document-print", QStyle::SP_FileDialogListView, tr("Adress-Liste ausgeben"), this,
              &ExtraAdressDlg::doOutputList);
    tools.add("document-print-preview", QStyle::SP_FileDialogInfoView, tr("Daten der aktuellen Adresse ausgeben"),
              this, &ExtraAdressDlg::doOutputSingle);
    tools.add("edit-copy", QStyle::SP_DialogSaveButton, tr("Adressdaten in die Zwischenablage"), this,
              &ExtraAdressDlg::snipAdress);
    tools.addSeparator();
    row->addStretch();
    QToolButton *close = tools.add("window-close", QStyle::SP_DialogCloseButton, tr("Adressverwaltung schließen"),
                                   this, &ExtraAdressDlg::closeMe);
    close->setObjectName(QStringLiteral("close"));
    // Without auto-raise the close button is drawn as a plain raised button.
    close->setAutoRaise(false);
    return bar;
}

void ExtraAdressDlg::newPartner()
{
    EADlg editor(this, QString());
    // Only an accepted editor that has a designation adds a list entry; a cancelled one changes
    // nothing.
    if (editor.exec() != QDialog::Accepted || !editor.hasBezeichnung())
        return;
    auto *item = new NameListItem(addressIcon(), editor.bezeichnung(), m_list);
    m_list->sortItems(Qt::AscendingOrder);
    m_list->setCurrentItem(item);
    loadAdress(item);
}

bool ExtraAdressDlg::modPartner()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item) {
        MessageBoxes::information(this, tr("Keine Adresse..."),
                                  tr("Bitte öffnen Sie zuerst den Adressdatensatz, der bearbeitet werden soll!"));
        // False only when no address is selected; a cancelled editor still returns true.
        return false;
    }
    EADlg editor(this, item->text());
    if (editor.exec() == QDialog::Accepted) {
        // A renamed entry is sorted into its new place and scrolled into view before the pane is
        // reloaded.
        if (editor.bezeichnung() != item->text()) {
            item->setText(editor.bezeichnung());
            m_list->sortItems(Qt::AscendingOrder);
            m_list->scrollToItem(item);
        }
        loadAdress(item);
    }
    return true;
}

void ExtraAdressDlg::delPartner()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item) {
        MessageBoxes::information(this, tr("Keine Adresse..."),
                                  tr("Bitte öffnen Sie zuerst den Adressdatensatz, der gelöscht werden soll!"));
        return;
    }
    const QString designation = item->text();
    const QString question = tr("<qt>Sie beabsichtigen diese Adresse:<br><p><font color=blue><h2>%1</h2></font></p>"
                                "zu löschen?<br>Alle Daten sind unwiderruflich verloren.</qt>");
    // Answer 0 is "&Ja"; any other answer leaves the address in place.
    if (MessageBoxes::question(this, tr("Löschen?"), fillTemplate(question, {designation.toHtmlEscaped()}),
                               {tr("&Ja"), tr("&Nein")}, 0)
        != 0)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = store.addresses().getExtraAdresseIdByName(designation);
    // The check is taken before the delete, so that a failure the store has already reported is
    // not reported a second time.
    const WriteCheck check(store);
    // An address whose id cannot be found counts as a failed delete.
    if (id.isEmpty() || !store.addresses().delExtraAdresse(id)) {
        // A failed write has been told by the store already.
        if (check.ok())
            MessageBoxes::information(this, tr("Fehler"), tr("Datensatz konnte nicht gelöscht werden!"));
        return;
    }
    // The list entry goes only after the store has deleted the address, and the pane is cleared
    // with it.
    delete item;
    m_list->setCurrentItem(nullptr);
    m_view->clear();
}

void ExtraAdressDlg::loadAdress(QListWidgetItem *item)
{
    // A null item leaves the pane unchanged.
    if (item)
        m_view->setHtml(AddressHtml::addressPane(ObjectDataStore::instance().addresses().getExtraAdresseByName(item->text())));
}

void ExtraAdressDlg::openLink(const QUrl &url)
{
    ContactLinks::open(this, url);
}

QString ExtraAdressDlg::block(const QString &designation) const
{
    // Each block looks its address up again by designation, so output shows what is stored now.
    return AddressHtml::outputBlock(ObjectDataStore::instance().addresses().getExtraAdresseByName(designation));
}

QString ExtraAdressDlg::listHtml() const
{
    QString html = tr("<html><head><title>Alle Adressen</title></head><body><table bgcolor=#FFFFFF width=100%><tr>"
                      "<td colspan=2 align=\"center\"><font size=+3>Liste aller Adressen</td></tr>")
                   + separatorRow();
    // Addresses follow the list's sorted order, each followed by a rule.
    for (int row = 0; row < m_list->count(); ++row)
        html += block(m_list->item(row)->text()) + separatorRow();
    return html + QStringLiteral("</table></body></html>");
}

QString ExtraAdressDlg::singleHtml() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // Without a selection the output is empty.
    if (!item)
        return QString();
    return fillTemplate(tr("<html><head><title>Adresse</title></head><body><table bgcolor=#FFFFFF width=100%><tr><td "
                           "colspan=2 align=\"center\"><font size=+2>Adresse von %1</td></tr>"),
                        {item->text().toHtmlEscaped()})
           + separatorRow() + block(item->text()) + QStringLiteral("</table></body></html>");
}

void ExtraAdressDlg::runOutput(const QString &html)
{
    // The wait cursor covers building the output dialog and is ended before it runs modally.
    WaitCursor waiting;
    OP_Dlg output(this, true);
    output.setText(html);
    waiting.end();
    output.exec();
}

void ExtraAdressDlg::doOutputList()
{
    runOutput(listHtml());
}

void ExtraAdressDlg::doOutputSingle()
{
    // Nothing is output without a selection.
    if (m_list->currentItem())
        runOutput(singleHtml());
}

void ExtraAdressDlg::closeMe()
{
    accept();
}

void ExtraAdressDlg::snipAdress()
{
    // Copies the pane as plain text; an empty pane puts an empty text on the clipboard.
    QApplication::clipboard()->setText(m_view->toPlainText());
}

void ExtraAdressDlg::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing the window ends the dialog as accepted, the same as closeMe.
    accept();
}

#include "moc_ExtraAdressDlg.cpp"
