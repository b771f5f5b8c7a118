/*
 * Builds the address page of a new origin: an editable salutation box and five named line edits,
 * all limited to columns of the Origin table, set out in a label-and-field grid. The getters
 * return what the widgets show, and the page always leads on to the HerkCon page.
 */
#include "HerkDataPage.h"

#include "ColumnLimit.h"
#include "RWizard.h"
#include "StoreColumns.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// The address is stored in the new origin's row: no field takes more than its column holds.
QLineEdit *namedEdit(QWidget *parent, const char *name, const QString &column)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    ColumnLimit::text(edit, store::TableId::Origin, column);
    return edit;
}
} // namespace

HerkDataPage::HerkDataPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Herkunft"));
    setSubTitle(tr("<html>Tragen Sie hier bitte die Adresse der/des <b>Herkunft/Züchters</b> ein.</html>"));
    m_salutation = new QComboBox(this);
    m_salutation->setObjectName(QStringLiteral("salutation"));
    // Must be made editable before the limit below: a combo box that is not editable has no line
    // edit to limit.
    m_salutation->setEditable(true);
    // Stored as they stand, whatever the language.
    m_salutation->addItems({QStringLiteral("Mrs"), QStringLiteral("Mr"), QStringLiteral("Ms"), QStringLiteral("Company")});
    ColumnLimit::text(m_salutation->lineEdit(), store::TableId::Origin, col::ANREDE);
    m_firstName = namedEdit(this, "firstName", col::VORNAME);
    m_lastName = namedEdit(this, "lastName", col::NACHNAME);
    m_street = namedEdit(this, "street", col::STRASSE);
    m_postCode = namedEdit(this, "postCode", col::PLZ);
    m_town = namedEdit(this, "town", col::ORT);

    auto *grid = new QGridLayout(this);
    // The labels fill column 0 in the same order as the fields placed below, so a new field needs
    // its label at the matching row.
    const QStringList labels{tr("Anrede:"), tr("Vorname:"), tr("Nachname:"), tr("Straße:"), tr("PLZ:"), tr("Ort:")};
    for (int row = 0; row < labels.size(); ++row)
        grid->addWidget(new QLabel(labels[row], this), row, 0);
    grid->addWidget(m_salutation, 0, 1);
    grid->addWidget(m_firstName, 1, 1, 1, 2);
    grid->addWidget(m_lastName, 2, 1, 1, 2);
    grid->addWidget(m_street, 3, 1, 1, 2);
    // The post code takes one column; the other lines span two and so widen with the stretching
    // column 2.
    grid->addWidget(m_postCode, 4, 1);
    grid->addWidget(m_town, 5, 1, 1, 2);
    grid->setColumnStretch(2, 10);
    // Row 6, below the last field, takes the spare height.
    grid->setRowStretch(6, 10);
}

int HerkDataPage::nextId() const { return RWizard::HerkCon; }

// For an editable box this is the typed text, also when it matches none of the offered items.
QString HerkDataPage::salutation() const { return m_salutation->currentText(); }
QString HerkDataPage::firstName() const { return m_firstName->text(); }
QString HerkDataPage::lastName() const { return m_lastName->text(); }
QString HerkDataPage::street() const { return m_street->text(); }
QString HerkDataPage::postCode() const { return m_postCode->text(); }
QString HerkDataPage::town() const { return m_town->text(); }

#include "moc_HerkDataPage.cpp"
