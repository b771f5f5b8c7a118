#pragma once

#include <QString>
#include <QStringList>

// Fills the data folder of the test's settings through the data store's own
// operations, as the program would: no hand-made table files.
class DataFolderBuilder
{
public:
    // Points the folder set at the install path of the settings and opens the store.
    DataFolderBuilder();

    // A stock animal; the new ID.
    QString addStammtier(const QString &name, const QString &sex, const QString &breed = QString(),
                         const QString &colour = QString());
    // A stock animal made the store's current one; its ID trimmed.
    QString addCurrentStammtier(const QString &name, const QString &sex);
    // A foreign-bred animal ("u" key).
    QString addFremdtier(const QString &name, const QString &sex);
    // A litter of the two parents on the given day ("dd.MM.yyyy"); the new litter ID.
    QString addWurf(const QString &mother, const QString &father, const QString &day);
    // A young animal of the litter, born on the day given ("dd.MM.yyyy", none when empty); its key.
    QString addJungtier(const QString &litter, const QString &number, const QString &name, const QString &sex,
                        const QString &birth = QString());

    // A complete pedigree of distinct stock animals, generations deep above the
    // key, named after their path from it ("Xm", "Xv", "Xmv" ...).
    void addAncestors(const QString &key, const QString &name, int generations);

    // A typical folder: a few stock animals and a litter; the stock animals' IDs.
    QStringList addSampleHerd();

    // Writes everything back and closes the store; false when that failed.
    bool close();
};
