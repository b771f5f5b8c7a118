#pragma once

#include <QString>

namespace xbase {

enum class FieldType : char { Character = 'C', Date = 'D', Memo = 'M', Numeric = 'N', Logical = 'L' };

// A field as declared at create time. Dates are always stored 8 wide and memo
// references 10 wide, whatever width is passed.
struct FieldSpec
{
    QString name;
    FieldType type = FieldType::Character;
    int width = 0;
    int decimals = 0;
};

// An index tag: a name and a key expression of one field or two fields joined by "+".
struct TagSpec
{
    QString name;
    QString expression;
    bool unique = false;
};

// Outcome of a navigation or record operation. Ok is the engine's 0.
enum class Status {
    Ok = 0,
    NotFound,   // seek found no key beginning with the text
    Eof,        // moved past the last record, or the table is empty
    Duplicate,  // a unique tag already holds that key: nothing was added or changed
    Failed      // I/O error or a table that is not usable; see Table::lastError()
};

} // namespace xbase
