#include "JColorPage.h"

#include "COLORDATA_.h"
#include "ObjectDataStore.h"
#include "RWizard.h"

#include <QComboBox>
#include <QLineEdit>

JColorPage::JColorPage(QWidget *parent) : ColorPage(parent, QStringLiteral("jfarb_code*"))
{
    setTitle(tr("Jungtier, Rasse/Farbe"));
}

int JColorPage::nextId() const { return RWizard::Status; }

void JColorPage::initializePage()
{
    m_young = field(QStringLiteral("mv_id")).toString();
    const COLORDATA_ colour = ObjectDataStore::instance().getJungtierColor(m_young);
    m_names->setText(colour.namesText);
    m_codes->setText(ObjectDataStore::convertGenCodeNotation(colour.codesText));
    m_eyes->setEditText(colour.zcode);
    m_colour = colour.toColor();
    m_colour.skin = colour.skin;
}
