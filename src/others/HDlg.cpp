#include "HDlg.h"

#include "DialogButtons.h"
#include "HERKUNFT_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreColumns.h"
#include "StorableText.h"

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
// A designation or kennel name longer than its column would be cut on storing:
// two designations could then become equal after the uniqueness check.
void limitToColumn(QLineEdit *edit, const QString &column)
{
    if (const int width = ObjectDataStore::columnWidth(ObjectDataStore::TableId::Origin, column); width > 0)
        edit->setMaxLength(width);
}

QLabel *label(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}
} // namespace

HDlg::HDlg(QWidget *parent, const QString &designation, bool isNew)
    : QDialog(parent), m_isNew(isNew), m_designation(designation)
{
    setWindowTitle(designation.isEmpty() || isNew ? tr("Neue Herkunft anlegen...") : tr("Herkunftsdaten bearbeiten..."));

    auto *top = new QHBoxLayout;
    top->addWidget(label(tr("Kurzbezeichnung:"), this));
    m_bez = field("designation", col::BEZ, this);
    m_bez->setMinimumWidth(200);
    top->addWidget(m_bez);
    top->addStretch();

    auto *bottom = DialogButtons::okClose(this);
    bottom->ok()->setToolTip(tr("Übernimmt alle vorgenommenen Änderungen"));
    bottom->onOk(this, &HDlg::modPartner);
    bottom->onCancel(this, &HDlg::closeMe);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buildAddress(), 1);
    layout->addWidget(bottom);

    if (!designation.isEmpty() && !isNew)
        showEntry(designation);
    else
        m_bez->setText(designation);
}

QLineEdit *HDlg::field(const char *name, const QString &column, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (!column.isEmpty())
        limitToColumn(edit, column);
    return edit;
}

QWidget *HDlg::buildAddress()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setPalette(QPalette(QColor(182, 209, 235)));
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
    m_plz->setValidator(new QIntValidator(111, 99999, m_plz));
    m_plz->setMaximumWidth(60);
    m_plz->setAlignment(Qt::AlignLeft);
    m_ort = field("town", col::ORT, frame);
    m_clan = field("kennelName", col::CLAN, frame);
    QFont bold = m_clan->font();
    bold.setBold(true);
    m_clan->setFont(bold);
    m_teld = field("officePhone", col::TELD, frame);
    m_teld->setMinimumWidth(160);
    m_telp = field("privatePhone", col::TELP, frame);
    m_fax = field("fax", col::FAX, frame);
    // Longer e-mail and web addresses go into the address memos.
    m_mail = field("mail", QString(), frame);
    m_http = field("http", QString(), frame);
    m_bem = new QTextEdit(frame);
    m_bem->setObjectName(QStringLiteral("remarks"));
    m_bem->setAcceptRichText(false);

    const QList<QPair<QString, QWidget *>> left{{tr("Anrede:"), m_anrede},   {tr("Vorname:"), m_vorname},
                                                {tr("Nachname:"), m_nachname}, {tr("Straße:"), m_strasse},
                                                {tr("PLZ:"), m_plz},           {tr("Ort:"), m_ort}};
    const QList<QPair<QString, QWidget *>> right{{tr("Tel.(d):"), m_teld}, {tr("Tel.(p):"), m_telp},
                                                 {tr("Fax.:"), m_fax},     {tr("E-Mail:"), m_mail},
                                                 {tr("Http:"), m_http}};
    for (int row = 0; row < left.size(); ++row) {
        grid->addWidget(label(left[row].first, frame), row, 0);
        grid->addWidget(left[row].second, row, 1, row == 4 ? Qt::AlignLeft : Qt::Alignment());
    }
    for (int row = 0; row < right.size(); ++row) {
        grid->addWidget(label(right[row].first, frame), row, 2);
        grid->addWidget(right[row].second, row, 3);
    }
    QLabel *clan = label(tr("Zuchtname:"), frame);
    clan->setFont(bold);
    grid->addWidget(clan, 6, 0);
    grid->addWidget(m_clan, 6, 1);
    grid->addWidget(label(tr("Bemerkungen:"), frame), 7, 0, Qt::AlignTop);
    grid->addWidget(m_bem, 7, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(7, 1);
    return frame;
}

QString HDlg::bezeichnung() const
{
    return m_bez->text();
}

QString HDlg::zuchtname() const
{
    return m_clan->text();
}

void HDlg::showEntry(const QString &designation)
{
    const HERKUNFT_ origin = ObjectDataStore::instance().getHerkunftByName(designation);
    m_bez->setText(origin.bez);
    m_anrede->setEditText(origin.anrede);
    m_vorname->setText(origin.vorname);
    m_nachname->setText(origin.nachname);
    m_strasse->setText(origin.strasse);
    m_plz->setText(origin.plz);
    m_ort->setText(origin.ort);
    m_clan->setText(origin.clan);
    m_teld->setText(origin.teld);
    m_telp->setText(origin.telp);
    m_fax->setText(origin.fax);
    m_mail->setText(origin.mail);
    m_http->setText(origin.http);
    m_bem->setPlainText(origin.bem);
    m_id = origin.id;
}

bool HDlg::refuseDesignation()
{
    MessageBoxes::information(this, tr("Bezeichnung"),
                              tr("Sie haben noch keine Kurzbezeichnung in die Herkunftsliste\neingegeben?!\nTragen sie "
                                 "in die Listenzeile bitte eine eigene Bezeichnung ein!\n"));
    m_bez->setFocus();
    return false;
}

void HDlg::modPartner()
{
    // Stored trimmed: the check must see the designation as it will be stored.
    const QString designation = m_bez->text().trimmed();
    if (designation.isEmpty()) {
        refuseDesignation();
        return;
    }
    if (!StorableText::check(this))
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const bool isNew = m_isNew || m_designation.isEmpty();
    const bool taken = !store.getHerkunftIdByName(designation).isNull();
    if (!isNew && designation != m_designation.trimmed() && taken) {
        MessageBoxes::information(this, tr("Bezeichnung geändert"),
                                  tr("<qt>Sie haben die Kurzbezeichnung für diese Herkunft geändert?!<p>Diese "
                                     "Bezeichnung <b>existiert</b> allerdings bereits!!</p><p>Bitte ändern Sie die "
                                     "Bezeichnung!</qt>"));
        return;
    }
    HERKUNFT_ origin;
    origin.id = m_id;
    origin.bez = designation;
    origin.anrede = m_anrede->currentText();
    origin.vorname = m_vorname->text();
    origin.nachname = m_nachname->text();
    origin.strasse = m_strasse->text();
    origin.plz = m_plz->text();
    origin.ort = m_ort->text();
    origin.telp = m_telp->text();
    origin.teld = m_teld->text();
    origin.fax = m_fax->text();
    origin.mail = m_mail->text();
    origin.http = m_http->text();
    origin.bem = m_bem->toPlainText();
    origin.clan = m_clan->text();
    if (isNew) {
        if (taken) {
            MessageBoxes::information(this, tr("Bezeichnung geändert"),
                                      tr("<qt>Die Kurzbezeichnung für diese Herkunft <b>existiert</b> bereits!!</p><p>"
                                         "Bitte ändern Sie die Bezeichnung!</qt>"));
            return;
        }
        const QString id = store.addHerkunft(origin, false);
        if (id.isNull())
            return; // the store has told why
        m_id = id;
        m_designation = designation;
        m_isNew = false;
    } else {
        store.modHerkunft(origin);
    }
    accept();
}

void HDlg::closeMe()
{
    reject();
}

void HDlg::closeEvent(QCloseEvent *event)
{
    event->accept();
    reject();
}
