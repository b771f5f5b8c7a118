#pragma once

#include <QCoreApplication>
#include <QString>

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
    // False when the user cancels the whole deletion, or a deletion failed (told by the store).
    bool dropForeignAncestors(const QString &id);
    void deleteCurrentAnimal();
    void blankViewsAfterDeletion();

    MausMain &m_window;
    const AnimalListHooks &m_list;
};
