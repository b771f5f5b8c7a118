#pragma once

#include <QDate>

namespace breeding {

// The birth date the studbook dialogs show birth-date tokens with.
inline QDate zbSampleBirthDate()
{
    return QDate(2006, 4, 19);
}

} // namespace breeding
