/*
 * Lets the user pick an animal through AnimalSelectDialog, shows its card in a text browser and
 * lists related rows in a sortable ContactRows tree. The rows depend on the pedigree and litter
 * check boxes. m_key holds the chosen animal and m_target the row last clicked or right-clicked,
 * read from the hidden key column. "Springe zu" and "Gehe zu" emit foreignAnimalRequested for a
 * foreign key and otherwise accept. The breeder link on the card emits originRequested, and the
 * menu's pedigree action emits pedigreeRequested.
 */
#include "ContactDialog.h"

#include "AnimalKey.h"
#include "AnimalSelectDialog.h"
#include "COLOR_.h"
#include "DialogButtons.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "HtmlLink.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "TemplateText.h"
#include "ThemeIcon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// A template that showHeader fills in a single pass through fillTemplate.
QString cardTemplate()
{
    return ContactDialog::tr(
        "<qt><table width=100%><tr><td bgcolor=#FFF2D9><h3><center>%1</center></h3></td></tr></table><hr><table><tr>"
        "<td><b>Name:</b></td><td width=10></td><td>%1</td></tr><tr><td><b>Zuchtname:</b></td><td width=10></td><td>"
        "%3</td></tr><tr><td><b>Züchter:</b></td><td width=10></td><td><a href=\"HK:%4\">%5</a></td></tr><tr><td><b>"
        "Geschlecht:</b></td><td width=10></td><td>%6</td></tr><tr><td><b>geboren:</b></td><td width=10></td><td>%7"
        "</td></tr><tr><td><b>Rasse/Farbe:</b></td><td width=10></td><td>%8</td></tr><tr><td><b>ZBNr.:</b></td><td "
        "width=10></td><td>%9</td></tr></table></qt>");
}
} // namespace

ContactDialog::ContactDialog(QWidget *parent) : QDialog(parent)
{
    setMinimumWidth(600);
    auto *infoButton = new QPushButton(themeIcon("dialog-information", QStyle::SP_MessageBoxInformation),
                                       tr("Wichtige Informationen..."), this);
    connect(infoButton, &QPushButton::clicked, this, &ContactDialog::infos);

    auto *choose = new QPushButton(themeIcon("edit-find", QStyle::SP_FileDialogContentsView), tr("Auswahl..."), this);
    choose->setFixedSize(100, 25);
    connect(choose, &QPushButton::clicked, this, &ContactDialog::selectTheAnimal);
    m_card = new QTextBrowser(this);
    // Links are not followed inside the browser; anchorClicked hands them to openLink.
    m_card->setOpenLinks(false);
    // The card with empty fields shown until an animal is chosen.
    m_card->setHtml(tr("<qt><table width=100%><tr><td bgcolor=#FFF2D9><h3><center>Kein Tier ausgewählt...</center>"
                       "</h3></td></tr></table><hr><table><tr><td><b>Name:</b></td><td width=10></td><td></td></tr>"
                       "<tr><td><b>Zuchtname:</b></td><td width=10></td><td></td></tr><tr><td><b>Züchter:</b></td>"
                       "<td width=10></td><td><a href=\"HK:%4\"></a></td></tr><tr><td><b>Geschlecht:</b></td><td "
                       "width=10></td><td></td></tr><tr><td><b>geboren:</b></td><td width=10></td><td></td></tr><tr>"
                       "<td><b>Rasse/Farbe:</b></td><td width=10></td><td></td></tr></table></qt>"));
    connect(m_card, &QTextBrowser::anchorClicked, this, &ContactDialog::openLink);
    auto *chooseColumn = new QVBoxLayout;
    chooseColumn->addWidget(choose, 0, Qt::AlignTop);
    chooseColumn->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(chooseColumn);
    top->addWidget(m_card, 1);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_pedigreeBox = new QCheckBox(tr("Stammbaum"), this);
    m_pedigreeBox->setChecked(true);
    m_littersBox = new QCheckBox(tr("Würfe/Verpaarungen"), this);
    auto *boxes = new QButtonGroup(this);
    // Non-exclusive, so both boxes can be checked at once.
    boxes->setExclusive(false);
    boxes->addButton(m_littersBox, 0);
    boxes->addButton(m_pedigreeBox, 2);
    // clicked fires only on user clicks, not on setChecked, so the list refills only when the user
    // toggles a box.
    connect(m_littersBox, &QCheckBox::clicked, this, &ContactDialog::doWurfs);
    connect(m_pedigreeBox, &QCheckBox::clicked, this, &ContactDialog::doStamms);
    auto *showRow = new QHBoxLayout;
    showRow->addWidget(new QLabel(tr("Anzeigen von:"), this));
    showRow->addSpacing(10);
    showRow->addWidget(m_pedigreeBox);
    showRow->addWidget(m_littersBox);
    showRow->addStretch();

    m_model = new ContactRows(this);
    m_model->setHeaderLabels({tr("Link"), tr("Info"), tr("Name"), tr("m/w"), tr("Rasse/Farbe"), tr("geb."), tr("ID")});
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_sorted);
    m_sorted->sort(-1); // listed in the order found until a header is clicked
    m_view->setRootIsDecorated(true);
    m_view->header()->setSectionResizeMode(LinkColumn, QHeaderView::ResizeToContents);
    // Hidden, but still read through siblingAtColumn to get each row's key.
    m_view->setColumnHidden(KeyColumn, true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QAbstractItemView::clicked, this, &ContactDialog::aSingleClick);
    connect(m_view, &QWidget::customContextMenuRequested, this, &ContactDialog::popTheContextMenu);

    auto *bottom = new DialogButtons(this);
    QPushButton *jump = bottom->addButton(tr("&Springe zu..."));
    connect(jump, &QPushButton::clicked, this, &ContactDialog::ok_pressed);
    bottom->addCancel();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(infoButton);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(showRow);
    layout->addWidget(m_view, 1);
    layout->addWidget(bottom);
}

void ContactDialog::infos()
{
    MessageBoxes::information(
        this, QString(),
        tr("<html>Mit dieser Funktion haben Sie die Möglichkeit die komplette Datenbank nach Daten des ausgewählten "
           "Tieres zu durchsuchen:<ul><li><b>Stammbaum</b>, ERSTMALS <font color=\"red\"><b>reverse Suche</b></font> "
           "nach Vorkommen eines Tieres in den Stammbäumen aller anderen Tiere. Aus Gründen der Übersichtlichkeit nur "
           "bis Urgroßelternschaft</li><li>Beteiligung an <b>Würfen</b>...vorallem interessant für <font "
           "color=\"blue\"><b>Fremdzuchttiere</b></font></li><li><b>Verpaarungsvermerke</b>, separat aufgelistet "
           "sofern erfolglos, direkt bei dem entsprechenden Wurfeintrag sofern erfolgreich...vorallem interessant "
           "für <font color=\"blue\"><b>Fremdzuchttiere</b></font></li></ul><br></html>"));
}

void ContactDialog::selectTheAnimal()
{
    AnimalSelectDialog select(this);
    // A cancelled choice leaves the current card and list untouched.
    if (select.exec() != QDialog::Accepted)
        return;
    chooseAnimal(select.chosenKey());
}

void ContactDialog::chooseAnimal(const QString &key)
{
    // After trimming, an empty key returns before the card and list are redone, so both keep
    // showing the earlier animal.
    m_key = key.trimmed();
    if (m_key.isEmpty())
        return;
    showHeader();
    fillLists();
}

void ContactDialog::showHeader()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QString name, kennel, originId, origin, sex, born, colour, studbook;
    // The key alone decides whether the foreign or the stock records are read.
    if (AnimalKey::isForeign(m_key)) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(m_key);
        name = animal.name;
        kennel = animal.clanName;
        originId = animal.clan;
        // A blank breeder id skips the address lookup and leaves the name empty.
        origin = animal.clan.trimmed().isEmpty() ? QString() : store.addresses().getHerkunftName(animal.clan);
        sex = animal.sex;
        born = animal.birthText;
        colour = store.foreign().getFremdtierColor(m_key).namesText;
        studbook = animal.color;
    } else {
        const STAMMTIER_ animal = store.stock().getStammtier(m_key);
        const HERKUNFT_ from = store.addresses().getHerkunft(animal.herkunft);
        name = animal.name;
        kennel = from.clan;
        originId = animal.herkunft;
        origin = from.bez;
        sex = animal.sex;
        born = animal.birthText;
        colour = store.stock().getStammColor(m_key, false).namesText;
        studbook = animal.code;
    }
    // Female when the untrimmed sex text starts with the translated "w".
    m_female = sex.startsWith(tr("w"));
    // One pass over the template: a "%2" typed into a name is shown as it stands.
    m_card->setHtml(fillTemplate(cardTemplate(), {name.toHtmlEscaped(), kennel.toHtmlEscaped(),
                                                  originId.trimmed().toHtmlEscaped(), origin.toHtmlEscaped(),
                                                  sex.toHtmlEscaped(), born.toHtmlEscaped(), colour.toHtmlEscaped(),
                                                  studbook.toHtmlEscaped()}));
}

void ContactDialog::doStamms()
{
    // Takes the box state, then rebuilds the list.
    m_pedigree = m_pedigreeBox->isChecked();
    fillLists();
}

void ContactDialog::doWurfs()
{
    // Same as doStamms, for the litter rows.
    m_litters = m_littersBox->isChecked();
    fillLists();
}

void ContactDialog::aSingleClick(const QModelIndex &index)
{
    // Only a valid index changes m_target; a click beside the rows keeps the earlier target.
    if (index.isValid())
        m_target = index.siblingAtColumn(KeyColumn).data().toString();
}

void ContactDialog::createActions()
{
    // Built on the first popup and reused afterwards.
    m_menu = new QMenu(this);
    m_gotoAction = m_menu->addAction(tr("Gehe zu..."), this, &ContactDialog::ok_pressed);
    m_pedigreeAction = m_menu->addAction(tr("Erstelle Stammbaum"), this, &ContactDialog::pedigree);
    m_menu->addSeparator();
    m_openAll = m_menu->addAction(tr("Alle Wurf/Verpaarungs-Einträge öffnen"), this, &ContactDialog::allAuf);
    m_closeAll = m_menu->addAction(tr("Alle Wurf/Verpaarungs-Einträge schließen"), this, &ContactDialog::allZu);
}

void ContactDialog::popTheContextMenu(const QPoint &pos)
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // The target comes from the current index, not from pos; a row with an empty key opens no
    // menu.
    m_target = current.siblingAtColumn(KeyColumn).data().toString();
    if (m_target.isEmpty())
        return;
    if (!m_menu)
        createActions();
    // Opening and closing all litter entries makes sense only while litter rows are shown.
    m_openAll->setEnabled(m_litters);
    m_closeAll->setEnabled(m_litters);
    // The pedigree action is disabled for keys that start with 'w' or 'v' or contain a dot.
    m_pedigreeAction->setEnabled(!m_target.startsWith(QLatin1Char('w')) && !m_target.startsWith(QLatin1Char('v')) &&
                                 !m_target.contains(QLatin1Char('.')));
    // For a scroll area the requested pos is in viewport coordinates, so it is mapped from the
    // viewport.
    m_menu->popup(m_view->viewport()->mapToGlobal(pos));
}

void ContactDialog::pedigree()
{
    // An empty target emits nothing.
    if (!m_target.isEmpty())
        emit pedigreeRequested(m_target);
}

void ContactDialog::allAuf()
{
    // Persistent indexes follow model changes; those whose rows are gone are invalid and are
    // skipped.
    for (const QPersistentModelIndex &row : std::as_const(m_litterRows)) {
        if (row.isValid())
            m_view->expand(row);
    }
}

void ContactDialog::allZu()
{
    for (const QPersistentModelIndex &row : std::as_const(m_litterRows)) {
        if (row.isValid())
            m_view->collapse(row);
    }
}

void ContactDialog::openLink(const QUrl &url)
{
    const HtmlLink link = HtmlLink::from(url);
    // Only HK links are handled; their key is an origin id, turned into its name before the
    // signal.
    if (link.is(QStringLiteral("HK")))
        emit originRequested(ObjectDataStore::instance().addresses().getHerkunftName(link.key));
}

void ContactDialog::ok_pressed()
{
    if (m_target.isEmpty()) {
        MessageBoxes::information(this, tr("Welches Tier?"),
                                  tr("Bitte markieren Sie das Tier, dessen Daten angezeigt werden sollen!"));
        return;
    }
    if (AnimalKey::isForeign(m_target)) {
        const QString sex = ObjectDataStore::instance().foreign().getFremdtier(m_target).sex;
        // The sex goes out as 1 for a text starting with the translated "w" and 0 otherwise, the
        // same numbers AnimalSelectDialog uses for its sex choice.
        emit foreignAnimalRequested(m_target, sex.startsWith(tr("w")) ? 1 : 0);
        return;
    }
    // A stock animal closes the dialog as Accepted, with m_target holding its key.
    accept();
}

#include "moc_ContactDialog.cpp"
