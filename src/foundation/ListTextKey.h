#pragma once

#include <QString>

// The key at the end of a list text of foreign-bred or guest animals
// ("Name, *Kennel* - u12"): what follows the last "-", from the second
// character after it on, trimmed; "n" when the text holds no "-" or no key.
QString keyOfListText(const QString &text);
