/*
 * Builds the arrival page of the animal wizard: arrival date, price with the currency from the
 * settings, birth weight in grams and free remarks. The price and weight edits are limited to
 * their store columns. validatePage holds the user on the page after a bad date or price. The
 * getters hand over the entered values, and the birth weight is also a registered wizard field.
 */
#include "GotPage.h"

#include "AmountValidator.h"
#include "BodyData.h"
#include "ColumnLimit.h"
#include "DateEdit.h"
#include "ProgramSettings.h"
#include "RWizard.h"
#include "StoreColumns.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

GotPage::GotPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Ankunft"));
    setSubTitle(tr("<html>Wann haben Sie das Tier erhalten, welcher Preis, Bemerkungen? Ist das Geburtsgewicht "
                   "bekannt?</html>"));
    m_arrival = new DateEdit(this, 0);
    m_arrival->setObjectName(QStringLiteral("arrival"));
    m_price = new QLineEdit(this);
    m_price->setObjectName(QStringLiteral("price"));
    ColumnLimit::amount(m_price, store::TableId::Originanim, col::EURO);
    m_weight = new QLineEdit(this);
    m_weight->setObjectName(QStringLiteral("birthWeight"));
    // As the status page takes it.
    ColumnLimit::wholeNumber(m_weight, store::TableId::Waa, col::GRAMM, BodyData::MaxBirthWeightG);
    m_remarks = new QPlainTextEdit(this);
    m_remarks->setObjectName(QStringLiteral("remarks"));
    // Registered so other pages can read the typed weight through field(BirthWeightField).
    registerField(BirthWeightField, m_weight);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("erhalten am:"), this), 0, 0);
    grid->addWidget(m_arrival, 0, 1);
    grid->addWidget(new QLabel(tr("Preis:"), this), 1, 0);
    grid->addWidget(m_price, 1, 1);
    // The currency label is read once, when the page is built; a later change of the setting does
    // not reach it.
    grid->addWidget(new QLabel(ProgramSettings::instance().readString(SettingId::Curry), this), 1, 2);
    grid->addWidget(new QLabel(tr("Geburtsgewicht:"), this), 2, 0);
    grid->addWidget(m_weight, 2, 1);
    grid->addWidget(new QLabel(tr("g"), this), 2, 2);
    grid->addWidget(new QLabel(tr("Bemerkungen:"), this), 3, 0, Qt::AlignTop);
    grid->addWidget(m_remarks, 3, 1, 1, 2);
    // Only the remarks row takes extra height, which keeps the short rows together at the top.
    grid->setRowStretch(3, 10);
}

// Always goes on to the Data page, whatever was entered.
int GotPage::nextId() const { return RWizard::Data; }

QString GotPage::arrivalText() const { return m_arrival->dateText(); }
bool GotPage::validatePage()
{
    // The date is checked first: a typed text that the date edit does not accept stops here,
    // before the price is looked at.
    if (!m_arrival->acceptTyped())
        return false;
    // The page is left only when stored() yields a value for the price text.
    if (AmountValidator::stored(*m_price))
        return true;
    AmountValidator::refuse(m_price, tr("Betrag..."), tr("Der Betrag ist inkorrekt!"));
    return false;
}

// Falls back to the raw text when the amount cannot be stored, so a caller that skips validatePage
// still gets what was typed.
QString GotPage::price() const { return AmountValidator::stored(*m_price).value_or(m_price->text()); }
QString GotPage::birthWeight() const { return m_weight->text(); }
QString GotPage::remarks() const { return m_remarks->toPlainText(); }

#include "moc_GotPage.cpp"
