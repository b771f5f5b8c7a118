/*
 * Shows the store's emergency and guest animals in a sortable list beside an HTML pane, and hands
 * the new, change, delete, output and care-contract commands to other dialogs or to the store. The
 * constructor builds the list, toolbar and pane, opens the Nottier tables, fills the list and
 * shows the first row. From then on a store-follow callback calls reload, which refills the list,
 * makes current the row aimed at after a deletion, and redraws the pane. The entry, change and
 * delete commands do not edit the model themselves. The static paneHtml and sheetHtml read the
 * store singleton directly and share the kind title, price rows and picture row helpers.
 * doPflegevertrag sets the exit code "-100" and accepts once the care contract window opens.
 */
#include "NotAffairsDlg.h"

#include "AppPaths.h"
#include "COLORDATA_.h"
#include "DateArithmetic.h"
#include "DialogButtons.h"
#include "FollowStore.h"
#include "FREMDTIER_.h"
#include "GuestWindows.h"
#include "HERKUNFT_.h"
#include "HerkunftsDlg.h"
#include "MoneyAmount.h"
#include "MessageBoxes.h"
#include "NOTTIERDATEN_.h"
#include "NotInDlg.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "PrintedReport.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StayPrice.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StringTables.h"
#include "TemplateText.h"
#include "TextPrinter.h"
#include "ThemeIcon.h"
#include "ToolBarRow.h"
#include "TreeViewState.h"
#include "WaitCursor.h"
#include "WriteCheck.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Every stored value passes through this before it enters an HTML template, so a name with "<" or
// "&" shows as text and is not read as markup.
QString notEsc(const QString &text) { return text.toHtmlEscaped(); }

// Icon for the list's name cell: a warning emblem for emergency animals, a home icon for guests,
// and a null icon for any other kind value.
QIcon kindIcon(int kind)
{
    if (kind == NotInDlg::Emergency)
        return themeIcon("emblem-important", QStyle::SP_MessageBoxWarning);
    if (kind == NotInDlg::Guest)
        return themeIcon("go-home", QStyle::SP_DirHomeIcon);
    return {};
}

// The picture row, when the picture folder's file loads; its longer side shown side pixels.
QString pictureRow(const QString &name, int side)
{
    // A blank file name gives no row. The trimmed name is what is turned into a path.
    if (name.trimmed().isEmpty())
        return QString();
    const QString path = AppPaths::instance().picturePath(name.trimmed());
    // The size comes from a first reader, and a second, fresh reader decodes the whole file. If
    // either fails, the row is left out, so a missing or unreadable file never shows as a broken
    // image.
    const QSize size = QImageReader(path).size();
    if (!size.isValid() || QImageReader(path).read().isNull())
        return QString();
    // Example: a 600x400 picture with side 300 is shown at 300x200.
    const QSize shown = NotAffairsDlg::shownSize(size, side);
    // The file URL is fully percent-encoded and then HTML-escaped, so spaces or quotes in the path
    // cannot break the src attribute.
    return fillTemplate(QStringLiteral("<tr><td colspan=2><hr></td></tr><tr><td colspan=2 align=\"center\"><img "
                                       "src=\"%1\" width=%3 height=%4></td></tr>"),
                        {notEsc(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)), QString::number(shown.width()),
                         QString::number(shown.height())});
}

QString buyerName(const QString &id)
{
    // A blank ID gives an empty name without asking the address store.
    return id.trimmed().isEmpty() ? QString() : ObjectDataStore::instance().addresses().getAbnehmerName(id.trimmed());
}

// An amount with two decimals and the currency; a stored text that is no amount as it stands.
QString moneyText(const QString &amount)
{
    // When MoneyAmount::cents cannot read the text as an amount, the trimmed stored text is shown
    // instead. The currency from the settings follows after a space in both cases.
    const std::optional<qint64> cents = MoneyAmount::cents(amount);
    return (cents ? MoneyAmount::text(*cents) : amount.trimmed()) + QLatin1Char(' ')
           + ProgramSettings::instance().readString(SettingId::Curry);
}

// The price of the stay as the entry dialog shows it: an emergency animal's
// price, a guest's price per day with the total of its stay.
QString priceRows(int kind, const NOTTIERDATEN_ &stay)
{
    // With no stored price there are no price rows at all, so a guest then also gets no total row.
    if (stay.pricePerDay.trimmed().isEmpty())
        return QString();
    // Emergency animals get one price row and no total.
    if (kind == NotInDlg::Emergency)
        return fillTemplate(NotAffairsDlg::tr("<tr><td><b>Preis:</b></td><td>%1</td></tr>"),
                            {notEsc(moneyText(stay.pricePerDay))});
    QString rows = fillTemplate(NotAffairsDlg::tr("<tr><td><b>Preis/Tag:</b></td><td>%1</td></tr>"),
                                {notEsc(moneyText(stay.pricePerDay))});
    // The total is computed from the price per day and the parsed intake and until dates. When
    // StayPrice::total gives an empty text, the total row is left out.
    const QString total = StayPrice::total(stay.pricePerDay, parseDate(stay.fromText), parseDate(stay.untilText));
    if (!total.isEmpty())
        rows += fillTemplate(NotAffairsDlg::tr("<tr><td><b>Gesamtbetrag:</b></td><td>%1</td></tr>"),
                             {notEsc(moneyText(total))});
    return rows;
}
} // namespace

// m_store is a reference to the singleton store, which the commands write through.
NotAffairsDlg::NotAffairsDlg(QWidget *parent) : QDialog(parent), m_store(ObjectDataStore::instance())
{
    setWindowTitle(tr("Notfall-/Urlaubs- und Gasttiere verwalten..."));
    resize(900, 500);
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Name"), tr("Aufnahme"), tr("Abgabe"), tr("Rasse/Farbe"), tr("ID")});
    // Rows sort by the values rowItems puts under Qt::UserRole and not by the shown text, so the
    // date columns sort by stay.from and stay.until.
    m_model->setSortRole(Qt::UserRole);
    m_view = new SpecialClickTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setIconSize(QSize(20, 12));
    m_view->setSortingEnabled(true);
    // As wide as their dates: a fixed 70 pixels cut them.
    m_view->header()->setSectionResizeMode(Intake, QHeaderView::ResizeToContents);
    m_view->header()->setSectionResizeMode(Leave, QHeaderView::ResizeToContents);
    // The Key column stays hidden. currentKey, singleClick and the refill in reload still read
    // each row's key from it.
    m_view->setColumnHidden(Key, true);
    // Without the custom policy the view never emits customContextMenuRequested, and
    // popTheContextMenu would not run.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &SpecialClickTreeView::leftClick, this, &NotAffairsDlg::singleClick);
    connect(m_view, &QTreeView::doubleClicked, this, &NotAffairsDlg::doubleClick);
    connect(m_view, &QWidget::customContextMenuRequested, this, &NotAffairsDlg::popTheContextMenu);

    auto *commands = new QHBoxLayout;
    ToolBarRow tools(this, commands);
    tools.add("list-add", QStyle::SP_FileDialogNewFolder, tr("Neues Tier eingeben"), this, &NotAffairsDlg::newEntry);
    tools.add("document-edit", QStyle::SP_FileDialogDetailedView, tr("Daten bearbeiten"), this,
              &NotAffairsDlg::modEntry);
    tools.add("edit-delete", QStyle::SP_TrashIcon, tr("Tier löschen"), this, &NotAffairsDlg::delEntry);
    commands->addStretch();
    tools.add("document-print-preview", QStyle::SP_FileIcon, tr("Daten anzeigen"), this, &NotAffairsDlg::doOutput);
    QToolButton *contract = tools.add("document-new", QStyle::SP_FileDialogContentsView, tr("Pflegevertrag erstellen"),
                                      this, &NotAffairsDlg::doPflegevertrag);
    contract->setObjectName(QStringLiteral("careContract"));
    // The enabled state is set once, here, from whether the care contract window is open when the
    // dialog is built.
    contract->setEnabled(GuestWindows::careContract.isOpen());
    m_pane = new QTextBrowser(this);
    // Links are not followed by the browser: the HK: and AB: links go to openLink, which acts only
    // on HK:.
    m_pane->setOpenLinks(false);
    connect(m_pane, &QTextBrowser::anchorClicked, this, &NotAffairsDlg::openLink);
    auto *right = new QVBoxLayout;
    right->addLayout(commands);
    right->addWidget(m_pane, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(m_view, 1);
    top->addLayout(right, 1);
    auto *bottom = DialogButtons::closeOnly(this);
    // The close button routes through ok_pressed, which accepts, so closing the dialog this way
    // ends with Accepted.
    bottom->onCancel(this, &NotAffairsDlg::ok_pressed);
    QPushButton *close = bottom->cancel();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(bottom);
    // Focus given to the dialog lands on the close button.
    setFocusProxy(close);
    close->setFocus();

    // The tables must be open before fillList reads the animal IDs.
    m_store.openNottierTables();
    fillList();
    // With an empty list no row is made current and the pane stays empty.
    if (m_model->rowCount() > 0) {
        m_view->setCurrentIndex(m_model->index(0, Name));
        singleClick(m_model->index(0, Name));
    }
    // This is connected only after setup, so only a later change of the sort indicator sets
    // m_sorted. fillList reapplies the sort only once m_sorted is set.
    connect(m_view->header(), &QHeaderView::sortIndicatorChanged, this, [this] { m_sorted = true; });
    // What the entry dialog and the deletion change, and the owners and buyers
    // the pane names, show through the store.
    using G = store::TableGroup;
    // Any change to these three table groups calls reload.
    followStore(this, m_store, {G::Nottier, G::Herkunft, G::Abnehmer}, [this] { reload(); });
}

// In ID order, or as the user sorted it.
void NotAffairsDlg::fillList()
{
    // The list is rebuilt from scratch, in the order getNottierIds returns.
    m_model->removeRows(0, m_model->rowCount());
    for (const QString &key : m_store.foreign().getNottierIds())
        m_model->appendRow(rowItems(key));
    // Appended rows arrive in ID order. Sorting again by the header's current section and order
    // restores the user's sort.
    if (m_sorted)
        m_view->sortByColumn(m_view->header()->sortIndicatorSection(), m_view->header()->sortIndicatorOrder());
}

// The list as the store has it now; the pane shows the current row's animal.
void NotAffairsDlg::reload()
{
    // fillList runs inside TreeViewState::refill, which is given the Key column as the identity of
    // a row.
    TreeViewState::refill(*m_view, {Key}, [this] { fillList(); });
    // This must come after the refill. After a deletion it makes current the neighbour that
    // delEntry aimed at.
    m_nextCurrent.apply(*m_view);
    const QModelIndex current = m_view->currentIndex();
    // With no current row, for example after the last animal is deleted, the pane is cleared
    // rather than left showing a removed animal.
    if (current.isValid())
        singleClick(current);
    else
        m_pane->clear();
}

QList<QStandardItem *> NotAffairsDlg::rowItems(const QString &key) const
{
    // The row is built from three store reads for the same key: animal, stay and colour.
    const FREMDTIER_ animal = m_store.foreign().getNottier(key);
    const NOTTIERDATEN_ stay = m_store.foreign().getNottierDaten(key);
    const QString name = animal.name.simplified();
    const QString colour = m_store.foreign().getNottierColor(key).namesText;
    // Each cell carries its sort value under Qt::UserRole, which is the model's sort role.
    const auto cell = [](const QString &text, const QVariant &sortBy) {
        auto *item = new QStandardItem(text);
        item->setData(sortBy, Qt::UserRole);
        return item;
    };
    // Name and key show and sort as the same cleaned text. The dates show their stored text but
    // sort by stay.from and stay.until.
    const QList<QStandardItem *> row{cell(name, name), cell(stay.fromText, stay.from), cell(stay.untilText, stay.until),
                                     cell(colour, colour), cell(key.trimmed(), key.trimmed())};
    // Only the name cell gets the kind icon.
    row.first()->setIcon(kindIcon(animal.art));
    return row;
}

// Any kind other than Emergency or Guest gets the third title.
QString NotAffairsDlg::kindTitle(int kind)
{
    if (kind == NotInDlg::Emergency)
        return tr("Notfalltier");
    if (kind == NotInDlg::Guest)
        return tr("Urlaubs-/Gasttier");
    return tr("Meerschweinchen");
}

QSize NotAffairsDlg::shownSize(QSize picture, int side)
{
    // A zero or negative side gives an invalid QSize and guards the divisions below.
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    // The longer side becomes side, and the other is scaled with integer division, which
    // truncates. Example: 500x333 with side 300 gives 300x199, and 400x600 with side 500 gives
    // 333x500.
    if (picture.width() >= picture.height())
        return {side, picture.height() * side / picture.width()};
    return {picture.width() * side / picture.height(), side};
}

QString NotAffairsDlg::paneHtml(const QString &key)
{
    // The method is static, so it uses the singleton and not m_store.
    ObjectDataStore &store = ObjectDataStore::instance();
    const FREMDTIER_ animal = store.foreign().getNottier(key);
    const NOTTIERDATEN_ stay = store.foreign().getNottierDaten(key);
    // The owner's name links as HK: followed by the trimmed owner code, which openLink passes on
    // to the owner directory.
    QString html = fillTemplate(
        tr("<html><table border=0 width=100%><tr><td colspan=2 bgcolor=#FFEFE8 align=\"center\"><font size=+1><b>%1"
           "</b></font></td></tr><tr><td colspan=2><hr></td></tr><tr><td><b>Name:</b></td><td>%2</td></tr><tr><td><b>"
           "Besitzer:</b></td><td><a href=\"HK:%3\">%5</a></td></tr><tr><td><b>Geschlecht:</b></td><td>%6</td></tr>"
           "<tr><td><b>geboren:</b></td><td>%7</td></tr><tr><td><b>Rasse/Farbe:</b></td><td>%8</td></tr><tr><td "
           "colspan=2><hr></td></tr><tr><td><b>aufgenommen am:</b></td><td>%9</td></tr>"),
        {notEsc(kindTitle(animal.art)), notEsc(animal.name), notEsc(animal.code.trimmed()),
         notEsc(store.addresses().getHerkunftName(animal.code.trimmed())), notEsc(animal.sex), notEsc(animal.birthText),
         notEsc(store.foreign().getNottierColor(key).namesText), notEsc(stay.fromText)});
    // The buyer link uses AB: followed by the buyer ID. openLink ignores it.
    if (animal.art == NotInDlg::Emergency)
        html += fillTemplate(tr("<tr><td><b>abgegeben:</b></td><td>%6</td></tr><tr><td><b>Abnehmer:</b></td><td><a "
                                "href=\"AB:%1\">%7</a></td></tr><tr><td><b>Bemerkungen:</b></td><td>%8</td></tr>"),
                             {notEsc(stay.abnehmer.trimmed()), notEsc(stay.untilText), notEsc(buyerName(stay.abnehmer)),
                              notEsc(stay.remark)});
    else if (animal.art == NotInDlg::Guest)
        html += fillTemplate(tr("<tr><td><b>Aufenthalt bis:</b></td><td>%6</td></tr><tr><td><b>Not-Telefon-Nr.:</b>"
                                "</td><td>%7</td></tr><tr><td><b>Bemerkungen:</b></td><td>%8</td></tr>"),
                             {notEsc(stay.untilText), notEsc(stay.emergencyPhone), notEsc(stay.remark)});
    // Animals of neither kind get no kind rows and no price rows, only the base rows and the
    // picture.
    if (animal.art == NotInDlg::Emergency || animal.art == NotInDlg::Guest)
        html += priceRows(animal.art, stay);
    // The pane's picture has a longer side of 300 pixels.
    return html + pictureRow(stay.picture, 300) + QStringLiteral("</table></html>");
}

QString NotAffairsDlg::sheetHtml(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const FREMDTIER_ animal = store.foreign().getNottier(key);
    const NOTTIERDATEN_ stay = store.foreign().getNottierDaten(key);
    // A blank breeder ID gives a default HERKUNFT_, so the breeder and breed name rows show empty.
    const HERKUNFT_ breeder = animal.clan.trimmed().isEmpty() ? HERKUNFT_() : store.addresses().getHerkunft(animal.clan.trimmed());
    QString html = fillTemplate(
        tr("<html><table border=0 width=100%><tr><td colspan=2 bgcolor=#FFEFE8 align=\"center\"><font size=+1><b>%1"
           "</b></font></td></tr><tr><td colspan=2><hr></td></tr><tr><td><b>Name:</b></td><td>%2</td></tr><tr><td><b>"
           "Besitzer:</b></td><td>%5</td></tr><tr><td><b>Züchter:</b></td><td>%6</td></tr><tr><td><b>Zuchtname:</b>"
           "</td><td>%7</td></tr>"),
        {notEsc(kindTitle(animal.art)), notEsc(animal.name), notEsc(store.addresses().getHerkunftName(animal.code.trimmed())),
         notEsc(breeder.bez), notEsc(breeder.clan)});
    // A blank parent or "n" gives no name. A key starting with 'g' is looked up among the Nottier
    // names, and any other key among the stock animals.
    const auto parentName = [&store](const QString &parent) {
        const QString simple = parent.trimmed();
        if (simple.isEmpty() || simple == QLatin1String("n"))
            return QString();
        return simple.startsWith(QLatin1Char('g')) ? store.foreign().getNottierName(simple) : store.animals().getTierName(simple);
    };
    html += fillTemplate(tr("<tr><td><b>Geschlecht:</b></td><td>%1</td></tr><tr><td><b>geboren:</b></td><td>%2</td>"
                            "</tr><tr><td><b>Rasse/Farbe:</b></td><td>%3</td></tr><tr><td><b>Mutter:</b></td><td>%4</td>"
                            "</tr><tr><td><b>Vater:</b></td><td>%5</td></tr><tr><td colspan=2><hr></td></tr><tr><td><b>"
                            "aufgenommen am:</b></td><td>%6</td></tr>"),
                         {notEsc(animal.sex), notEsc(animal.birthText), notEsc(store.foreign().getNottierColor(key).namesText),
                          notEsc(parentName(animal.mother)), notEsc(parentName(animal.father)), notEsc(stay.fromText)});
    // Unlike the pane, the sheet has no links and adds a medication row, which is taken from
    // animal.color.
    if (animal.art == NotInDlg::Emergency)
        html += fillTemplate(tr("<tr><td><b>abgegeben:</b></td><td>%6</td></tr><tr><td><b>Abnehmer:</b></td><td>%7</td>"
                                "</tr><tr><td><b>Medikation:</b></td><td>%8</td></tr><tr><td><b>Bemerkungen:</b></td>"
                                "<td>%9</td></tr>"),
                             {notEsc(stay.untilText), notEsc(buyerName(stay.abnehmer)), notEsc(animal.color), notEsc(stay.remark)});
    else if (animal.art == NotInDlg::Guest)
        html += fillTemplate(tr("<tr><td><b>Aufenthalt bis:</b></td><td>%6</td></tr><tr><td><b>Not-Telefon-Nr.:</b>"
                                "</td><td>%7</td></tr><tr><td><b>Medikation:</b></td><td>%8</td></tr><tr><td><b>"
                                "Bemerkungen:</b></td><td>%9</td></tr>"),
                             {notEsc(stay.untilText), notEsc(stay.emergencyPhone), notEsc(animal.color), notEsc(stay.remark)});
    if (animal.art == NotInDlg::Emergency || animal.art == NotInDlg::Guest)
        html += priceRows(animal.art, stay);
    // The data sheet's picture has a longer side of 500 pixels.
    return html + pictureRow(stay.picture, 500) + QStringLiteral("</table></html>");
}

QString NotAffairsDlg::currentKey() const
{
    const QModelIndex current = m_view->currentIndex();
    // Empty when no row is current. Every caller treats empty as "nothing marked".
    return current.isValid() ? current.siblingAtColumn(Key).data().toString() : QString();
}

bool NotAffairsDlg::reportNoEntry()
{
    // Returns true only after showing the message, so the command that asked returns at once.
    if (!currentKey().isEmpty())
        return false;
    MessageBoxes::information(this, tr("Huch..."), tr("Kein Eintrag markiert?"));
    return true;
}

void NotAffairsDlg::ok_pressed() { accept(); }

void NotAffairsDlg::singleClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The key is taken from the hidden Key column of the clicked row, whichever column was
    // clicked.
    m_pane->setHtml(paneHtml(index.siblingAtColumn(Key).data().toString()));
}

// A double-click on any column opens the change dialog for the current row.
void NotAffairsDlg::doubleClick(const QModelIndex &) { modEntry(); }

// The list shows the new animal once it follows the store.
void NotAffairsDlg::newEntry()
{
    // No animal is loaded, so the entry dialog starts empty and saves a new animal.
    NotInDlg entry(this);
    entry.exec();
}

void NotAffairsDlg::modEntry()
{
    if (reportNoEntry())
        return;
    NotInDlg entry(this);
    // Loading the current key puts the entry dialog in change mode.
    entry.loadAnimal(currentKey());
    entry.exec(); // the row and the pane show the change once they follow the store
}

void NotAffairsDlg::delEntry()
{
    if (reportNoEntry())
        return;
    const int answer = MessageBoxes::question(
        this, tr("Löschen?"),
        tr("Soll der Eintrag des Urlaubs-/Notfalltiers wirklich gelöscht werden?<br>Alle Daten sind unwiderruflich "
           "verloren!<br>Löschen?"),
        {tr("&Ja"), tr("&Nein")});
    // Any answer other than the first button keeps the entry.
    if (answer != 0)
        return;
    // The neighbour is taken while the doomed row is still in the view.
    const QString neighbour = m_nextCurrent.neighbourOfCurrent(*m_view);
    // The check is made before delNottier and asked after it, so it reports on this deletion.
    const WriteCheck check(m_store);
    m_store.foreign().delNottier(currentKey());
    if (!check.ok())
        return; // told by the store; the animal stays listed
    m_nextCurrent.aimAt(neighbour); // its row goes once the list follows the store
}

void NotAffairsDlg::popTheContextMenu(const QPoint &point)
{
    // The menu is built once, on first use. The enabled state of its care contract action is fixed
    // at that moment.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("Neuen Eintrag anlegen"), this, &NotAffairsDlg::newEntry);
        m_menu->addAction(tr("Eintrag bearbeiten"), this, &NotAffairsDlg::modEntry);
        m_menu->addAction(tr("Eintrag löschen"), this, &NotAffairsDlg::delEntry);
        m_menu->addSeparator();
        m_menu->addAction(tr("Daten ausgeben"), this, &NotAffairsDlg::doOutput);
        m_menu->addAction(tr("Pflegevertrag"), this, &NotAffairsDlg::doPflegevertrag)
            ->setEnabled(GuestWindows::careContract.isOpen());
    }
    // The point arrives in viewport coordinates and must be mapped to global ones for popup.
    m_menu->popup(m_view->viewport()->mapToGlobal(point));
}

void NotAffairsDlg::openLink(const QUrl &link)
{
    const QString target = link.toString();
    if (!target.startsWith(QLatin1String("HK:")))
        return; // the buyer directory belongs to the sales windows
    // mid(3) strips "HK:" and leaves the owner code. The directory opens with that owner's name.
    HerkunftsDlg directory(this, m_store.addresses().getHerkunftName(target.mid(3)), QString());
    directory.exec();
}

void NotAffairsDlg::doOutput()
{
    if (reportNoEntry())
        return;
    // The wait cursor stays while the sheet is built and the preview runs.
    WaitCursor wait;
    PrintedReport::preview(this, sheetHtml(currentKey()));
}

void NotAffairsDlg::doPflegevertrag()
{
    const QString key = currentKey();
    // This command has its own message rather than reportNoEntry's.
    if (key.isEmpty()) {
        MessageBoxes::information(this, tr("Für welches Tier?"),
                                  tr("Bitte markieren Sie zuerst das Tier, für das ein Pflegevertrag erstellt "
                                     "werden soll!"));
        return;
    }
    // If the care contract window does not open, the dialog stays as it is.
    if (!GuestWindows::careContract.open(this, key))
        return;
    // The caller reads this through exitCode() after the dialog is accepted.
    m_exitCode = QStringLiteral("-100");
    accept();
}

#include "moc_NotAffairsDlg.cpp"
