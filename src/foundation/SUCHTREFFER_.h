#pragma once

#include <QString>
#include <QStringList>

// Hits of a wildcard search as parallel lists: entry i of each list belongs to hit i.
struct SUCHTREFFER_
{
    void addName(const QString &text) { names.append(text); }
    void addId(const QString &text) { ids.append(text); }
    void addCode(const QString &text) { codes.append(text); }

    bool operator==(const SUCHTREFFER_ &) const = default;

    QStringList names;
    QStringList ids;   // animal keys
    QStringList codes; // detail text of each hit
};
