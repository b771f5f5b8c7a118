/*
 * Fills one sortable table from four address lists in the address store: origins, buyers, general
 * addresses and vets. Each row records its group and its id in hidden-purpose cells. The three
 * check boxes store their combination as a single weighted sum in the settings, and each click
 * clears the model and reloads it. The context menu, left clicks on the mail and web cells,
 * editing, copying and printing all act on the current row. After an edit, the row is re-read from
 * the store and its cells are rewritten in place.
 */
#include "GlobalAdressViewer.h"

#include "ADlg.h"
#include "ADRESSE_.h"
#include "AppFonts.h"
#include "ArztDlg.h"
#include "ContactLinks.h"
#include "EADlg.h"
#include "HDlg.h"
#include "HERKUNFT_.h"
#include "ListDocument.h"
#include "MessageBoxes.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "SunkenLine.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

namespace {
using C = GlobalAdressViewer::Column;

// Origins count 1, buyers 2, general addresses 5: each sum names one choice.
constexpr int groupWeights[] = {1, 2, 5};
// Entry g lists every sum that contains weight g. For example, origins plus general addresses give
// 1+5=6, which appears only in the lists for group 0 and group 2. So on restore, exactly those two
// boxes are checked again.
const QList<int> groupChecked[] = {{1, 3, 6, 8}, {2, 3, 7, 8}, {5, 6, 7, 8}};

// Vets and any other value get an empty icon.
QIcon groupIcon(int group)
{
    switch (group) {
    case GlobalAdressViewer::Origin:
        return themeIcon("go-home", QStyle::SP_DirHomeIcon);
    case GlobalAdressViewer::Buyer:
        return themeIcon("im-user", QStyle::SP_DirIcon);
    case GlobalAdressViewer::General:
        return themeIcon("contact-new", QStyle::SP_FileIcon);
    default:
        return QIcon();
    }
}

QIcon mailIcon()
{
    return themeIcon("mail-message-new", QStyle::SP_FileDialogContentsView);
}

struct Address
{
    // town holds the postal code and the place joined by one space, as the PLZ/Ort column shows
    // them.
    QString bez, name, street, town, mail, web, phonePrivate, phoneOffice, fax, id;
};

// This works for any record with these members, such as HERKUNFT_ and ADRESSE_. The designation is
// passed separately, because loading takes it from the name list while editing takes it from the
// re-read record.
template <typename Record>
Address addressOf(const Record &r, const QString &bez)
{
    return {bez, r.displayName, r.strasse, r.plz + QLatin1Char(' ') + r.ort, r.mail, r.http, r.telp, r.teld, r.fax,
            r.id};
}

// Columns 0 and 2 to 9 of a row, as loading and editing set them.
void setCells(const QList<QStandardItem *> &row, const Address &a)
{
    row[C::Bez]->setText(a.bez);
    row[C::Name]->setText(a.name);
    row[C::Street]->setText(a.street);
    row[C::Town]->setText(a.town);
    row[C::Mail]->setText(a.mail);
    // The icon is cleared when the mail is empty, so an edit that removes the mail also removes
    // the icon.
    row[C::Mail]->setIcon(a.mail.isEmpty() ? QIcon() : mailIcon());
    row[C::Web]->setText(a.web);
    row[C::PhonePrivate]->setText(a.phonePrivate);
    row[C::PhoneOffice]->setText(a.phoneOffice);
    row[C::Fax]->setText(a.fax);
}

// Every column gets its own item, including the ones setCells leaves alone. The group goes into
// Qt::UserRole of the Group cell and the id into the Ids cell, and modAddress and listHtml read
// both back later.
QList<QStandardItem *> rowOf(const Address &a, int group)
{
    QList<QStandardItem *> row;
    for (int column = 0; column < C::ColumnCount; ++column)
        row.append(new SpecialItem());
    row[C::Bez]->setFont(boldFont());
    row[C::Group]->setIcon(groupIcon(group));
    row[C::Group]->setData(group, Qt::UserRole);
    row[C::Ids]->setText(a.id);
    setCells(row, a);
    return row;
}
} // namespace

GlobalAdressViewer::GlobalAdressViewer(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Übergeordnetes Adressverzeichnis"));
    setMinimumSize(920, 500);

    m_model = new SpecialItemModel(this);
    // The labels must stay in the order of the Column enum, which indexes every cell.
    m_model->setHorizontalHeaderLabels({tr("Bezeichnung"), tr("Grp."), tr("Name"), tr("Straße"), tr("PLZ/Ort"),
                                        tr("Mail"), tr("Homepage"), tr("Fon(privat)"), tr("Fon(office)"), tr("Fax"),
                                        tr("IDs")});
    m_view = new SpecialClickTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setIconSize(QSize(20, 20));
    m_view->setAlternatingRowColors(true);
    m_view->setSortingEnabled(true);
    // Section 1 is the Group column, which shows only the icon.
    m_view->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &GlobalAdressViewer::popTheContextMenu);
    connect(m_view, &SpecialClickTreeView::leftClick, this, &GlobalAdressViewer::indexLeftClicked);

    m_mail = new QAction(mailIcon(), tr("Mail/Nachricht senden "), this);
    connect(m_mail, &QAction::triggered, this, &GlobalAdressViewer::doMail);
    m_web = new QAction(themeIcon("internet-web-browser", QStyle::SP_DriveNetIcon), tr("Homepage aufrufen"), this);
    connect(m_web, &QAction::triggered, this, &GlobalAdressViewer::doWWW);
    m_edit = new QAction(tr("Adresse bearbeiten"), this);
    connect(m_edit, &QAction::triggered, this, &GlobalAdressViewer::modAddress);
    m_snip = new QAction(themeIcon("edit-copy", QStyle::SP_DialogSaveButton), tr("Daten in die Zwischenablage kopieren"),
                         this);
    connect(m_snip, &QAction::triggered, this, &GlobalAdressViewer::snipAdress);

    auto *grid = new QGridLayout(this);
    grid->addWidget(buildToolBar(), 0, 0, 1, 2);
    grid->addWidget(m_view, 1, 0, 1, 2);

    // A stored 3 checks the origin and buyer boxes. A value found in no list, such as 0, leaves
    // every box unchecked.
    const int choice = ProgramSettings::instance().readInt(SettingId::SpWidth);
    for (int group = 0; group < 3; ++group)
        groupBox(group)->setChecked(groupChecked[group].contains(choice));
    // The boxes must be set before loading, because loadData reads them. idClicked is connected
    // afterwards and fires only on user clicks, not on setChecked.
    loadData();
    connect(m_groups, &QButtonGroup::idClicked, this, &GlobalAdressViewer::selectionClicked);
    m_closeButton->setFocus();
}

QWidget *GlobalAdressViewer::buildToolBar()
{
    auto *bar = new QFrame(this);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->addSpacing(10);
    m_groups = new QButtonGroup(this);
    // Non-exclusive, so any combination of the three boxes can be on.
    m_groups->setExclusive(false);
    const QString tips[] = {tr("Herkunftsadressen anzeigen/verbergen"), tr("Abnehmeradressen anzeigen/verbergen"),
                            tr("Andere Adressen anzeigen/verbergen")};
    for (int group = 0; group < 3; ++group) {
        auto *box = new QCheckBox(bar);
        box->setIcon(groupIcon(group));
        box->setIconSize(QSize(32, 32));
        box->setToolTip(tips[group]);
        // The button id equals the group index, which groupBox, groupWeights and groupChecked all
        // rely on.
        m_groups->addButton(box, group);
        row->addWidget(box);
    }
    row->addWidget(SunkenLine::create(bar, Qt::Vertical));
    row->addSpacing(40);
    auto *print = new QPushButton(themeIcon("document-print", QStyle::SP_FileDialogListView), QString(), bar);
    print->setIconSize(QSize(25, 25));
    print->setToolTip(tr("Alle angezeigten Adressen ausgeben"));
    connect(print, &QPushButton::clicked, this, &GlobalAdressViewer::outputList);
    row->addWidget(print);
    row->addStretch(10);
    m_closeButton = new QPushButton(themeIcon("window-close", QStyle::SP_DialogCloseButton), QString(), bar);
    m_closeButton->setIconSize(QSize(25, 25));
    m_closeButton->setToolTip(tr("Abnehmerverwaltung schließen"));
    connect(m_closeButton, &QPushButton::clicked, this, &GlobalAdressViewer::ok_pressed);
    row->addWidget(m_closeButton);
    return bar;
}

QCheckBox *GlobalAdressViewer::groupBox(int group) const
{
    // Only ids 0 to 2 have a button; the vets have no box.
    return qobject_cast<QCheckBox *>(m_groups->button(group));
}

void GlobalAdressViewer::ok_pressed()
{
    accept();
}

void GlobalAdressViewer::loadData()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Rows are only appended here. Callers that reload must empty the model first, as
    // selectionClicked does.
    if (groupBox(Origin)->isChecked()) {
        for (const QString &name : store.addresses().getHerkunftNames())
            m_model->appendRow(rowOf(addressOf(store.addresses().getHerkunftByName(name), name), Origin));
    }
    if (groupBox(Buyer)->isChecked()) {
        for (const QString &name : store.addresses().getAbnehmerNames())
            m_model->appendRow(rowOf(addressOf(store.addresses().getAbnehmerByName(name), name), Buyer));
    }
    if (groupBox(General)->isChecked()) {
        for (const QString &name : store.addresses().getExtraAdresseRawNames())
            m_model->appendRow(rowOf(addressOf(store.addresses().getExtraAdresseByName(name), name), General));
    }
    // Vets are listed whatever the boxes say.
    for (const QString &name : store.addresses().getArztNames())
        m_model->appendRow(rowOf(addressOf(store.addresses().getArztByName(name), name), Vet));
    // Sorting by designation mixes the groups in one alphabetical list.
    m_model->sort(C::Bez, Qt::AscendingOrder);
}

void GlobalAdressViewer::selectionClicked(int)
{
    // The checked weights are added up. For example, origins and buyers give 1+2=3, and all three
    // give 8.
    int choice = 0;
    for (int group = 0; group < 3; ++group) {
        if (groupBox(group)->isChecked())
            choice += groupWeights[group];
    }
    ProgramSettings::instance().writeInt(SettingId::SpWidth, choice);
    // Clearing first is needed, because loadData would otherwise add a second copy of every row.
    m_model->removeRows(0, m_model->rowCount());
    loadData();
}

void GlobalAdressViewer::popTheContextMenu(const QPoint &pos)
{
    // The menu is built once and then reused with the same actions.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(m_mail);
        m_menu->addAction(m_web);
        m_menu->addSeparator();
        m_menu->addAction(m_edit);
        m_menu->addAction(m_snip);
    }
    const QModelIndex current = m_view->currentIndex();
    // Mail and homepage are enabled for each popup only when the current row has text in that
    // cell.
    m_mail->setEnabled(current.isValid() && !current.siblingAtColumn(C::Mail).data().toString().isEmpty());
    m_web->setEnabled(current.isValid() && !current.siblingAtColumn(C::Web).data().toString().isEmpty());
    m_menu->popup(m_view->viewport()->mapToGlobal(pos));
}

// Only web pages and plain mail addresses are handed to the desktop.
void GlobalAdressViewer::openCell(int row, int column)
{
    // The row is read at the top level of the model, where loadData puts every row.
    const QString text = m_model->index(row, column).data().toString().trimmed();
    if (text.isEmpty())
        return;
    if (column == C::Mail)
        ContactLinks::open(this, QUrl(QStringLiteral("mailto:") + text));
    else if (column == C::Web)
        ContactLinks::open(this, QUrl(text));
}

void GlobalAdressViewer::indexLeftClicked(const QModelIndex &index)
{
    // Clicks on any other column do nothing here.
    if (index.isValid() && (index.column() == C::Mail || index.column() == C::Web))
        openCell(index.row(), index.column());
}

void GlobalAdressViewer::doMail()
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid())
        openCell(current.row(), C::Mail);
}

void GlobalAdressViewer::doWWW()
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid())
        openCell(current.row(), C::Web);
}

QString GlobalAdressViewer::snipText() const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return QString();
    const auto cell = [&](int column) { return m_model->index(current.row(), column).data().toString(); };
    // The template skips %4: the eight values fill the other markers in order.
    return fillTemplate(tr("%1\n%2\n%3\n\nFon(p): %5\nFon(d): %6\nFax: %7\nMail: %8\nHP: %9\n"),
                        {cell(C::Name), cell(C::Street), cell(C::Town), cell(C::PhonePrivate), cell(C::PhoneOffice),
                         cell(C::Fax), cell(C::Mail), cell(C::Web)});
}

void GlobalAdressViewer::snipAdress()
{
    if (m_view->currentIndex().isValid())
        QApplication::clipboard()->setText(snipText(), QClipboard::Clipboard);
}

// Nothing to edit without a current row.
void GlobalAdressViewer::modAddress()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    // The group and the id come from the cells that rowOf filled, not from the visible text.
    const int group = m_model->index(row, C::Group).data(Qt::UserRole).toInt();
    const QString bez = m_model->index(row, C::Bez).data().toString();
    const QString id = m_model->index(row, C::Ids).data().toString();
    ObjectDataStore &store = ObjectDataStore::instance();
    Address updated;
    switch (group) {
    case Origin: {
        // After the editor is accepted, the record is read again by id, and its designation is
        // taken from that record because the edit may have changed it. A cancelled edit leaves the
        // row untouched.
        HDlg editor(this, bez, false);
        if (editor.exec() != QDialog::Accepted)
            return;
        const HERKUNFT_ origin = store.addresses().getHerkunft(id);
        updated = addressOf(origin, origin.bez);
        break;
    }
    case Buyer: {
        ADlg editor(this, bez);
        if (editor.exec() != QDialog::Accepted)
            return;
        const ADRESSE_ buyer = store.addresses().getAbnehmer(id);
        updated = addressOf(buyer, buyer.bez);
        break;
    }
    case General: {
        EADlg editor(this, bez);
        if (editor.exec() != QDialog::Accepted)
            return;
        // The general address book hands an address out by its designation only.
        const QString name = editor.hasBezeichnung() ? editor.bezeichnung() : bez;
        updated = addressOf(store.addresses().getExtraAdresseByName(name), name);
        break;
    }
    case Vet: {
        ArztDlg editor(this, bez);
        if (editor.exec() != QDialog::Accepted)
            return;
        const ADRESSE_ vet = store.addresses().getArzt(id);
        updated = addressOf(vet, vet.bez);
        break;
    }
    default:
        return;
    }
    // The existing items are reused. setCells leaves the Group and Ids cells as they are, so the
    // row keeps its group and id.
    QList<QStandardItem *> cells;
    for (int column = 0; column < C::ColumnCount; ++column)
        cells.append(m_model->item(row, column));
    setCells(cells, updated);
}

QString GlobalAdressViewer::listHtml() const
{
    // An empty string tells outputList that there is nothing to print.
    if (m_model->rowCount() == 0)
        return QString();
    // The order book's printed look.
    ListDocument list(ListDocument::orderBookLook(),
                      {{.caption = tr("Bezeichnung")}, {.caption = tr("Grp.")}, {.caption = tr("Name")},
                       {.caption = tr("Straße")}, {.caption = tr("PLZ/Ort")}, {.caption = tr("Mail")},
                       {.caption = tr("WWW"), .boldCaption = false}, {.caption = tr("Fon (privat)")},
                       {.caption = tr("Fon (office)")}, {.caption = tr("Fax")}});
    list.setHead(tr("Adressen"), tr("Ausgewählte Adressen"));
    // The label is indexed by group, so General (2) and Vet (3) both print as "x". qBound keeps
    // any other stored value inside the array.
    const QString labels[] = {tr("HK"), tr("AB"), tr("x"), tr("x")};
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const auto cell = [&](int column) { return m_model->index(row, column).data().toString(); };
        const int group = m_model->index(row, C::Group).data(Qt::UserRole).toInt();
        // Designation and group label are followed by the Name to Fax cells. That gives ten values
        // for the ten captions; the Ids column is left out.
        QList<HtmlTemplate::Value> values{cell(C::Bez), labels[qBound(0, group, 3)]};
        for (int column = C::Name; column <= C::Fax; ++column)
            values.append(cell(column));
        list.addRow(values);
    }
    return list.html();
}

void GlobalAdressViewer::outputList()
{
    QString html;
    {
        // The wait cursor lasts only while the HTML is built, so it is gone before the message box
        // or the output dialog appears.
        WaitCursor waiting;
        html = listHtml();
    }
    if (html.isEmpty()) {
        MessageBoxes::information(this, tr("Keine Adressen..."), tr("Keine Adressen vorhanden!"));
        return;
    }
    OP_Dlg output(this, false);
    output.setText(html);
    output.exec();
}

#include "moc_GlobalAdressViewer.cpp"
