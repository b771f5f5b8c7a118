/*
 * Sets up the weighings tab on the shared entry-import page. The page parses and shows the file's
 * section; in its step it hands the rows here, to be stored as weighings for the animal the first
 * step created.
 */
#include "GewichtImportWidget.h"

#include "EntryImportSave.h"
#include "EntryLayouts.h"
#include "ObjectDataStore.h"
#include "StoreIds.h"

namespace {

EntryLayout gewichtLayout()
{
    EntryLayout layout = EntryLayouts::weight();
    // Three columns: the width shown for a value, the store's width of the GRAMM column, and the
    // memo width.
    layout.widths = {EntryImportPage::ShownWidth,
                     ObjectDataStore::columnWidth(store::TableId::Waa, QStringLiteral("GRAMM")),
                     EntryImportPage::MemoWidth};
    return layout;
}

} // namespace

GewichtImportWidget::GewichtImportWidget(QWidget *parent) : EntryImportPage(parent, gewichtLayout()) {}

bool GewichtImportWidget::saveRows(EntryImportSave &save, const QString &animalId, const QList<EntryRow> &rows)
{
    // The step fails unless the store's save of all the weighings gives back a value.
    return save.addWeighings(animalId, rows).hasValue();
}

#include "moc_GewichtImportWidget.cpp"
