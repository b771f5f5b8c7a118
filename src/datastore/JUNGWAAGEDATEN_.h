#pragma once

#include <QString>
#include <QStringList>

// The weighing dates of a litter (juwa.dbf).
struct JUNGWAAGEDATEN_
{
    QString id;        // ID, litter
    QStringList dates; // DATES, "dd.MM.yyyy" texts

    bool operator==(const JUNGWAAGEDATEN_ &) const = default;
};
