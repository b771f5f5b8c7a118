#pragma once

#include <QString>

class FremdtierLists;
class StammRecords;
struct ABSTAMMUNG_;

// The descent record of any animal key, from the table that holds the animal:
// "u" keys are foreign-bred, every other key a stock animal.
class AbstammungRecords
{
public:
    AbstammungRecords(StammRecords &stock, FremdtierLists &foreign);

    ABSTAMMUNG_ get(const QString &key);

private:
    StammRecords &m_stock;
    FremdtierLists &m_foreign;
};
