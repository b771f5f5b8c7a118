#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The folder's animals and origins as the duplicate checks of an import see
// them, read in one walk of each table: foreign-bred and stock animals by name
// and sex with the kennel names of their breeders, and the origins by kennel
// name. A lookup then costs a hash probe, not a walk, and finds what the walk
// order finds first.
class ImportMatchIndex
{
public:
    enum class Kind { Foreign, Stock };

    // Pairs of animal key and origin key, in walk order: animals of the name and
    // sex word whose breeder has the kennel name (foreign-bred animals compare
    // its first 29 characters, stock animals the whole name).
    QStringList duplicates(Kind kind, const QString &name, const QString &sex, const QString &clan) const;
    // The first origin whose stored kennel name is the clan's; null when none.
    QString originByClan(const QString &clan) const;

    // Filled by the data store in walk order: first every origin, then the animals.
    void addOrigin(const QString &id, const QString &storedClan, int clanWidth);
    // origin: the key the animal's row stores.
    void addAnimal(Kind kind, const QString &name, const QString &sex, const QString &key, const QString &origin);

private:
    struct Candidate
    {
        QString key;
        QString origin; // as the pair gives it
        QString clan;   // as the kind compares it
    };

    static QString bucketOf(Kind kind, const QString &name, const QString &sex);
    static QString clanAs(Kind kind, const QString &clan);

    QHash<QString, QList<Candidate>> m_animals;
    QHash<QString, QString> m_clanById;      // origin key without trailing blanks -> kennel name
    QHash<QString, QString> m_originByClan;  // stored kennel name without trailing blanks -> first origin
    int m_clanWidth = 0;
};
