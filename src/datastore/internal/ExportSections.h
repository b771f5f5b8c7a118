#pragma once

// Internal to the data store: the sections of the whole-database export file as
// data. Each section is one table walked from the top; each record becomes one
// line of values, taken from the record's own columns or from a row of another
// table found by the record's key. The file format is fixed: the order of the
// sections and of their values never changes.

#include "StoreIds.h"

#include <QList>
#include <QString>

namespace exportfile {

// A row of another table that belongs to the record: found in tag over keyField
// by prefix + the record's ownKey column (blank-trimmed) + suffix.
struct Join
{
    store::TableId table;
    QString tag;
    QString keyField;
    QString ownKey;
    QString prefix;
    QString suffix;
};

enum class Form {
    Stored,      // the text by its field type: characters, eight date digits, the memo
    Unprefixed,  // the key without the section's prefix letter
    Day,         // a date as yyyyMMdd, empty when it is not a valid date
    Number,      // the leading decimal number, 0 when there is none
    LongAddress, // the column, or the address memo of the join when the column holds "-1"
};

struct Value
{
    QString column;              // of the record, or of the joined row when join is set
    const Join *join = nullptr;  // for LongAddress the memo's row; the column is the record's
    Form form = Form::Stored;
    QString fallback = QString(); // written when the value comes out empty
};

enum class Order { Current, IdTag };

enum class Highest {
    None,          // n is always 0
    LeadingNumber, // the largest leading number of the IDs
    AfterPrefix,   // the largest ID that is a whole number once its prefix letter is gone
};

struct Section
{
    QString tag;
    store::TableId table;
    Order order;
    Highest highest;
    QList<Value> values;
    QChar prefix = QChar();            // of the first value, for Unprefixed and AfterPrefix
    bool lastWithoutSeparator = false; // no separator after the record's last value
};

// In the order of the file.
const QList<Section> &sections();

} // namespace exportfile
