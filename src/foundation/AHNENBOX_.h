#pragma once

#include <QString>

// One box of a drawn pedigree (name, colour, sex), or an animal's parent pair
// (mother key, father key, third text empty).
struct AHNENBOX_
{
    AHNENBOX_(const QString &first = {}, const QString &second = {}) : first(first), second(second) {}

    void setName(const QString &text) { first = text; }
    void setColor(const QString &text) { second = text; }
    void setSex(const QString &text) { third = text; }

    bool operator==(const AHNENBOX_ &) const = default;

    QString first;
    QString second;
    QString third;
};
