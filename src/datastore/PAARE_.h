#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The parent pairs that have litters.
struct PAARE_
{
    QMap<QString, QString> motherFirst; // "mother und father" -> "motherKey%fatherKey"
    QStringList motherFirstTexts;       // the keys of motherFirst in the order found
    QMap<QString, QString> fatherFirst; // "father und mother" -> "fatherKey%motherKey"
    QStringList fatherFirstTexts;
    // The key text of each entry of the text lists. Namesake pairs share a text,
    // and the maps keep only the later of them; these keep every pair apart.
    QStringList motherFirstKeys;
    QStringList fatherFirstKeys;

    bool operator==(const PAARE_ &) const = default;
};
