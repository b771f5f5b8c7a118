#pragma once

#include "CertificateData.h"
#include "DesignPage.h"

#include <memory>

// A page of the certificate of descent (designs I to III): the animal's
// certificate data, shared with the dialog's other pages or read by the page
// itself. Nothing is painted before an animal is loaded.
class CertificatePage : public DesignPage
{
    Q_OBJECT

public:
    // Shows the animal of data, which its owner reads again when the store
    // changes and then calls animalChanged().
    virtual void showAnimal(std::shared_ptr<const CertificateData> data) = 0;
    virtual void animalChanged() = 0;
    // A page on its own reads the animal itself.
    void loadAnimal(const QString &key);
    bool isLoaded() const { return m_data->isLoaded(); }
    const CertificateData &data() const { return *m_data; }

protected:
    CertificatePage(QWidget *parent, QPageLayout::Orientation orientation);

    bool ready() const override { return m_data->isLoaded(); }

    std::shared_ptr<const CertificateData> m_data = std::make_shared<const CertificateData>();
};
