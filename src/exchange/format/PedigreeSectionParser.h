#pragma once

#include "OriginLimits.h"

#include <QList>
#include <QString>

#include <array>
#include <utility>

// One ancestor of an imported pedigree, every value cleaned (ImportValue).
struct PedigreeAncestor
{
    QString path;                   // "v" father, "m" mother, one letter per generation
    QString name;
    QString clan;                   // the breeder's kennel name
    std::array<QString, 4> breeder; // designation, salutation, name, address
    QString birth;                  // the dates in the receiver's picture; empty when absent or unreadable
    QString death;
    QString givenAway;
    std::array<QString, 6> colour;  // FARBE, FCODE, RASSE, RCODE, ZEICHNUNG, ZCODE
    QString studbook;
    QString awards;
};

// The widths of the columns the names of imported ancestors go to; 0 keeps a
// name whole. The caller takes them from the table schema.
struct PedigreeLimits
{
    int name = 0;
    OriginLimits breeder; // designation, salutation, kennel name and the breeder's name (first-name column)
};

// The pedigree section ("<bp>" rows) as the pedigree import takes it. A row is
// refused when its path is not made of "v" and "m", is longer than the twelve
// generations a file carries, comes a second time, or has no row of the child
// it is a parent of; the last row of a section cut short (no closing tag) is
// refused when it ends inside a field. At most MaxRows rows are read; names
// longer than their columns are cut, with a note. Whatever the section
// holds, the result is bounded and every path in it is sound.
class PedigreeSectionParser
{
public:
    // Twelve full generations.
    static constexpr int MaxAncestors = (1 << 13) - 2;
    // Rows read before the rest is passed over: room for every ancestor and as many refused rows.
    static constexpr int MaxRows = 2 * MaxAncestors;

    struct Result
    {
        QList<PedigreeAncestor> ancestors; // in file order
        QList<std::pair<QString, QString>> notes; // refused rows, unreadable dates, cut names: label, text
    };

    static Result parse(const QString &section, const QString &receiverPicture, const PedigreeLimits &limits = {});
    // The relation code of a path: "V", "M", "GM", "UrGV", "UrUrGM" ...; empty for an empty path.
    static QString relationCode(const QString &path);
};
