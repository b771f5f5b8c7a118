#include "SpecialItem.h"

#include <QDate>

SpecialItem::SpecialItem(const QString &text)
    : QStandardItem(text)
{
}

bool SpecialItem::operator<(const QStandardItem &other) const
{
    return keyLess(data(SortKeyRole), other.data(SortKeyRole));
}

bool SpecialItem::keyLess(const QVariant &left, const QVariant &right)
{
    // An item without a key is never less; two of them are equal, which keeps
    // the sort's ordering rule intact.
    if (!left.isValid())
        return false;
    switch (left.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
        return left.toInt() < right.toInt();
    case QMetaType::UInt:
    case QMetaType::UShort:
        return left.toUInt() < right.toUInt();
    case QMetaType::LongLong:
    case QMetaType::Long:
        return left.toLongLong() < right.toLongLong();
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return left.toULongLong() < right.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return left.toDouble() < right.toDouble();
    case QMetaType::QChar:
        return left.toChar().unicode() < right.toChar().unicode();
    case QMetaType::QDate:
        return left.toDate() < right.toDate(); // an invalid date comes first
    default:
        return left.toString() < right.toString();
    }
}
