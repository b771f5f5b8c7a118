#pragma once

#include "EntryImportPage.h"

// The "Auszeichnungen" tab of the import manager: the show results of the
// file, in its step stored for the new animal.
class PreisImportWidget : public EntryImportPage
{
    Q_OBJECT
public:
    explicit PreisImportWidget(QWidget *parent);

    bool parsePreis(const QString &section) { return parseSection(section); }
    bool importPreis(const QString &animalId) { return importFor(animalId); }

protected:
    bool writeRow(ObjectDataStore &store, const QString &animalId, const EntryRow &row, int index) override;
};
