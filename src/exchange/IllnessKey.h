#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The key of an imported illness: the animal's ID, the moment as "ddMMyy" and
// "hhmmss", and the row's number. The key column is narrow: where the number
// does not fit behind the stem, it takes the stem's last characters. A key
// that is taken (stored before, or given in this import) is passed over for the
// next number, so every key is new and fits.
class IllnessKey
{
public:
    static constexpr int MaxTries = 1000;

    // A null text when every candidate tried was taken.
    static QString make(const QString &animalId, const QDateTime &moment, int row, int width,
                        const std::function<bool(const QString &)> &taken);
};
