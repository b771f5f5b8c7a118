/*
 * Collects a new animal's name, sex, birth date, studbook number and chip code on a wizard page
 * that has two variants. The public constructor makes the full variant, which registers the name
 * as a mandatory wizard field. The protected one, with young set, uses other texts and registers
 * nothing, so the name may stay empty. Before the wizard moves on to the colour page, validatePage
 * checks the typed date and a birth weight that has no date. The accessors read the widgets as
 * they stand.
 */
#include "DataPage.h"

#include "ColumnLimit.h"
#include "DateEdit.h"
#include "GotPage.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "RWizard.h"
#include "StoreColumns.h"
#include "StudbookRule.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

// Delegates to the full variant, the one that is not for a young animal.
DataPage::DataPage(QWidget *parent) : DataPage(parent, false) {}

DataPage::DataPage(QWidget *parent, bool young) : QWizardPage(parent)
{
    if (young) {
        setTitle(tr("Jungtierdaten"));
        setSubTitle(tr("<html>Vervollständigen Sie bitte sofern notwendig <b>Name</b>, <b>Geschlecht</b> und "
                       "<b>Rasse/Farbschlag</b>.</html>"));
    } else {
        setTitle(tr("Stammdaten des Tiers"));
        setSubTitle(tr("<html>Geben Sie bitte <b>Name</b>, <b>Geburtsdatum</b> und <b>Geschlecht</b> ein."));
    }
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    // An own young's name is written back to its young row, which holds fewer characters.
    ColumnLimit::text(m_name, young ? store::TableId::Litanim : store::TableId::Basis, col::NAME);
    m_sex = new QComboBox(this);
    m_sex->setObjectName(QStringLiteral("sex"));
    m_sex->addItems({tr("weiblich"), tr("männlich"), tr("Kastrat")});
    m_birth = new DateEdit(this, 0);
    m_birth->setObjectName(QStringLiteral("birth"));
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("code"));
    ColumnLimit::text(m_code, store::TableId::Basis, col::CODE);
    auto *proposal = new QPushButton(this);
    proposal->setObjectName(QStringLiteral("proposal"));
    proposal->setFixedSize(20, 20);
    proposal->setIcon(themeIcon("tools-wizard", QStyle::SP_ArrowRight));
    proposal->setToolTip(tr("Schlägt automatisch eine neue Zuchtbuch-/Ohrmarkennummer vor!\nVorgaben in den "
                            "Einstellungen ampassbar:\nPräfix-ZAHL-Postfix"));
    m_chip = new QLineEdit(this);
    m_chip->setObjectName(QStringLiteral("chip"));
    ColumnLimit::text(m_chip, store::TableId::Staaddbas, col::X2);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("<html>Die Eingabe des Namens ist verpflichtend.</html>"), this), 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Name:"), this), 1, 0);
    grid->addWidget(m_name, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Geschlecht:"), this), 2, 0);
    grid->addWidget(m_sex, 2, 1);
    grid->addWidget(new QLabel(tr("geboren:"), this), 3, 0);
    grid->addWidget(m_birth, 3, 1);
    grid->addWidget(new QLabel(tr("ZB-Nr.:"), this), 4, 0);
    grid->addWidget(m_code, 4, 1, 1, 2);
    grid->addWidget(proposal, 4, 3);
    grid->addWidget(new QLabel(tr("Chip-Code:"), this), 5, 0);
    grid->addWidget(m_chip, 5, 1, 1, 2);
    grid->setColumnStretch(2, 10);
    grid->setRowStretch(6, 10);

    // In QWizard a field name ending in an asterisk is mandatory: Next stays disabled while the
    // name is empty.
    if (!young)
        registerField(QStringLiteral("mname*"), m_name);
    connect(proposal, &QPushButton::clicked, this, &DataPage::calcOhrmarke);
}

// Always the colour page, whatever was entered.
int DataPage::nextId() const { return RWizard::Color; }

bool DataPage::validatePage()
{
    // A typed date the date editor does not accept keeps the page open.
    if (!m_birth->acceptTyped())
        return false;
    const bool ownYoung = field(QStringLiteral("child_cb")).toBool();
    // Passes without asking when the own-young box is set, when no birth weight is entered, or
    // when a date is present; the question comes only for a weight with no date.
    if (ownYoung || field(GotPage::BirthWeightField).toString().simplified().isEmpty() || !birthText().isEmpty())
        return true;
    const int answer = MessageBoxes::question(
        this, tr("Geburtsdatum..."),
        tr("Ohne Geburtsdatum kann kein Geburtsgewicht festgelegt werden!\n\nDas Geburtsgewicht wird nicht "
           "gespeichert. Trotzdem weiter?"),
        {tr("&Ja"), tr("&Nein")}, 1);
    // Button 0 is "Ja": the user goes on, and the weight is dropped.
    if (answer == 0)
        return true;
    // Otherwise the page stays, with focus on the date for the user to fill in.
    m_birth->setFocus();
    return false;
}

// The rule's counters advance only when the animal is stored with this number.
void DataPage::calcOhrmarke()
{
    // The rule is read from the settings on every click, so a changed rule applies to the next
    // proposal; the birth date currently shown is passed along with it.
    const QString rule = ProgramSettings::instance().readString(SettingId::GeneaOver);
    m_code->setText(expandZBRule(rule, 0, m_birth->date()));
}

QString DataPage::name() const { return m_name->text(); }
// The translated display text of the chosen entry, not its index.
QString DataPage::sexText() const { return m_sex->currentText(); }
QString DataPage::birthText() const { return m_birth->dateText(); }
QString DataPage::studbookNumber() const { return m_code->text(); }
QString DataPage::chip() const { return m_chip->text(); }

#include "moc_DataPage.cpp"
