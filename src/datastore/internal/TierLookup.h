#pragma once

#include <QString>

class StoreCore;
class StoreForeign;
class StoreLitters;
class StoreStock;
struct ABSTAMMUNG_;
struct COLOR_;

// Lookups of any animal key: "u" foreign-bred, containing "j" young, otherwise stock.
// StoreForeign answers the foreign-bred animals and so never reads through it.
class TierLookup
{
public:
    TierLookup(StoreCore &core, StoreStock &stock, StoreForeign &foreign, StoreLitters &litters);

    bool isValidId(const QString &key);
    QString name(const QString &key); // the key itself when no name is found
    QString nameMitJung(const QString &key);
    QString sex(const QString &key);
    QString idByName(const QString &name);
    ABSTAMMUNG_ infoRecord(const QString &key);
    QString colorNames(const QString &key);
    COLOR_ color(const QString &key);
    QString elternText(const QString &key); // mother, "§§", father
    bool countEltern(const QString &key);

private:
    QString columnMitJung(const QString &key, const QString &field); // null when absent
    bool knownParents(const QString &key, QString &mother, QString &father);

    StoreCore &m_core;
    StoreStock &m_stock;
    StoreForeign &m_foreign;
    StoreLitters &m_litters;
};
