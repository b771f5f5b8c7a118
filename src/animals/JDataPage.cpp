/*
 * Fills the wizard's data page from the young chosen on the previous page, read by its key from
 * the field mv_id, and goes on to the young's colour page.
 */
#include "JDataPage.h"

#include "DateEdit.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "RWizard.h"
#include "SexWords.h"
#include "StoreLitters.h"
#include "WURF_.h"

#include <QComboBox>
#include <QLineEdit>

JDataPage::JDataPage(QWidget *parent) : DataPage(parent, true) {}

int JDataPage::nextId() const { return RWizard::JColor; }

// Filled from the young when it was chosen anew: edits stay while going back and forth.
void JDataPage::initializePage()
{
    const QString chosen = field(QStringLiteral("mv_id")).toString();
    if (chosen == m_young)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    m_young = chosen;
    const JUNGTIER_ young = store.litters().getJungtier(m_young);
    const WURF_ litter = store.litters().getWurf(young.wid);
    m_name->setText(young.name);
    // A female selects the first entry, a male the second, and any other sex word the third.
    switch (SexWords::kind(young.sex)) {
    case SexKind::Female:
        m_sex->setCurrentIndex(0);
        break;
    case SexKind::Male:
        m_sex->setCurrentIndex(1);
        break;
    default:
        m_sex->setCurrentIndex(2);
    }
    // The birth date is taken from the litter's date, not from the young's own record.
    m_birth->setDateText(litter.dateText);
    m_code->setText(young.colorAdd);
}

#include "moc_JDataPage.cpp"
