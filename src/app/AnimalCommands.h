#pragma once

#include <QString>

class MausMain;
struct AnimalListHooks;

// Opening, adding and reloading stock animals in the main window: every road to
// an animal goes through the window's page protocol, then selects the list row.
class AnimalCommands
{
public:
    AnimalCommands(MausMain &window, const AnimalListHooks &list);

    void openKunden(const QString &id);
    void openMausFromDialog(const QString &key);
    void openMausAndTab(const QString &key, const QString &litterId, int page);
    void multipleOpenFromBlood(const QString &key, const QString &secondKey, uint kind);
    void openExLoverAndWurf(const QString &id, const QString &litterId);

    void reloadKundenByMDW(const QString &id, uint mode);
    // A new stock animal through the new-animal dialog.
    void addNewData();
    // The new-animal dialog prefilled from the young, which its save takes into the stock.
    void addNewTierFromLitter(const QString &young);

    // Shows a stock animal that was just entered on the base-data page and selects its row.
    void bringNewAnimalIn(const QString &id);

private:
    // Selects the current animal's row unless the list already shows it as current.
    void selectListRow(const QString &id);
    void settleOnAnimal(const QString &id);
    void forgetAnimal();

    MausMain &m_window;
    const AnimalListHooks &m_list;
};
