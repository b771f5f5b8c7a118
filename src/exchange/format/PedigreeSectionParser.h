#pragma once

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

// The pedigree section ("<bp>" rows) as the pedigree import takes it. A row is
// refused when its path is not made of "v" and "m", is longer than the twelve
// generations a file carries, comes a second time, or has no row of the child
// it is a parent of; at most MaxRows rows are read. Whatever the section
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
        QList<std::pair<QString, QString>> notes; // refused rows and unreadable dates: label, text
    };

    static Result parse(const QString &section, const QString &receiverPicture);
    // The relation code of a path: "V", "M", "GM", "UrGV", "UrUrGM" ...; empty for an empty path.
    static QString relationCode(const QString &path);
};
