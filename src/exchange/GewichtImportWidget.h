#pragma once

#include "EntryImportPage.h"

// The "Gewichtskontrolle" tab of the import manager: the weighings of the
// file, in its step stored for the new animal.
class GewichtImportWidget : public EntryImportPage
{
    Q_OBJECT
public:
    explicit GewichtImportWidget(QWidget *parent);

    bool parseGewicht(const QString &section) { return parseSection(section); }
    bool importGewicht(const QString &animalId) { return importFor(animalId); }

protected:
    bool saveRows(EntryImportSave &save, const QString &animalId, const QList<EntryRow> &rows) override;
};
