/*
 * Sets up the illnesses tab on the shared entry-import page, with shown and memo widths
 * alternating over its four columns, and stores the parsed rows as illnesses for the new animal.
 */
#include "KrankImportWidget.h"

#include "EntryImportSave.h"
#include "EntryLayouts.h"

namespace {

EntryLayout krankLayout()
{
    EntryLayout layout = EntryLayouts::illness();
    layout.widths = {EntryImportPage::ShownWidth, EntryImportPage::MemoWidth, EntryImportPage::ShownWidth,
                     EntryImportPage::MemoWidth};
    return layout;
}

} // namespace

KrankImportWidget::KrankImportWidget(QWidget *parent) : EntryImportPage(parent, krankLayout()) {}

bool KrankImportWidget::saveRows(EntryImportSave &save, const QString &animalId, const QList<EntryRow> &rows)
{
    // Any failed save of the illnesses makes the step fail.
    return save.addIllnesses(animalId, rows).hasValue();
}

#include "moc_KrankImportWidget.cpp"
