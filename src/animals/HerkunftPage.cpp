/*
 * Builds the page shown when the typed origin is new. It holds an explanation, an edit for the
 * kennel-name suffix registered as the wizard field clan_bez, and a check box that decides whether
 * the address pages follow. nextId reads the check box, so unchecking it skips straight to the Got
 * page.
 */
#include "HerkunftPage.h"

#include "ColumnLimit.h"
#include "RWizard.h"
#include "StoreColumns.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

HerkunftPage::HerkunftPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Herkunft"));
    setSubTitle(tr("<html>Die eingetragene Herkunft/Züchter ist <b>neu/unbekannt</b>.</html>"));
    auto *help = new QLabel(
        tr("<html>Gehört zu dieser Herkunft eine <b>Zuchtnamen-Bezeichnung</b>, die dem Namen der Tiere angehängt "
           "wird?<p>Zum Beispiel: Mara <b>vom Sonnenhof</b><p>Tragen Sie die Bezeichnung dann bitte in die Zeile "
           "darunter ein.</html>"),
        this);
    help->setWordWrap(true);
    m_clan = new QLineEdit(this);
    m_clan->setObjectName(QStringLiteral("clan"));
    m_clan->setMinimumWidth(200);
    ColumnLimit::text(m_clan, store::TableId::Origin, col::CLAN);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The fixed height gives the separator room above and below its line.
    line->setFixedHeight(40);
    m_address = new QCheckBox(tr("Ja, klar!"), this);
    m_address->setObjectName(QStringLiteral("addressNow"));
    // Checked by default, so Next leads to the address pages unless the user unchecks it.
    m_address->setChecked(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(help, 0, 0, 1, 3);
    // The wrapped help text takes the spare height.
    grid->setRowStretch(0, 10);
    grid->addWidget(new QLabel(tr("Zuchtnamen-Bezeichnung:"), this), 1, 0);
    grid->addWidget(m_clan, 1, 1, 1, 2);
    grid->addWidget(line, 2, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Wollen Sie die Herkunftsdaten gleich eingeben?"), this), 3, 0);
    grid->addWidget(m_address, 3, 1);
    // Other pages can read the suffix through the field clan_bez.
    registerField(QStringLiteral("clan_bez"), m_clan);
}

int HerkunftPage::nextId() const { return m_address->isChecked() ? RWizard::HerkData : RWizard::Got; }

QString HerkunftPage::kennelName() const { return m_clan->text(); }

#include "moc_HerkunftPage.cpp"
