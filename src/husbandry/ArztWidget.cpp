/*
 * Shows the stored vets by short name in a combo box and, for the chosen vet, the phone and fax
 * numbers, an HTML contact card and the remarks, all read-only. The constructor, a user's choice
 * in the list and each successful edit all call loadData, which reads the vet from the address
 * store by short name. New and Edit run ArztDlg modally, then update the list entry and reload.
 * Delete asks first and removes the vet through the store by id, then clears the fields and shows
 * whichever entry the list makes current.
 */
#include "ArztWidget.h"

#include "ADRESSE_.h"
#include "AppFonts.h"
#include "ArztDlg.h"
#include "BoldLabel.h"
#include "ContactLinks.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "TemplateText.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QUrl>

ArztWidget::ArztWidget(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Ärzte"));
    auto *grid = new QGridLayout(this);
    auto *picture = new QLabel(this);
    picture->setPixmap(themeIcon("help-contents", QStyle::SP_DirHomeIcon).pixmap(32, 32));
    grid->addWidget(picture, 0, 0);
    m_list = new QComboBox(this);
    m_list->setEditable(false);
    m_list->setMinimumWidth(150);
    // The list is filled once here from the store. After that, only this window's three buttons
    // change it, by adding, renaming or removing the entry themselves.
    m_list->addItems(ObjectDataStore::instance().addresses().getArztNames());
    // textActivated is sent only when the user chooses an item, so the code below that changes the
    // current index calls loadData itself.
    connect(m_list, &QComboBox::textActivated, this, &ArztWidget::loadData);
    grid->addWidget(m_list, 0, 1);

    auto boldLabel = [this](const QString &text) { return BoldLabel::create(text, this); };
    auto readOnlyLine = [this] {
        auto *line = new QLineEdit(this);
        line->setReadOnly(true);
        return line;
    };
    m_practice = readOnlyLine();
    m_private = readOnlyLine();
    m_fax = readOnlyLine();
    grid->addWidget(boldLabel(tr("Fon (Praxis)")), 1, 0);
    grid->addWidget(m_practice, 1, 1);
    grid->addWidget(boldLabel(tr("Fon (privat)")), 2, 0);
    grid->addWidget(m_private, 2, 1);
    grid->addWidget(boldLabel(tr("Fax")), 4, 0);
    grid->addWidget(m_fax, 4, 1);

    m_card = new QTextBrowser(this);
    m_card->setFixedWidth(300);
    // The browser does not follow links itself; each click goes to openLink instead.
    m_card->setOpenLinks(false);
    m_card->setOpenExternalLinks(false);
    connect(m_card, &QTextBrowser::anchorClicked, this, &ArztWidget::openLink);
    // The card spans rows 1 to 4 in columns 2 and 3, beside the phone and fax fields.
    grid->addWidget(m_card, 1, 2, 4, 2);

    grid->addWidget(boldLabel(tr("Praxisinfo´s,\nBemerkungen:")), 5, 0);
    m_remarks = new QTextEdit(this);
    m_remarks->setReadOnly(true);
    m_remarks->setMaximumHeight(40);
    grid->addWidget(m_remarks, 5, 1, 1, 3);

    // Each button goes in column 4 at the given row, and its clicked signal goes straight to the
    // given slot of this window.
    auto addButton = [this, grid](const QString &text, int row, void (ArztWidget::*slot)()) {
        auto *button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, slot);
        grid->addWidget(button, row, 4);
    };
    addButton(tr("Neu"), 1, &ArztWidget::neuClicked);
    addButton(tr("Bearbeiten"), 2, &ArztWidget::modClicked);
    addButton(tr("Löschen"), 3, &ArztWidget::delClicked);

    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Raised);
    line->setLineWidth(3);
    grid->addWidget(line, 6, 0, 1, 5);
    auto *buttons = DialogButtons::closeOnly(this);
    grid->addWidget(buttons, 7, 4);

    // Shows the list's first vet at once; with an empty list the lookup is for an empty short
    // name.
    loadData(m_list->currentText());
}

void ArztWidget::loadData(const QString &shortName)
{
    // The vet is looked up by the short name that the list shows, not by id.
    const ADRESSE_ vet = ObjectDataStore::instance().addresses().getArztByName(shortName);
    m_practice->setText(vet.teld);
    m_private->setText(vet.telp);
    m_fax->setText(vet.fax);
    // Stored values go into the card escaped, the addresses of the links too.
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    // fillTemplate puts the five escaped values in for %1 to %5. %4 and %5 each appear twice, once
    // as the link address and once as the link text. First name "Anna" and last name "Berg" give
    // "Anna Berg" for %1; an empty first name leaves a leading space.
    m_card->setHtml(fillTemplate(
        tr("<qt><table><tr><td><b>Name:</b></td><td>%1</td></tr><tr><td><b>Straße:</b></td><td>%2</td></tr><tr><td>"
           "<b>PLZ/Wohnort:</b></td><td>%3</td></tr><tr><td><b>E-Mail:</b></td><td><a href=\"mailto:%4\">%4</a></td>"
           "</tr><tr><td><b>HP:</b></td><td><a href=\"%5\">%5</a></td></tr></table></qt>"),
        {escaped(vet.vorname + QLatin1Char(' ') + vet.nachname), escaped(vet.strasse),
         escaped(vet.plz + QLatin1Char(' ') + vet.ort), escaped(vet.mail), escaped(vet.http)}));
    // The remarks go in as plain text, so any markup in them shows literally.
    m_remarks->setPlainText(vet.bem);
}

// Only web pages and plain mail addresses leave the program; any other link is refused with a message.
void ArztWidget::openLink(const QUrl &url)
{
    ContactLinks::open(this, url);
}

void ArztWidget::neuClicked()
{
    // A null short name opens the dialog for a new vet.
    ArztDlg dialog(this, QString());
    // A cancelled dialog, or one that ends without a short name, leaves the list as it is.
    if (dialog.exec() != QDialog::Accepted || dialog.shortName().isEmpty())
        return;
    // The new name is appended at the end and made current. loadData is called by hand because
    // setCurrentIndex does not send textActivated.
    m_list->addItem(dialog.shortName());
    m_list->setCurrentIndex(m_list->count() - 1);
    loadData(dialog.shortName());
}

void ArztWidget::modClicked()
{
    if (m_list->count() == 0) {
        MessageBoxes::information(this, tr("Keine Daten..."), tr("Keine Daten zum Bearbeiten vorhanden?!"));
        return;
    }
    // The dialog edits the vet that the list shows as current.
    ArztDlg dialog(this, m_list->currentText());
    if (dialog.exec() != QDialog::Accepted || dialog.shortName().isEmpty())
        return;
    // The short name may have changed in the dialog, so the current entry is renamed in place and
    // the vet is then read again under the new name.
    m_list->setItemText(m_list->currentIndex(), dialog.shortName());
    loadData(dialog.shortName());
}

void ArztWidget::delClicked()
{
    if (m_list->count() == 0) {
        MessageBoxes::information(this, tr("Hmm..."), tr("Keine Arztdaten zum Löschen vorhanden?!"));
        return;
    }
    const int answer = MessageBoxes::warning(
        this, tr("Löschen"),
        tr("Sie beabsichtigen die markierten Arztdaten zu löschen!\nDiese Daten sind unwiderruflich verloren!\n"
           "Die Krankheitseinträge, die diesen Arzt nennen, bleiben erhalten, jedoch ohne Arzt.\nTrotzdem löschen?"),
        {tr("&Ja"), tr("&Nein")}, 0);
    // Only answer 0, "Ja", goes on to the deletion.
    if (answer != 0)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The id is looked up by the short name shown. An empty id means no stored vet has that name,
    // and nothing changes.
    const QString id = store.addresses().getArztIdByName(m_list->currentText());
    if (id.isEmpty() || !store.addresses().delArzt(id))
        return; // the store has said why
    removeCurrentVet();
}

// Clears every shown value before removing the entry. The combo box then picks a new current item
// by itself, and that vet is loaded. When the list is now empty, the current index is -1 and the
// fields stay cleared.
void ArztWidget::removeCurrentVet()
{
    m_practice->clear();
    m_private->clear();
    m_fax->clear();
    m_card->clear();
    m_remarks->clear();
    m_list->removeItem(m_list->currentIndex());
    // The confirmation shows before the next vet is loaded.
    MessageBoxes::information(this, tr("Gelöscht..."), tr("Die Arztdaten wurden gelöscht!"));
    if (m_list->currentIndex() >= 0)
        loadData(m_list->currentText());
}

#include "moc_ArztWidget.cpp"
