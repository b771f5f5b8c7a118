#pragma once

#include "HtmlFragment.h"

#include <QCoreApplication>
#include <QString>

// The lines every address list writes under an address's head: postcode and
// town with the e-mail address, then the homepage.
class AddressListBlock
{
    Q_DECLARE_TR_FUNCTIONS(AddressListBlock)

public:
    static HtmlFragment lines(const QString &plz, const QString &ort, const QString &mail, const QString &http);
};
