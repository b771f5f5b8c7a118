#include "MyDlg.h"

#include "ColumnLimit.h"
#include "DialogButtons.h"
#include "HERKUNFT_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OwnDataSave.h"
#include "ProgramSettings.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreInfo.h"
#include "StoreIds.h"
#include "StringTables.h"
#include "TemplateText.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

MyDlg::MyDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Persönliche Daten"));
    setMinimumWidth(500);
    buildPanel();
    load();
}

MyDlg::~MyDlg() = default;

QLineEdit *MyDlg::addRow(QGridLayout *grid, int row, const QString &label, bool bold)
{
    auto *text = new QLabel(label);
    auto *edit = new QLineEdit;
    if (bold) {
        QFont font = text->font();
        font.setBold(true);
        text->setFont(font);
        edit->setFont(font);
    }
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    m_fields.add(edit);
    return edit;
}

void MyDlg::buildPanel()
{
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette shade = panel->palette();
    shade.setColor(QPalette::Window, QColor(210, 209, 210));
    panel->setPalette(shade);
    auto *grid = new QGridLayout(panel);

    // The owner's address lines: name, street, postcode and town (printed under the street), and the land.
    m_owner[Name] = addRow(grid, 0, tr("Name:"), false);
    m_owner[Street] = addRow(grid, 1, tr("Straße:"), false);
    m_owner[Town] = addRow(grid, 2, tr("Ort:"), false);
    m_owner[Land] = addRow(grid, 3, tr("Land:"), false);
    m_breedingName = addRow(grid, 4, tr("Zuchtname:"), true);
    grid->setRowMinimumHeight(5, 12);
    m_contact[BusinessPhone] = addRow(grid, 6, tr("Tel.(d):"), false);
    m_contact[BusinessPhone]->setMinimumWidth(160);
    m_contact[PrivatePhone] = addRow(grid, 7, tr("Tel.(p):"), false);
    m_contact[Fax] = addRow(grid, 8, tr("Fax.:"), false);
    m_contact[Mail] = addRow(grid, 9, tr("E-Mail:"), false);
    m_contact[Web] = addRow(grid, 10, tr("Http:"), false);
    bindToColumns();

    auto *buttons = DialogButtons::okCancel(this);
    buttons->cancel()->setDefault(true);
    buttons->onOk(this, &MyDlg::ok_pressed);
    buttons->onCancel(this, &MyDlg::closeMe);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(buttons);
}

// The owner's name, street and land are settings alone; the town is the own
// breeding's town as well, so both copies take what its column holds.
void MyDlg::bindToColumns()
{
    using Table = store::TableId;
    const std::pair<const char *, QLineEdit *> named[] = {
        {"ownerName", m_owner[Name]},        {"ownerStreet", m_owner[Street]},
        {"ownerTown", m_owner[Town]},        {"ownerLand", m_owner[Land]},
        {"breedingName", m_breedingName},    {"businessPhone", m_contact[BusinessPhone]},
        {"privatePhone", m_contact[PrivatePhone]}, {"fax", m_contact[Fax]},
        {"mail", m_contact[Mail]},           {"http", m_contact[Web]}};
    for (const auto &[name, field] : named)
        field->setObjectName(QLatin1String(name));
    for (QLineEdit *field : {m_owner[Name], m_owner[Street], m_owner[Land]})
        ColumnLimit::noColumn(field);
    ColumnLimit::text(m_owner[Town], Table::Origin, col::ORT);
    ColumnLimit::text(m_breedingName, Table::Inforp, col::ZWEI);
    ColumnLimit::text(m_contact[BusinessPhone], Table::Origin, col::TELD);
    ColumnLimit::text(m_contact[PrivatePhone], Table::Origin, col::TELP);
    ColumnLimit::text(m_contact[Fax], Table::Origin, col::FAX);
    // Any length: a text too long for its column goes into the address memos.
    ColumnLimit::text(m_contact[Mail], Table::AddressAdd, col::ADDR);
    ColumnLimit::text(m_contact[Web], Table::AddressAdd, col::ADDR);
}

void MyDlg::load()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const ProgramSettings &settings = ProgramSettings::instance();
    for (size_t i = 0; i < OwnDataSave::OwnerKeys.size(); ++i)
        m_owner[i]->setText(settings.readOwnerString(OwnDataSave::OwnerKeys[i]));
    m_breedingName->setText(store.info().getInfo(OwnDataSave::breedingNameKey()));
    const HERKUNFT_ own = store.addresses().getHerkunftByName(MyBreeding);
    m_contact[BusinessPhone]->setText(own.teld);
    m_contact[PrivatePhone]->setText(own.telp);
    m_contact[Fax]->setText(own.fax);
    m_contact[Mail]->setText(own.mail);
    m_contact[Web]->setText(own.http);
    m_fields.keep();
}

void MyDlg::ok_pressed()
{
    if (!m_fields.changed())
        return QDialog::reject();
    if (modPartner())
        accept();
}

// False when nothing was written: a breeding name too long, or a failed write.
bool MyDlg::modPartner()
{
    if (!m_fields.changed())
        return true;
    if (!StorableText::check(this) || !breedingNameFits())
        return false;
    // Only what the user changed is written, an emptied field as empty; edits typed back write nothing.
    OwnDataSave::Input input;
    for (QLineEdit *field : m_owner)
        input.owner.append(m_fields.edited(field));
    input.breedingName = m_fields.edited(m_breedingName);
    input.contacts.ort = m_fields.edited(m_owner[Town]);
    input.contacts.teld = m_fields.edited(m_contact[BusinessPhone]);
    input.contacts.telp = m_fields.edited(m_contact[PrivatePhone]);
    input.contacts.fax = m_fields.edited(m_contact[Fax]);
    input.contacts.mail = m_fields.edited(m_contact[Mail]);
    input.contacts.http = m_fields.edited(m_contact[Web]);
    // A failed write (told by the store) keeps the dialog with the input.
    if (!OwnDataSave(ObjectDataStore::instance()).save(input))
        return false;
    m_fields.keep();
    return true;
}

// The info table keeps the breeding name in a column of its own width: a longer
// name would be stored cut, so it is refused with what fits.
bool MyDlg::breedingNameFits()
{
    const QString name = m_breedingName->text();
    const int width = ObjectDataStore::columnWidth(store::TableId::Inforp, col::ZWEI);
    if (!m_fields.changed(m_breedingName) || width <= 0 || name.size() <= width)
        return true;
    MessageBoxes::warning(this, tr("Zuchtname zu lang"),
                          fillTemplate(tr("Der Zuchtname hat %1 Zeichen; gespeichert werden höchstens %2:<br><br>"
                                          "<b>%3</b><br><br>Bitte kürzen Sie ihn."),
                                       {QString::number(name.size()), QString::number(width),
                                        name.left(width).toHtmlEscaped()}));
    m_breedingName->setFocus();
    m_breedingName->setCursorPosition(width);
    return false;
}

// True when the user gives up the edits.
bool MyDlg::askForSave()
{
    return MessageBoxes::information(
               this, tr("Speichern?"),
               tr("Sie haben Eingaben oder Änderungen vorgenommen!<br>Wollen Sie trotzdem abbrechen?"),
               {tr("&Ja"), tr("&Nein")}, 0)
           == 0;
}

void MyDlg::closeMe()
{
    if (!m_fields.changed() || askForSave())
        QDialog::reject();
}

void MyDlg::reject()
{
    closeMe();
}

void MyDlg::closeEvent(QCloseEvent *event)
{
    if (m_fields.changed() && !askForSave()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

#include "moc_MyDlg.cpp"
