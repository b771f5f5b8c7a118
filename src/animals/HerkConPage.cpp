/*
 * Builds the contact page of a new origin: five labelled edits in a grid, each limited to its
 * column of the Origin table and read back by plain text getters.
 */
#include "HerkConPage.h"

#include "ColumnLimit.h"
#include "RWizard.h"
#include "StoreColumns.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

HerkConPage::HerkConPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Herkunft"));
    setSubTitle(tr("<html>Hier ergänzen Sie bitte die Kontakt-Daten der/des <b>Herkunft/Züchters</b> ein.</html>"));
    auto *grid = new QGridLayout(this);
    // The labels, object names, columns and edit pointers are matched by index. They must keep one
    // order and hold at least as many entries as labels, because the loop runs over labels.size().
    const QStringList labels{tr("Tel.(berufl.):"), tr("Tel.(privat):"), tr("Fax:"), tr("E-Mail:"), tr("Http:")};
    const char *names[] = {"businessPhone", "privatePhone", "fax", "mail", "web"};
    const QString columns[] = {col::TELD, col::TELP, col::FAX, col::MAIL, col::HTTP};
    // Pointers to the members let the loop create each edit directly into its field.
    QLineEdit **edits[] = {&m_business, &m_private, &m_fax, &m_mail, &m_web};
    for (int row = 0; row < labels.size(); ++row) {
        *edits[row] = new QLineEdit(this);
        (*edits[row])->setObjectName(QString::fromLatin1(names[row]));
        ColumnLimit::text(*edits[row], store::TableId::Origin, columns[row]);
        grid->addWidget(new QLabel(labels[row], this), row, 0);
        grid->addWidget(*edits[row], row, 1);
    }
    // An empty stretching row below the last edit keeps the rows at the top.
    grid->setRowStretch(labels.size(), 10);
}

// The contact page always leads to the Got page.
int HerkConPage::nextId() const { return RWizard::Got; }

QString HerkConPage::businessPhone() const { return m_business->text(); }
QString HerkConPage::privatePhone() const { return m_private->text(); }
QString HerkConPage::fax() const { return m_fax->text(); }
QString HerkConPage::mail() const { return m_mail->text(); }
QString HerkConPage::web() const { return m_web->text(); }

#include "moc_HerkConPage.cpp"
