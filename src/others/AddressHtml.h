#pragma once

#include "ListDocument.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct ADRESSE_;
struct HERKUNFT_;

// The HTML of an address in the address panes and in the printed lists of the
// origin directory and the general address book. Every stored value is escaped,
// the links are built by ContactLinks, and each template is filled in one pass.
class AddressHtml
{
    Q_DECLARE_TR_FUNCTIONS(AddressHtml)

public:
    // The pane of an origin, with its kennel name.
    static QString originPane(const HERKUNFT_ &origin);
    // The pane of a buyer.
    static QString buyerPane(const ADRESSE_ &buyer);
    // The pane of a general address; its remarks on a grey ground.
    static QString addressPane(const ADRESSE_ &address);
    // The "Anschrift" rows of a printed list or sheet.
    static QString outputBlock(const HERKUNFT_ &origin);
    static QString outputBlock(const ADRESSE_ &address);
    // The table of the animals on the printed sheet of one origin or buyer,
    // below its address rows: the captions over a rule, the first column on
    // the left and the others centred, rows white and light blue in turn.
    static ListDocument animalList(const QStringList &captions);
};
