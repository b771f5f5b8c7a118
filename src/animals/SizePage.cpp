#include "SizePage.h"

#include "AnimalKey.h"
#include "BodyData.h"
#include "ColumnLimit.h"
#include "ObjectDataStore.h"
#include "RWizard.h"
#include "StoreColumns.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"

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
    ColumnLimit::text(m_litter, store::TableId::Props, col::PROP);
    ColumnLimit::within(m_litter, BodyData::StrengthLength);
    m_size = new QLineEdit(this);
    m_size->setObjectName(QStringLiteral("bodySize"));
    // The condition page shows the same value: millimetres, whole numbers.
    ColumnLimit::wholeNumber(m_size, store::TableId::Basis, col::EYES, BodyData::MaxSizeMm);
    m_defects = new QPlainTextEdit(this);
    m_defects->setObjectName(QStringLiteral("defects"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("aus Wurf der Stärke:"), this), 0, 0);
    grid->addWidget(m_litter, 0, 1);
    grid->addWidget(new QLabel(tr("z.B. 5(3,1,1)"), this), 0, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Größe:"), this), 1, 0);
    grid->addWidget(m_size, 1, 1);
    grid->addWidget(new QLabel(tr("mm"), this), 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Fehler (Körperbau/Fell):"), this), 2, 0);
    grid->addWidget(m_defects, 3, 0, 1, 2);
    grid->setRowStretch(3, 10);
}

int SizePage::nextId() const { return RWizard::Photo; }

// Filled from a young only when it is another young than last time: what the
// user typed here stays while going back and forth.
void SizePage::initializePage()
{
    const QString young =
        field(QStringLiteral("child_cb")).toBool() ? field(QStringLiteral("mv_id")).toString() : QString();
    m_litter->setEnabled(young.isEmpty());
    if (young == m_young)
        return;
    if (young.isEmpty()) {
        // The young's litter and remark are no data of an animal from outside.
        m_litter->clear();
        m_defects->clear();
        ColumnLimit::within(m_litter, BodyData::StrengthLength);
    } else {
        ObjectDataStore &store = ObjectDataStore::instance();
        // The store composes the litter's text: shown whole, as far as its column holds it.
        ColumnLimit::text(m_litter, store::TableId::Props, col::PROP);
        m_litter->setText(AnimalKey::isYoung(young) ? store.litters().getWurfStaerkeText(AnimalKey::litterOf(young))
                                                    : QString());
        m_defects->setPlainText(store.husbandry().getBemerkung2(young.simplified() + QLatin1Char('E')));
    }
    m_young = young;
}

QString SizePage::litterSize() const { return m_litter->text(); }
QString SizePage::bodySize() const { return m_size->text(); }
QString SizePage::defects() const { return m_defects->toPlainText(); }

#include "moc_SizePage.cpp"
