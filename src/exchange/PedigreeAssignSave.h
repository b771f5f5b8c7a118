#pragma once

#include "IMPORTZEILE_.h"
#include "IMPORTZUECHTER_.h"
#include "Result.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class ObjectDataStore;

// Writes what an imported pedigree brings that the folder lacks, as one store
// transaction: one origin per new breeder, one foreign-bred animal per ancestor
// not in the folder (each once, however often it occurs), the parents of every
// ancestor and those of the imported animal. Parents are only filled where the
// folder has none: where the folder names another parent it is kept and the
// difference reported, and a parent that would make an animal its own ancestor
// is refused and reported.
class PedigreeAssignSave
{
    Q_DECLARE_TR_FUNCTIONS(PedigreeAssignSave)

public:
    // The assignment marking a new entry.
    static inline const QString NewEntry = QStringLiteral("nnn");

    struct Row
    {
        QString path;
        IMPORTZEILE_ ancestor;
        IMPORTZUECHTER_ breeder;
        QString id;  // the animal's key; empty or NewEntry: to be created
        QString hid; // the breeder's origin ID; empty or holding NewEntry: from the import data
    };

    // Asked about a designation that an origin of the folder bears: true when it is the same breeder.
    using SameBreeder = std::function<bool(const QString &designation)>;
    // The answers: for a new breeder (by breederKey), the designation of the
    // folder's origin that is the same breeder.
    using SameOrigins = QHash<QString, QString>;

    struct Linked
    {
        QStringList kept;    // parents of the folder kept against the file's
        QStringList refused; // links refused as loops
    };

    PedigreeAssignSave(ObjectDataStore &store, SameBreeder sameBreeder);

    // Asks, reading only, whether a new breeder is the one of an origin that
    // bears its designation, in the order run comes to them; asked before run,
    // so that no question comes up while its transaction is open.
    SameOrigins askBreeders(const QList<Row> &rows) const;
    // Creates the missing entries (the rows' ids are set to the new keys), then
    // links the parents; the imported animal, when given, gets the rows "m" and
    // "v" as its own. A new breeder becomes a new origin unless the answers name
    // the same breeder's; nothing is asked. When a write failed, nothing is
    // written and the rows are as they were given.
    Result<Linked> run(QList<Row> &rows, const QString &importedAnimal = QString(), const SameOrigins &same = {});
    // Gives the imported animal parents of the folder, creating nothing; one
    // store transaction as well.
    Result<Linked> linkImported(const QString &importedAnimal, const QString &mother, const QString &father);

    // Whether the parent is the child or has it among its ancestors.
    static bool wouldLoop(const QString &child, const QString &parent);
    // The walk of wouldLoop gives up (and refuses) after this many ancestors.
    static constexpr int MaxWalk = 50000;
    // "Mutter" or "Vater", the role a parent is reported in.
    static QString parentRole(bool mother);
    // The report of a parent refused because it would make the animal its own ancestor.
    static QString loopRefused(const QString &animal, const QString &parent, bool mother);

private:
    // Fills the animal's parents where the folder has none. A null parent is not given.
    void linkParents(const QString &key, const QString &mother, const QString &father, Linked &outcome);
    QString breederOf(const Row &row, const SameOrigins &same);
    QString createOrigin(const IMPORTZUECHTER_ &breeder, const SameOrigins &same);
    QString createAnimal(const Row &row, const QString &origin);
    QString linkedParent(const QString &key, const QString &stored, const QString &fromFile, bool mother,
                         Linked &outcome);

    ObjectDataStore &m_store;
    SameBreeder m_sameBreeder;
    QHash<QString, QString> m_createdBreederIds; // breeder key -> origin ID
    QHash<QString, QString> m_createdAnimalIds;  // animal key -> new animal key
};
