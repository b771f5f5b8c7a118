#pragma once

#include "EntrySectionParser.h"
#include "ImportStepPage.h"

class EntryImportSave;
class QLabel;
class SpecialItemModel;
class SpecialTreeView;

// An import page whose section is made of tagged blocks (illnesses, weighings,
// show results): one table row per block, and in its step one record per row
// for the new animal, written by EntryImportSave: a write that fails ends the
// step as failed with nothing of it written, and the next run writes every row once.
class EntryImportPage : public ImportStepPage
{
public:
    EntryImportPage(QWidget *parent, const EntryLayout &layout);

    bool parseSection(const QString &section) override;
    bool importFor(const QString &animalId) override;

    SpecialItemModel *model() const { return m_model; }
    const EntryImport &entries() const { return m_entries; }

    // The limit of a memo column, far beyond any text typed by hand.
    static constexpr int MemoWidth = 32000;
    // The limit of a value that is shown and never stored.
    static constexpr int ShownWidth = 100;

protected:
    // Appends the records of the rows for the animal; false when they cannot
    // be written (a failed write is the store's to report).
    virtual bool saveRows(EntryImportSave &save, const QString &animalId, const QList<EntryRow> &rows) = 0;

private:
    void showRows();

    EntryLayout m_layout;
    EntryImport m_entries;
    SpecialTreeView *m_view = nullptr;
    SpecialItemModel *m_model = nullptr;
    QLabel *m_notes = nullptr;
};
