#include "JColorPage.h"

#include "COLORDATA_.h"
#include "ObjectDataStore.h"
#include "RWizard.h"
#include "StoreLitters.h"

#include <QComboBox>
#include <QLineEdit>

JColorPage::JColorPage(QWidget *parent) : ColorPage(parent, QStringLiteral("jfarb_code*"))
{
    setTitle(tr("Jungtier, Rasse/Farbe"));
}

int JColorPage::nextId() const { return RWizard::Status; }

// Filled from the young when it was chosen anew: a colour chosen here stays while going back and forth.
void JColorPage::initializePage()
{
    const QString chosen = field(QStringLiteral("mv_id")).toString();
    if (chosen == m_young)
        return;
    m_young = chosen;
    const COLORDATA_ colour = ObjectDataStore::instance().litters().getJungtierColor(m_young);
    m_names->setText(colour.namesText);
    m_codes->setText(ObjectDataStore::convertGenCodeNotation(colour.codesText));
    m_eyes->setEditText(colour.zcode);
    m_colour = colour.toColor();
    m_colour.skin = colour.skin;
}

#include "moc_JColorPage.cpp"
