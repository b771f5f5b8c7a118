#pragma once

#include "IMPORTZEILE_.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Where the partner of an imported litter comes from, as the user chooses it:
// no value when the choice was cancelled, an empty key to create the partner
// as a foreign-bred animal, else the key of a stock or foreign-bred animal.
// The row holds the partner's name (1), birth date (2), colour (5-10) and sex (13).
using WurfPartnerChoice =
    std::function<std::optional<QString>(QWidget *parent, const IMPORTZEILE_ &partner, const QString &clan)>;

// The choice through the partner selection dialog.
std::optional<QString> chooseWurfPartnerInDialog(QWidget *parent, const IMPORTZEILE_ &partner, const QString &clan);
