#pragma once

#include "TierDeletion.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class MausMain;
struct AnimalListHooks;

// Deleting stock animals: the list's context row, the current animal, one
// chosen by name. Each asks first, may drop foreign ancestors no other pedigree
// needs, and leaves the pages blank when the shown animal went.
class DeleteCommands
{
    Q_DECLARE_TR_FUNCTIONS(DeleteCommands)

public:
    DeleteCommands(MausMain &window, const AnimalListHooks &list);

    void deleteKunden(const QString &id);
    void deleteKunden();
    void deleteMausDlg();

private:
    bool confirmDeletion(const QString &name);
    // The foreign-bred ancestors to go with the animal; none when the user cancels the whole deletion.
    std::optional<QStringList> chooseForeignAncestors(const QString &id);
    // Asks for the ancestors and deletes under the progress dialog; false when cancelled or failed (told).
    bool deleteConfirmed(const TierDeletion::Animal &animal);
    void deleteCurrentAnimal();
    void blankViewsAfterDeletion();

    MausMain &m_window;
    const AnimalListHooks &m_list;
};
