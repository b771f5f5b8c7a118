/*
 * Builds a certificate page on the design page base with its failed-output message, and lets a
 * page standing alone read its animal itself.
 */
#include "CertificatePage.h"

CertificatePage::CertificatePage(QWidget *parent, QPageLayout::Orientation orientation)
    : DesignPage(tr("Der Abstammungsnachweis konnte nicht ausgegeben werden auf:\n%1"), parent, orientation)
{
}

void CertificatePage::loadAnimal(const QString &key)
{
    auto data = std::make_shared<CertificateData>();
    data->load(key);
    showAnimal(std::move(data));
}

#include "moc_CertificatePage.cpp"
