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
    bool saveRows(EntryImportSave &save, const QString &animalId, const QList<EntryRow> &rows) override;
};
