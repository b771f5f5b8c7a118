/*
 * Lists the foreign-bred animals of one sex, shows the chosen one's data as HTML in a pane, and
 * hands each command to a store operation or another dialog. Clicking a row, or opening the
 * context menu, sets m_key, the animal every command works on. The pane's own key, m_paneKey, can
 * differ from it, since an A: link to a foreign parent shows that parent without changing m_key.
 * The commands only write; the list and pane are rebuilt by reload() when the store reports a
 * change to the followed table groups. A followed HK: or A: link can end the dialog with gotoId
 * set.
 */
#include "ForeignAffairsDlg.h"

#include "AnimalKey.h"
#include "AppPaths.h"
#include "COLOR_.h"
#include "DialogButtons.h"
#include "EntryPhoto.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "FollowStore.h"
#include "ForeignWindows.h"
#include "HERKUNFT_.h"
#include "HerkunftsDlg.h"
#include "IconButton.h"
#include "MessageBoxes.h"
#include "MultiOldieDlg.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"
#include "WaitCursor.h"
#include "WriteCheck.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Every stored text goes through this before it is put into the pane's markup, so a name
// containing < or & shows as written.
QString esc(const QString &text) { return text.toHtmlEscaped(); }

// Prefers the first and last name joined by a space; when both are blank the designation is used.
// An empty or blank id gives an empty text without asking the store.
QString originName(const QString &originId)
{
    if (originId.trimmed().isEmpty())
        return QString();
    const HERKUNFT_ origin = ObjectDataStore::instance().addresses().getHerkunft(originId.trimmed());
    const QString full = QStringList{origin.vorname, origin.nachname}.join(QLatin1Char(' ')).trimmed();
    return full.isEmpty() ? origin.bez : full;
}

// The key "n" stands for an unknown parent, like an empty key, and gives an empty text. Foreign
// keys, as AnimalKey tells them apart, take the foreign store's short list text; any other key is
// read as a stock animal and takes its name.
QString parentLinkText(const QString &key)
{
    const QString simple = key.trimmed();
    if (simple.isEmpty() || simple == QLatin1String("n"))
        return QString();
    ObjectDataStore &store = ObjectDataStore::instance();
    return AnimalKey::isForeign(simple) ? store.foreign().getFremdtierListTextShort(simple) : store.animals().getTierName(simple);
}

} // namespace

ForeignAffairsDlg::ForeignAffairsDlg(QWidget *parent) : QDialog(parent), m_store(ObjectDataStore::instance())
{
    setWindowTitle(tr("Tiere aus Fremdzucht verwalten..."));
    // The size leaves room for the list panel and the pane, which the top layout gives equal
    // stretch.
    setMinimumSize(850, 520);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette shade = panel->palette();
    shade.setColor(QPalette::Window, shade.color(QPalette::Window).darker(110));
    panel->setPalette(shade);
    panel->setAutoFillBackground(true);
    auto *panelGrid = new QGridLayout(panel);
    m_sexIcon = new QLabel(panel);
    m_sexIcon->setFixedWidth(25);
    m_sexIcon->setAlignment(Qt::AlignCenter);
    m_sex = new QComboBox(panel);
    m_sex->addItems({tr("Weibliche Fremdzuchttiere:"), tr("Männliche Fremdzuchttiere:")});
    connect(m_sex, &QComboBox::activated, this, &ForeignAffairsDlg::changeSex);
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Name"), tr("Zuchtname"), tr("Rasse/Farbe"), tr("ID")});
    m_view = new SpecialClickTreeView(panel);
    m_view->setModel(m_model);
    m_view->setAlternatingRowColors(true);
    m_view->setIconSize(QSize(20, 20));
    m_view->setRootIsDecorated(false);
    m_view->setSortingEnabled(true);
    // The kennel column fits its contents; fillList switches this off while it fills and back on
    // after.
    m_view->header()->setSectionResizeMode(Kennel, QHeaderView::ResizeToContents);
    // The key column stays hidden but is what rows are found, kept and restored by.
    m_view->setColumnHidden(Key, true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &SpecialClickTreeView::leftClick, this, &ForeignAffairsDlg::indexLeftClicked);
    connect(m_view, &QWidget::customContextMenuRequested, this, &ForeignAffairsDlg::popTheContextMenu);
    panelGrid->addWidget(m_sexIcon, 0, 0);
    panelGrid->addWidget(m_sex, 0, 1, 1, 5);
    panelGrid->addWidget(m_view, 1, 0, 1, 6);

    auto *newButton = IconButton::tool(this, themeIcon("list-add", QStyle::SP_FileDialogNewFolder), 25,
                                       tr("Neues Tier eingeben"));
    auto *modButton = IconButton::tool(this, themeIcon("document-edit", QStyle::SP_FileDialogDetailedView), 25,
                                       tr("Daten bearbeiten"));
    auto *delButton = IconButton::tool(this, themeIcon("edit-delete", QStyle::SP_TrashIcon), 25, tr("Tier löschen"));
    m_certificate = IconButton::tool(this, themeIcon("document-print", QStyle::SP_FileIcon), 32,
                                     tr("Abstammungsnachweis für das aktuelle Tier erstellen"));
    m_pedigree = IconButton::tool(this, themeIcon("view-list-tree", QStyle::SP_DirIcon), 32,
                                  tr("Stammbaum des aktuellen Tiers ausgeben"));
    // Both output buttons are enabled once, from what the shared windows report as the dialog is
    // built; the context menu checks the same state each time it opens.
    m_certificate->setEnabled(ForeignWindows::certificate.isOpen());
    m_pedigree->setEnabled(ForeignWindows::pedigreeSheet.isOpen());
    connect(newButton, &QToolButton::clicked, this, &ForeignAffairsDlg::newEntry);
    connect(modButton, &QToolButton::clicked, this, &ForeignAffairsDlg::modEntry);
    connect(delButton, &QToolButton::clicked, this, &ForeignAffairsDlg::delEntry);
    connect(m_certificate, &QToolButton::clicked, this, &ForeignAffairsDlg::doAbstammung);
    connect(m_pedigree, &QToolButton::clicked, this, &ForeignAffairsDlg::doStammbaum);
    auto *commands = new QHBoxLayout;
    commands->addWidget(newButton);
    commands->addWidget(modButton);
    commands->addWidget(delButton);
    commands->addSpacing(30);
    commands->addWidget(m_certificate);
    commands->addWidget(m_pedigree);
    commands->addStretch();
    m_pane = new QTextBrowser(this);
    // Links are not followed by the browser itself; openLink decides what HK: and A: links do.
    m_pane->setOpenLinks(false);
    m_pane->setOpenExternalLinks(false);
    connect(m_pane, &QTextBrowser::anchorClicked, this, &ForeignAffairsDlg::openLink);
    auto *right = new QVBoxLayout;
    right->addLayout(commands);
    right->addWidget(m_pane, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(panel, 1);
    top->addLayout(right, 1);
    auto *bottom = DialogButtons::closeOnly(this);
    // The close button accepts the dialog; gotoId is then empty because nothing set it.
    bottom->onCancel(this, &ForeignAffairsDlg::ok_pressed);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(bottom);
    // Fills the list with the females first, which matches the combo box's first entry.
    changeSex(0);
    // What is entered, changed, deleted, taken over or merged here, and the
    // origins and stock animals the pane names, show through the store.
    using G = store::TableGroup;
    // Any write to the foreign animals, origins or stock animals rebuilds the list and the pane,
    // including writes made by the dialogs this one opens.
    followStore(this, m_store, {G::Ahnen, G::Herkunft, G::Stamm}, [this] { reload(); });
}

void ForeignAffairsDlg::changeSex(int index)
{
    WaitCursor wait;
    // Index 1 is the second combo entry, the males; every other index lists females.
    m_males = index == 1;
    m_sexIcon->setText(m_males ? QStringLiteral("\u2642") : QStringLiteral("\u2640"));
    // A change of sex always starts sorted by name, ascending, whatever sort the user had chosen.
    fillList(Name, Qt::AscendingOrder);
}

// The list as the store has it now, in the order the user sorted it; the
// current row and the pane's animal stay where they still are.
void ForeignAffairsDlg::reload()
{
    // The header's sort indicator is read before the refill so the rebuilt list keeps the user's
    // column and direction.
    const QHeaderView *header = m_view->header();
    const int column = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    // The refill is wrapped so the view's state, tracked through the key column, is kept across
    // clearing and filling the model.
    TreeViewState::refill(*m_view, {Key}, [&] { fillList(column, order); });
    // Makes current the row a delete or takeover aimed at, if one was aimed at.
    m_nextCurrent.apply(*m_view);
    // The pane keeps its animal only while that animal still exists; after a delete, merge or
    // takeover it is emptied instead of showing a gone entry.
    loadBasicData(!m_paneKey.isEmpty() && m_store.foreign().hasFremdtierId(m_paneKey) ? m_paneKey : QString());
}

void ForeignAffairsDlg::fillList(int sortColumn, Qt::SortOrder order)
{
    m_model->removeRows(0, m_model->rowCount());
    // The store is asked with true for females, the opposite of m_males.
    const QList<QStringList> rows = m_store.foreign().getFremdtierManagerRows(!m_males);
    // Sizing the kennel column to its contents after every row would measure the list each time.
    m_view->setSortingEnabled(false);
    m_view->header()->setSectionResizeMode(Kennel, QHeaderView::Interactive);
    for (const QStringList &row : rows)
        appendRow(row);
    m_view->header()->setSectionResizeMode(Kennel, QHeaderView::ResizeToContents);
    m_view->setSortingEnabled(true);
    // One sort at the end puts every row in place.
    m_view->sortByColumn(sortColumn, order);
}

void ForeignAffairsDlg::appendRow(const QStringList &cells)
{
    QList<QStandardItem *> row;
    // Cells are taken by the Column positions; a short row leaves the missing cells empty rather
    // than failing.
    auto *name = new QStandardItem(cells.value(Name).trimmed());
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    row << name << new QStandardItem(cells.value(Kennel)) << new QStandardItem(cells.value(Colour))
        << new QStandardItem(cells.value(Key).trimmed());
    // The four items must be in the order of Column, since rowOf and chooseRow read the key from
    // the Key position.
    m_model->appendRow(row);
}

// A linear scan over the key column; -1 when no row has the key.
int ForeignAffairsDlg::rowOf(const QString &key) const
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row, Key)->text() == key)
            return row;
    return -1;
}

void ForeignAffairsDlg::chooseRow(int row)
{
    // An out-of-range row, such as -1 from rowOf, leaves the choice and the pane as they are.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Sets the command target and the pane together, so after a click both show the same animal.
    m_key = m_model->item(row, Key)->text();
    loadBasicData(m_key);
}

void ForeignAffairsDlg::indexLeftClicked(const QModelIndex &index)
{
    if (index.isValid())
        chooseRow(index.row());
}

void ForeignAffairsDlg::popTheContextMenu(const QPoint &point)
{
    // The menu acts on the view's current row, so it is chosen first, as a left click would choose
    // it.
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid())
        chooseRow(current.row());
    // The menu is built once and kept; later calls only update which actions are enabled.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(themeIcon("list-add", QStyle::SP_FileDialogNewFolder), tr("Neues Fremdzuchttier anlegen"), this,
                          &ForeignAffairsDlg::newEntry);
        m_menu->addAction(themeIcon("document-edit", QStyle::SP_FileDialogDetailedView), tr("Daten bearbeiten"), this,
                          &ForeignAffairsDlg::modEntry);
        m_menu->addAction(themeIcon("edit-delete", QStyle::SP_TrashIcon), tr("Fremdzuchttierdatensatz löschen"), this,
                          &ForeignAffairsDlg::delEntry);
        m_menu->addSeparator();
        m_menu->addAction(themeIcon("document-print", QStyle::SP_FileIcon), tr("Abstammungsnachweis erstellen"), this,
                          &ForeignAffairsDlg::doAbstammung);
        m_menu->addAction(themeIcon("view-list-tree", QStyle::SP_DirIcon), tr("Stammbaum anzeigen"), this,
                          &ForeignAffairsDlg::doStammbaum);
        m_menu->addSeparator();
        m_menu->addAction(tr("Als Stammtier übernehmen"), this, &ForeignAffairsDlg::addToStamm);
        m_menu->addSeparator();
        m_menu->addAction(tr("Mehrfacheinträge reduzieren"), this, &ForeignAffairsDlg::resetDouble);
    }
    // The positions below depend on the order of addAction and addSeparator calls above: 0 new, 1
    // change, 2 delete, 3 separator, 4 certificate, 5 pedigree, 6 separator, 7 takeover, 8
    // separator, 9 merge.
    const QList<QAction *> actions = m_menu->actions();
    // Only "new" stays usable without a chosen animal; everything from position 1 on needs one.
    for (qsizetype i = 1; i < actions.size(); ++i)
        actions.at(i)->setEnabled(!m_key.isEmpty());
    // Position 4 is the certificate, which also needs its shared window to report open.
    actions.at(3 + 1)->setEnabled(!m_key.isEmpty() && ForeignWindows::certificate.isOpen());
    // Position 5 is the pedigree, which also needs its shared window to report open.
    actions.at(3 + 2)->setEnabled(!m_key.isEmpty() && ForeignWindows::pedigreeSheet.isOpen());
    // The point comes in viewport coordinates and is mapped to the screen for the popup.
    m_menu->popup(m_view->viewport()->mapToGlobal(point));
}

QString ForeignAffairsDlg::paneText(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // An empty key skips the store and fills the template from default records, giving a pane with
    // labels and no values.
    const FREMDTIER_ animal = key.isEmpty() ? FREMDTIER_() : store.foreign().getFremdtier(key);
    const FREMDTIERDATEN_ dates = key.isEmpty() ? FREMDTIERDATEN_() : store.foreign().getFremdtierDaten(key);
    const QString colour = key.isEmpty() ? QString() : store.foreign().getFremdtierColor(key).namesText;
    QString html = fillTemplate(
        tr("<qt><table width=100%><tr><td bgcolor=#FFF2D9><h3><center>%1</center></h3></td></tr></table><hr><table>"
           "<tr><td><b>Name:</b></td><td width=10></td><td>%1</td></tr><tr><td><b>Zuchtname:</b></td><td width=10>"
           "</td><td>%3</td></tr><tr><td><b>Züchter:</b></td><td width=10></td><td><a href=\"HK:%4\">%5</a></td></tr>"
           "<tr><td><b>Besitzer:</b></td><td width=10></td><td><a href=\"HK:%6\">%7</a></td></tr>"),
        {esc(animal.name), esc(animal.clanName), esc(animal.clan.trimmed()), esc(originName(animal.clan)),
         esc(animal.code.trimmed()), esc(originName(animal.code))});
    html += fillTemplate(tr("<tr><td><b>Geschlecht:</b></td><td width=10></td><td>%6</td></tr><tr><td><b>geboren:</b>"
                            "</td><td width=10></td><td>%7</td></tr><tr><td><b>Farbe:</b></td><td width=10></td><td>%8"
                            "</td></tr><tr><td><b>Auszeichnung:</b></td><td width=10></td><td>%9</td></tr>"),
                         {esc(animal.sex), esc(animal.birthText), esc(colour), esc(dates.t3)});
    // A stored "n" means no parent, so neither the link target nor its text is filled.
    const QString mother = animal.mother.trimmed() == QLatin1String("n") ? QString() : animal.mother.trimmed();
    const QString father = animal.father.trimmed() == QLatin1String("n") ? QString() : animal.father.trimmed();
    // Each parent gives two values, the key for the A: link and the text shown for it.
    const QStringList parents{esc(mother), esc(parentLinkText(mother)), esc(father), esc(parentLinkText(father))};
    const QString parentRows = tr("<tr><td><b>Mutter:</b></td><td width=10></td><td><a href=\"A:%1\">%2</a></td></tr>"
                                  "<tr><td><b>Vater:</b></td><td width=10></td><td><a href=\"A:%3\">%4</a></td></tr>");
    // Without a picture file the table is closed right after the parent rows.
    if (dates.file.trimmed().isEmpty())
        return html + fillTemplate(parentRows + QStringLiteral("</table></qt>"), parents);
    const QString path = AppPaths::instance().picturePath(dates.file.trimmed());
    // The picture is loaded and scaled only to find out whether it can be read; the pane shows the
    // file itself, sized by the width and height attributes.
    const QImage picture = EntryPhoto::scaledPicture(path, 220, 150);
    // The pane wants the wide pictures 220 wide and the others 150 high.
    QSize shown;
    // When the file cannot be read, shown stays a default QSize.
    if (!picture.isNull()) {
        const QImage full(path);
        // A wider-than-high picture becomes 220 wide; any other becomes 150 high. For example
        // 800x600 gives 220x165, and 600x800 gives 112x150, since QSize::scaled divides with
        // integers.
        shown = full.width() > full.height() ? full.size().scaled(220, 100000, Qt::KeepAspectRatio)
                                             : full.size().scaled(100000, 150, Qt::KeepAspectRatio);
    }
    // The path goes in as a file URL, fully percent-encoded and then HTML-escaped, so spaces and
    // quotes in it cannot break the img tag.
    return html + fillTemplate(parentRows + tr("<tr><td colspan=3 align=\"center\"><b>------------------------------------"
                                               "</b></td></tr><tr><td></td><td></td><td><center><img src=\"%5\" "
                                               "width=%6 height=%7/></center></td></tr></table></qt>"),
                               parents + QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                                     QString::number(shown.width()), QString::number(shown.height())});
}

void ForeignAffairsDlg::loadBasicData(const QString &key)
{
    // Remembered so reload can show the same animal again or empty the pane when it is gone.
    m_paneKey = key;
    m_pane->setHtml(paneText(key));
}

void ForeignAffairsDlg::openLink(const QUrl &link)
{
    const QString target = link.toString();
    // Cleared first, so only a link that ends the dialog leaves a gotoId behind.
    m_gotoId.clear();
    if (target.startsWith(QLatin1String("HK:"))) {
        // The text after "HK:" is the origin id; an id the store cannot name opens nothing.
        const QString designation = m_store.addresses().getHerkunftName(target.mid(3));
        if (designation.isEmpty())
            return;
        HerkunftsDlg directory(this, designation, QString());
        // The directory closes this dialog only when it was accepted with an animal chosen; that
        // animal's id becomes gotoId.
        if (directory.exec() == QDialog::Accepted && !directory.selectedTierId().isEmpty()) {
            m_gotoId = directory.selectedTierId();
            accept();
        }
        return;
    }
    if (!target.startsWith(QLatin1String("A:")))
        return;
    const QString key = target.mid(2).trimmed();
    if (key.isEmpty())
        return;
    // A foreign parent is shown here in the pane; m_key stays on the row chosen in the list, so
    // the commands still act on that animal.
    if (AnimalKey::isForeign(key)) {
        loadBasicData(key);
        return;
    }
    // A stock animal can only be shown in the main window, so the user is asked before the dialog
    // is left.
    const int answer = MessageBoxes::question(
        this, tr("Wechseln?"),
        tr("Wollen Sie die Fremdzuchttier-Verwaltung verlassen und zum ausgewählten Stammtier\nin die Hauptansicht "
           "wechseln?"),
        {tr("&Ja"), tr("&Nein")});
    // Answer 0 is the first button, "Ja".
    if (answer == 0) {
        m_gotoId = key;
        accept();
    }
}

void ForeignAffairsDlg::ok_pressed() { accept(); }

// The list shows the new animal once it follows the store, when it is of the sex listed.
void ForeignAffairsDlg::newEntry()
{
    // The list is not touched here; the store notification adds the new row.
    OldieInDlg entry(this, -1, QString());
    entry.exec();
}

void ForeignAffairsDlg::modEntry()
{
    if (m_key.isEmpty()) {
        MessageBoxes::information(this, tr("Welches Tier?"),
                                  tr("Bitte wählen Sie zuerst das Tier aus, dessen Daten bearbeitet werden sollen!"));
        return;
    }
    // The row and pane are not updated here; the store notification does that after the entry
    // dialog saves.
    OldieInDlg entry(this, m_males ? 0 : 1, QString());
    entry.loadAnimal(m_key);
    entry.exec(); // the row and the pane show the change once they follow the store
}

void ForeignAffairsDlg::delEntry()
{
    if (m_key.isEmpty()) {
        MessageBoxes::information(this, tr("Welches Tier?"),
                                  tr("Bitte wählen Sie zuerst das Tier aus, dessen Datensatz gelöscht werden sollen!"));
        return;
    }
    const int answer = MessageBoxes::question(
        this, tr("Löschen?"),
        tr("Soll der Fremdtiereintrag wirklich gelöscht werden?<br><br>Beachten Sie auch:<br>Alle Stammbaumäste, deren "
           "Teil dieses Tier ist, werden unterbrochen!<br><br>Alle Daten sind unwiderruflich verloren!  Wirklich "
           "löschen?"),
        {tr("&Ja"), tr("&Nein")});
    // Answer 0 is the first button, "Ja"; any other answer, including closing the box, keeps the
    // animal.
    if (answer != 0)
        return;
    // The check is made before the delete, so a failed write can be told apart afterwards.
    const WriteCheck check(m_store);
    m_store.foreign().delFremdtier(m_key);
    if (!check.ok())
        return; // told by the store; the animal stays listed
    // The neighbour is aimed at while m_key still finds the row; the store notification then
    // removes the row and makes the neighbour current.
    aimPastChosen();
    m_key.clear();
}

void ForeignAffairsDlg::aimPastChosen()
{
    m_nextCurrent.aimAt(m_nextCurrent.neighbourOf(*m_view, m_model->index(rowOf(m_key), Key)));
}

bool ForeignAffairsDlg::needsAnimal()
{
    // Returns true, after telling the user, when there is no animal to act on, so callers return
    // at once.
    if (!m_key.isEmpty())
        return false;
    MessageBoxes::information(this, tr("Fremdzuchttier?"), tr("Bitte markieren Sie zuerst ein Tier!"));
    return true;
}

void ForeignAffairsDlg::doAbstammung()
{
    if (needsAnimal())
        return;
    ForeignWindows::certificate.open(this, m_key);
}

void ForeignAffairsDlg::doStammbaum()
{
    if (needsAnimal())
        return;
    ForeignWindows::pedigreeSheet.open(this, m_key);
}

void ForeignAffairsDlg::resetDouble()
{
    // With no animal chosen nothing happens and no message is shown.
    if (m_key.isEmpty())
        return;
    MultiOldieDlg merge(this, m_key);
    if (merge.exec() != QDialog::Accepted)
        return;
    // After a merge the chosen animal may no longer exist, so the choice and the pane are both
    // cleared.
    m_key.clear();
    loadBasicData(QString());
}

#include "moc_ForeignAffairsDlg.cpp"
