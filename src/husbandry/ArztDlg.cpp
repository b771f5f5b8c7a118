#include "ArztDlg.h"

#include "ColumnLimit.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "WriteCheck.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

ArztDlg::ArztDlg(QWidget *parent, const QString &shortName) : QDialog(parent), m_opened(shortName.trimmed())
{
    setWindowTitle(m_opened.isEmpty() ? tr("Neuen Arzt anlegen...") : tr("Arztdaten bearbeiten..."));
    auto *layout = new QVBoxLayout(this);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Kurzbezeichnung:"), this));
    m_shortName = new QLineEdit(this);
    m_shortName->setObjectName(QStringLiteral("designation"));
    m_shortName->setMinimumWidth(200);
    ColumnLimit::text(m_shortName, store::TableId::Azt, col::BEZ);
    nameRow->addWidget(m_shortName);
    nameRow->addStretch(400);
    layout->addLayout(nameRow);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(152, 179, 205));
    panel->setPalette(palette);
    auto *grid = new QGridLayout(panel);
    auto line = [panel](const char *name, const QString &column) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QLatin1String(name));
        ColumnLimit::text(edit, store::TableId::Azt, column);
        return edit;
    };
    const QStringList leftLabels = {tr("Anrede:"), tr("Vorname:"), tr("Nachname:"), tr("Straße:"), tr("PLZ:"), tr("Ort:")};
    for (int row = 0; row < leftLabels.size(); ++row)
        grid->addWidget(new QLabel(leftLabels[row], panel), row, 0);
    m_salutation = new QComboBox(panel);
    m_salutation->setObjectName(QStringLiteral("salutation"));
    m_salutation->setEditable(true);
    ColumnLimit::text(m_salutation, store::TableId::Azt, col::ANREDE);
    m_salutation->addItems({QString(), tr("Mrs"), tr("Mr"), tr("Ms"), tr("Company")});
    m_first = line("firstName", col::VORNAME);
    m_first->setMinimumWidth(150);
    m_last = line("lastName", col::NACHNAME);
    m_street = line("street", col::STRASSE);
    m_postcode = new QLineEdit(panel);
    m_postcode->setObjectName(QStringLiteral("postcode"));
    ColumnLimit::postcode(m_postcode, store::TableId::Azt, col::PLZ);
    m_postcode->setMaximumWidth(60);
    m_postcode->setAlignment(Qt::AlignLeft);
    m_town = line("town", col::ORT);
    grid->addWidget(m_salutation, 0, 1);
    grid->addWidget(m_first, 1, 1);
    grid->addWidget(m_last, 2, 1);
    grid->addWidget(m_street, 3, 1);
    grid->addWidget(m_postcode, 4, 1);
    grid->addWidget(m_town, 5, 1);
    m_practice = line("officePhone", col::TELD);
    m_practice->setMinimumWidth(160);
    m_private = line("privatePhone", col::TELP);
    m_fax = line("fax", col::FAX);
    m_mail = line("mail", col::MAIL);
    m_web = line("http", col::HTTP);
    const QList<std::pair<int, std::pair<QString, QLineEdit *>>> right = {
        {0, {tr("Tel.(Praxis):"), m_practice}}, {1, {tr("Tel.(priv.):"), m_private}}, {3, {tr("Fax.:"), m_fax}},
        {4, {tr("E-Mail:"), m_mail}},           {5, {tr("Http:"), m_web}}};
    for (const auto &[row, entry] : right) {
        grid->addWidget(new QLabel(entry.first, panel), row, 2);
        grid->addWidget(entry.second, row, 3);
    }
    // Lets the user pick a young animal's breed and colour from those its two parents' gene codes
    // allow. The constructor builds the window, derives the two hairless cases from the parents'
    // skin codes, and fills the name lists by crossing both parents' colour codes and then their
    // breed codes. codesByName links each listed name to the class codes that give it. Clicking a
    // name expands those class codes, locus by locus, into full genotypes in the list below it,
    // and clicking a genotype copies its stored code into the code edit. OK checks all four edits
    // and both codes before accepting, after which colorResult builds the COLOR_ from the edits,
    // the current breed genotype and the hairless cases.
    grid->addWidget(new QLabel(tr("Praxisinfo´s,\nBemerkungen:"), panel), 7, 0, Qt::AlignTop);
    m_remarks = new QTextEdit(panel);
    m_remarks->setAcceptRichText(false);
    grid->addWidget(m_remarks, 7, 1, 1, 3);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 10);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 10);
    grid->setRowStretch(7, 10);
    layout->addWidget(panel);

    auto *buttons = DialogButtons::okClose(this);
    buttons->ok()->setToolTip(tr("Übernimmt vorgenommene Änderungen"));
    buttons->onOk(this, &ArztDlg::modPartner);
    buttons->onCancel(this, &ArztDlg::closeMe);
    layout->addWidget(buttons);

    m_required = new MandatoryFields(this);
    m_required->require(m_shortName, {.title = tr("Bezeichnung"),
                                      .text = tr("Sie haben noch keine Kurzbezeichnung in die Arztliste\n"
                                                 "eingegeben?!\nTragen sie in die Listenzeile bitte eine eigene "
                                                 "Bezeichnung ein!\n")});
    if (!m_opened.isEmpty())
        showEntry(m_opened);
}

QString ArztDlg::shortName() const { return m_shortName->text().trimmed(); }

QLineEdit *ArztDlg::field(const QString &column) const
{
    const QList<std::pair<const char *, QLineEdit *>> fields = {
        {"VORNAME", m_first}, {"NACHNAME", m_last}, {"STRASSE", m_street}, {"PLZ", m_postcode}, {"ORT", m_town},
        {"TELD", m_practice}, {"TELP", m_private},  {"FAX", m_fax},        {"MAIL", m_mail},    {"HTTP", m_web}};
    // Fixed 25×25 label for a step's icon; the standard pixmap is used when the theme has no icon
    // of that name.
    for (const auto &[name, edit] : fields)
        if (column == QLatin1String(name))
            return edit;
    return nullptr;
}

void ArztDlg::showEntry(const QString &shortName)
{
    // Rows added without the data role fall back to their visible text.
    m_loaded = ObjectDataStore::instance().addresses().getArztByName(shortName);
    const ADRESSE_ &vet = m_loaded;
    m_id = vet.id.trimmed();
    m_shortName->setText(vet.bez.isEmpty() ? shortName : vet.bez);
    m_salutation->setCurrentText(vet.anrede);
    m_first->setText(vet.vorname);
    m_last->setText(vet.nachname);
    m_street->setText(vet.strasse);
    // Both parents are moved in first. hairlessCase reads only their skin codes, while fillLists
    // needs the list widgets that buildWindow creates, so fillLists has to come last.
    m_postcode->setText(vet.plz);
    m_town->setText(vet.ort);
    m_practice->setText(vet.teld);
    m_private->setText(vet.telp);
    m_fax->setText(vet.fax);
    m_mail->setText(vet.mail);
    m_web->setText(vet.http);
    m_remarks->setPlainText(vet.bem);
    m_loadedRemarks = KeptValue(vet.bem, m_remarks->toPlainText());
}

void ArztDlg::closeMe()
{
    // Bold heading labels for the step rows.
    reject();
}

void ArztDlg::modPartner()
{
    // A minimum height of 0 leaves the list at its default size; only the two genotype lists get
    // 70.
    if (saveData())
        accept();
}

bool ArztDlg::saveData()
{
    if (!m_required->confirm() || !StorableText::check(this))
        return false;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString name = shortName();
    const QString owner = store.addresses().getArztIdByName(name).trimmed();
    if (!m_id.isEmpty() && !owner.isEmpty() && owner != m_id) {
        MessageBoxes::information(this, tr("Bezeichnung geändert"),
                                  tr("<qt>Sie haben die Kurzbezeichnung für diesen Arzt geändert?!<p>Diese Bezeichnung "
                                     "<b>existiert</b> allerdings bereits!!</p><p>Bitte ändern Sie die Bezeichnung!</qt>"));
        return false;
    }
    ADRESSE_ vet = m_loaded;
    vet.bez = name;
    vet.anrede = m_salutation->currentText();
    vet.vorname = m_first->text();
    vet.nachname = m_last->text();
    vet.strasse = m_street->text();
    vet.plz = m_postcode->text();
    vet.ort = m_town->text();
    vet.telp = m_private->text();
    vet.teld = m_practice->text();
    vet.fax = m_fax->text();
    vet.mail = m_mail->text();
    vet.http = m_web->text();
    vet.bem = m_loadedRemarks.written(m_remarks->toPlainText());
    if (!m_id.isEmpty() && vet == m_loaded)
        return true; // nothing changed, nothing to write
    if (m_id.isEmpty()) {
        if (!owner.isEmpty()) {
            MessageBoxes::information(this, tr("Bezeichnung geändert"),
                                      tr("<qt>Die Kurzbezeichnung für diesen Arzt <b>existiert</b> bereits!!</p><p>Bitte "
                                         "ändern Sie die Bezeichnung!</qt>"));
            return false;
        }
        m_id = store.addresses().addArzt(vet).trimmed();
        return !m_id.isEmpty();
    }
    vet.id = m_id;
    const WriteCheck check(store);
    store.addresses().modArzt(vet);
    return check.ok(); // else told by the store; the dialog stays with the input
}

#include "moc_ArztDlg.cpp"
