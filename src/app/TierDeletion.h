#pragma once

#include <QString>

class ProgressDialog;

// The fixed cascade that deletes a stock animal: first the rows of the other
// tables that belong to it alone, then its own rows. What the cascade leaves
// alone (pedigree links, photos, show results, litter names ...) stays on
// purpose; stock IDs are never handed out again, so those rows cannot come to
// belong to another animal.
class TierDeletion
{
public:
    static constexpr int StepCount = 9;

    TierDeletion(const QString &id, bool male, ProgressDialog *progress);

    // The whole cascade; it stops at the first write that fails (the store has told the
    // user) and answers false, so that the animal stays while a row of it could not go.
    bool run(const QString &youngKey, const QString &name, bool current);

    // Female when the sex text starts with (or, loosely, contains) the word for female.
    static bool isMale(const QString &sexText, bool loosely);

private:
    // The young-animal row the animal was taken from keeps its name and loses the link.
    bool unlinkYoung(const QString &youngKey, const QString &name);
    // Remark, hand-over, death, litters with their young, breeding pairs, illnesses, weighings.
    bool deleteDependants();
    // The animal's own rows, then the name lists of its sex; current: the store's current animal.
    bool deleteAnimal(bool current);
    void stepDone(int step);

    QString m_id;
    bool m_male;
    ProgressDialog *m_progress;
};
