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
#include "StringTables.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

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
    connect(edit, &QLineEdit::textChanged, this, qOverload<const QString &>(&MyDlg::changedTxt));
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
    for (const QLineEdit *field : findChildren<QLineEdit *>())
        m_shown.insert(field, field->text());
    m_modified = false;
}

// What the user typed into the field; null while it shows what was loaded.
QString MyDlg::typed(const QLineEdit *field) const
{
    const QString text = field->text();
    if (text == m_shown.value(field))
        return QString();
    return text.isNull() ? QStringLiteral("") : text;
}

void MyDlg::changedTxt(const QString &)
{
    m_modified = true;
}

void MyDlg::changedTxt()
{
    m_modified = true;
}

bool MyDlg::hasEdits() const
{
    return std::any_of(m_shown.keyBegin(), m_shown.keyEnd(),
                       [this](const QLineEdit *field) { return !typed(field).isNull(); });
}

void MyDlg::ok_pressed()
{
    if (!m_modified || !hasEdits())
        return QDialog::reject();
    if (modPartner())
        accept();
}

bool MyDlg::modPartner()
{
    if (!StorableText::check(this))
        return false;
    // Only what the user changed is written; edits typed back write nothing.
    OwnDataSave::Input input;
    for (QLineEdit *field : m_owner)
        input.owner.append(typed(field));
    input.breedingName = typed(m_breedingName);
    input.contacts.ort = typed(m_owner[Town]);
    input.contacts.teld = typed(m_contact[BusinessPhone]);
    input.contacts.telp = typed(m_contact[PrivatePhone]);
    input.contacts.fax = typed(m_contact[Fax]);
    input.contacts.mail = typed(m_contact[Mail]);
    input.contacts.http = typed(m_contact[Web]);
    // A failed write (told by the store) keeps the dialog with the input.
    if (hasEdits() && !OwnDataSave(ObjectDataStore::instance()).save(input))
        return false;
    m_modified = false;
    return true;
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
    if (!m_modified || askForSave())
        QDialog::reject();
}

void MyDlg::reject()
{
    closeMe();
}

void MyDlg::closeEvent(QCloseEvent *event)
{
    if (m_modified && !askForSave()) {
        event->ignore();
        return;
    }
    m_modified = false;
    QDialog::closeEvent(event);
}

#include "moc_MyDlg.cpp"
