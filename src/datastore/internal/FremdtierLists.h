#pragma once

#include "ImportMatchIndex.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class FremdtierRecords;
class StoreAddresses;
class StoreCore;
struct ABSTAMMUNG_;
struct FREMDTIER_;
struct IMPORTZEILE_;
struct IMPORTZUECHTER_;
namespace xbase {
class Table;
} // namespace xbase

// Texts, HTML and searches over the foreign-bred animals, and the duplicate
// checks of imported animals against the foreign-bred and the stock animals.
class FremdtierLists
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    FremdtierLists(StoreCore &core, FremdtierRecords &animals, StoreAddresses &addresses);

    QString listText(const QString &key, bool withKey); // null when absent
    QStringList texts(bool males);
    // The manager's rows (name, breeder's kennel name, colour names, key) of
    // the female animals, else of every other one, in ID order.
    QList<QStringList> managerRows(bool females);
    QString html(const QString &key, const QString &caption); // empty when absent
    ABSTAMMUNG_ abstammung(const QString &key);
    QStringList idsSameName(const QString &key);
    QString findByNameGeb(const FREMDTIER_ &animal);
    QStringList idsByHerkunft(const QString &herkunft);
    // Pairs of animal key and origin key.
    QStringList foreignDuplicates(const IMPORTZEILE_ &row, const IMPORTZUECHTER_ &breeder);
    QStringList stockDuplicates(const IMPORTZEILE_ &row, const IMPORTZUECHTER_ &breeder);
    // Both kinds and the origins, each table walked once.
    ImportMatchIndex matchIndex();

private:
    void fillMatchIndex(ImportMatchIndex &index, ImportMatchIndex::Kind kind, bool withOrigins);
    QString listText(const xbase::Table &row, bool withKey); // the row must be the animal's

    StoreCore &m_core;
    FremdtierRecords &m_animals;
    StoreAddresses &m_addresses;
};
