#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

#include <functional>

class ObjectDataStore;
class StoreTransaction;

// The fixed cascade that deletes a stock animal: first the rows of the other
// tables that belong to it alone, then its own rows, with the foreign-bred
// ancestors the user chose to go with it, all in one change. What the cascade
// leaves alone (pedigree links, photos, show results, litter names ...) stays
// on purpose; stock IDs are never handed out again, so those rows cannot come
// to belong to another animal.
class TierDeletion
{
public:
    static constexpr int StepCount = 9;
    // Told after each step; it may draw, but must not run other events while the change is open.
    using Progress = std::function<void(int step)>;

    struct Animal
    {
        QString id;
        bool male = false;
        QString youngKey; // the young-animal row it was taken from, if any
        QString name;
        bool current = false; // the store's current animal
    };

    explicit TierDeletion(ObjectDataStore &store, Progress progress = {});

    // The animal goes with all that depends on it and with the ancestors named,
    // or nothing goes: a failure when a write failed (the store has told the user).
    Result<void> remove(const Animal &animal, const QStringList &foreignAncestors = {});

    // Everything but a female counts with the males (castrates and unknown sexes too).
    static bool isMale(const QString &sexText);

private:
    // Remark, hand-over, death, litters with their young, breeding pairs, illnesses, weighings.
    void deleteDependants(const Animal &animal, const StoreTransaction &transaction);
    // The animal's own rows; current: the store's current animal.
    void deleteAnimal(const Animal &animal, const StoreTransaction &transaction);
    void stepDone(int step);

    ObjectDataStore &m_store;
    Progress m_progress;
};
