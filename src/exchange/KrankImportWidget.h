#pragma once

#include "EntryImportPage.h"

// The "Krankenblatt" tab of the import manager: the illnesses of the file, in
// its step stored for the new animal, each under a key of its own.
class KrankImportWidget : public EntryImportPage
{
    Q_OBJECT
public:
    explicit KrankImportWidget(QWidget *parent);

    bool parseKrank(const QString &section) { return parseSection(section); }
    bool importKrank(const QString &animalId) { return importFor(animalId); }

protected:
    bool saveRows(EntryImportSave &save, const QString &animalId, const QList<EntryRow> &rows) override;
};
