#include "SizePage.h"

#include "AnimalKey.h"
#include "ObjectDataStore.h"
#include "RWizard.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

SizePage::SizePage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Details"));
    setSubTitle(tr("<html>Fehlende Detail-Daten: Fehler im Fell/Körperbau? Größe etc....</html>"));
    m_litter = new QLineEdit(this);
    m_litter->setObjectName(QStringLiteral("litterSize"));
    m_size = new QLineEdit(this);
    m_size->setObjectName(QStringLiteral("bodySize"));
    m_defects = new QPlainTextEdit(this);
    m_defects->setObjectName(QStringLiteral("defects"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("aus Wurf der Stärke:"), this), 0, 0);
    grid->addWidget(m_litter, 0, 1);
    grid->addWidget(new QLabel(tr("z.B. 5(3,1,1)"), this), 0, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Größe:"), this), 1, 0);
    grid->addWidget(m_size, 1, 1);
    grid->addWidget(new QLabel(tr("cm"), this), 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Fehler (Körperbau/Fell):"), this), 2, 0);
    grid->addWidget(m_defects, 3, 0, 1, 2);
    grid->setRowStretch(3, 10);
}

int SizePage::nextId() const { return RWizard::Photo; }

void SizePage::initializePage()
{
    if (!field(QStringLiteral("child_cb")).toBool()) {
        m_litter->setEnabled(true);
        return;
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString young = field(QStringLiteral("mv_id")).toString();
    if (AnimalKey::isYoung(young))
        m_litter->setText(store.getWurfStaerkeText(AnimalKey::litterOf(young)));
    m_defects->setPlainText(store.getBemerkung2(young.simplified() + QLatin1Char('E')));
    m_litter->setEnabled(false);
}

QString SizePage::litterSize() const { return m_litter->text(); }
QString SizePage::bodySize() const { return m_size->text(); }
QString SizePage::defects() const { return m_defects->toPlainText(); }
