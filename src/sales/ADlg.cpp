#include "ADlg.h"

#include "ADRESSE_.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StorableText.h"
#include "StoreColumns.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// What the column cannot hold would be cut on storing; a cut designation could
// then equal another one after the check.
void limitToColumn(QLineEdit *edit, const QString &column)
{
    if (const int width = ObjectDataStore::columnWidth(ObjectDataStore::TableId::Export, column); width > 0)
        edit->setMaxLength(width);
}
} // namespace

ADlg::ADlg(QWidget *parent, const QString &designation) : QDialog(parent)
{
    setWindowTitle(designation.isEmpty() ? tr("Neuen Abnehmer erstellen...") : tr("Abnehmerdaten bearbeiten..."));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Kurzbezeichnung:"), this));
    m_bez = field("designation", col::BEZ, this);
    m_bez->setMinimumWidth(200);
    top->addWidget(m_bez);
    top->addStretch();

    auto *bottom = DialogButtons::okClose(this);
    bottom->ok()->setToolTip(tr("Übernimmt vorgenommene Änderungen"));
    bottom->onOk(this, &ADlg::modPartner);
    bottom->onCancel(this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buildAddress(), 1);
    layout->addWidget(bottom);

    if (!designation.isEmpty()) {
        fillFields(designation);
        m_vorname->setFocus();
    }
}

QLineEdit *ADlg::field(const char *name, const QString &column, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    limitToColumn(edit, column);
    return edit;
}

QWidget *ADlg::buildAddress()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setPalette(QPalette(QColor(210, 191, 158)));
    frame->setAutoFillBackground(true);
    auto *grid = new QGridLayout(frame);

    m_anrede = new QComboBox(frame);
    m_anrede->setObjectName(QStringLiteral("salutation"));
    m_anrede->setEditable(true);
    m_anrede->addItems({QStringLiteral("Mrs"), QStringLiteral("Mr"), QStringLiteral("Ms"), QStringLiteral("Company")});
    m_anrede->setEditText(QString());
    limitToColumn(m_anrede->lineEdit(), col::ANREDE);
    m_vorname = field("firstName", col::VORNAME, frame);
    m_vorname->setMinimumWidth(150);
    m_nachname = field("lastName", col::NACHNAME, frame);
    m_strasse = field("street", col::STRASSE, frame);
    m_plz = field("postcode", col::PLZ, frame);
    m_plz->setMaxLength(5);
    m_plz->setValidator(new QIntValidator(111, 99999, m_plz));
    m_plz->setMaximumWidth(60);
    m_ort = field("town", col::ORT, frame);
    m_teld = field("officePhone", col::TELD, frame);
    m_teld->setMinimumWidth(160);
    m_telp = field("privatePhone", col::TELP, frame);
    m_fax = field("fax", col::FAX, frame);
    m_mail = field("mail", col::MAIL, frame);
    m_http = field("http", col::HTTP, frame);
    m_bem = new QTextEdit(frame);
    m_bem->setObjectName(QStringLiteral("remarks"));
    m_bem->setAcceptRichText(false);

    const QList<QPair<QString, QWidget *>> left{{tr("Anrede:"), m_anrede},     {tr("Vorname:"), m_vorname},
                                                {tr("Nachname:"), m_nachname}, {tr("Straße:"), m_strasse},
                                                {tr("PLZ:"), m_plz},           {tr("Ort:"), m_ort}};
    const QList<QPair<QString, QWidget *>> right{{tr("Tel.(d):"), m_teld}, {tr("Tel.(p):"), m_telp},
                                                 {tr("Fax.:"), m_fax},     {tr("E-Mail:"), m_mail},
                                                 {tr("Http:"), m_http}};
    for (int row = 0; row < left.size(); ++row) {
        grid->addWidget(new QLabel(left[row].first, frame), row, 0);
        grid->addWidget(left[row].second, row, 1, row == 4 ? Qt::AlignLeft : Qt::Alignment());
    }
    for (int row = 0; row < right.size(); ++row) {
        grid->addWidget(new QLabel(right[row].first, frame), row, 2);
        grid->addWidget(right[row].second, row, 3);
    }
    grid->addWidget(new QLabel(tr("Bemerkungen:"), frame), 6, 0, Qt::AlignTop);
    grid->addWidget(m_bem, 6, 1, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(7, 1);
    return frame;
}

void ADlg::fillFields(const QString &designation)
{
    const ADRESSE_ address = ObjectDataStore::instance().getAbnehmerByName(designation);
    m_abnehmerId = address.id;
    m_oldName = designation;
    m_bez->setText(designation.trimmed());
    m_anrede->setEditText(address.anrede);
    m_vorname->setText(address.vorname);
    m_nachname->setText(address.nachname);
    m_strasse->setText(address.strasse);
    m_plz->setText(address.plz);
    m_ort->setText(address.ort);
    m_teld->setText(address.teld);
    m_telp->setText(address.telp);
    m_fax->setText(address.fax);
    m_mail->setText(address.mail);
    m_http->setText(address.http);
    m_bem->setPlainText(address.bem);
}

bool ADlg::hasBezeichnung() const
{
    return !m_bez->text().trimmed().isEmpty();
}

QString ADlg::bezeichnung() const
{
    return m_bez->text().trimmed();
}

bool ADlg::checkBezeichnung()
{
    if (!m_bez->text().trimmed().isEmpty())
        return true;
    MessageBoxes::information(this, tr("Bezeichnung"),
                              tr("Sie haben noch keine Bezeichnung für den Abnehmer eingegeben?!\nTragen sie in die "
                                 "Listenzeile ganz oben im Fenster\neine intuitive Kurzbezeichnung ein!\n"));
    m_bez->setFocus();
    return false;
}

void ADlg::modPartner()
{
    if (!checkBezeichnung() || !StorableText::check(this))
        return;
    const QString designation = m_bez->text().trimmed();
    ObjectDataStore &store = ObjectDataStore::instance();
    const bool isNew = m_abnehmerId.trimmed().isEmpty();
    const bool taken = !store.getAbnehmerIdByName(designation).isEmpty();
    // Buyers are found by designation: the address of a second one of the same
    // name would be dropped while the dialog claimed success.
    if (isNew && taken) {
        MessageBoxes::information(this, tr("Bezeichnung existiert bereits"),
                                  tr("<qt>Diese Kurzbezeichnung <b>existiert</b> bereits!!<p>Bitte ändern Sie die "
                                     "Bezeichnung!</qt>"));
        m_bez->setFocus();
        return;
    }
    if (!isNew && designation != m_oldName.trimmed() && taken) {
        MessageBoxes::information(this, tr("Bezeichnung geändert"),
                                  tr("<qt>Sie haben die Kurzbezeichnung für diesen Abnehmer geändert?!<p>Diese "
                                     "Bezeichnung <b>existiert</b> allerdings bereits!!</p><p>Bitte ändern Sie die "
                                     "Bezeichnung!</qt>"));
        return;
    }
    ADRESSE_ address;
    address.id = m_abnehmerId;
    address.bez = designation;
    address.anrede = m_anrede->currentText();
    address.vorname = m_vorname->text();
    address.nachname = m_nachname->text();
    address.strasse = m_strasse->text();
    address.plz = m_plz->text();
    address.ort = m_ort->text();
    address.telp = m_telp->text();
    address.teld = m_teld->text();
    address.fax = m_fax->text();
    address.mail = m_mail->text();
    address.http = m_http->text();
    address.bem = m_bem->toPlainText();
    if (isNew) {
        const QString id = store.addAbnehmer(address, false);
        if (id.isEmpty())
            return; // the store has told why
        m_abnehmerId = id;
    } else {
        store.modAbnehmer(address);
    }
    m_oldName = designation;
    accept();
}

void ADlg::ok_pressed()
{
    reject();
}

void ADlg::closeEvent(QCloseEvent *event)
{
    event->accept();
    reject();
}
