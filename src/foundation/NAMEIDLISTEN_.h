#pragma once

#include <QString>
#include <QStringList>

// Texts and their keys as parallel lists (e.g. note chapters and note IDs).
struct NAMEIDLISTEN_
{
    void addName(const QString &text) { names.append(text); }
    void addId(const QString &text) { ids.append(text); }

    bool operator==(const NAMEIDLISTEN_ &) const = default;

    QStringList names;
    QStringList ids;
};
