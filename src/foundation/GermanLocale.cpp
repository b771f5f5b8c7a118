/*
 * Makes German (Germany) the default for QLocale objects made after install.
 */
#include "GermanLocale.h"

#include <QLocale>

namespace GermanLocale {

void install()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

} // namespace GermanLocale
