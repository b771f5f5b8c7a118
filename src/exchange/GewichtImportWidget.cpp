#include "GewichtImportWidget.h"

#include "EntryLayouts.h"
#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "StoreIds.h"
#include "WAAGE_.h"

namespace {

EntryLayout gewichtLayout()
{
    EntryLayout layout = EntryLayouts::weight();
    layout.widths = {EntryImportPage::ShownWidth,
                     ObjectDataStore::columnWidth(store::TableId::Waa, QStringLiteral("GRAMM")),
                     EntryImportPage::MemoWidth};
    return layout;
}

} // namespace

GewichtImportWidget::GewichtImportWidget(QWidget *parent) : EntryImportPage(parent, gewichtLayout()) {}

// The store reads the weighing's date as "DD.MM.CCYY", whatever the user's format.
bool GewichtImportWidget::writeRow(ObjectDataStore &store, const QString &animalId, const EntryRow &row, int)
{
    WAAGE_ weighing;
    weighing.tid = animalId;
    weighing.dateText = row.date.isValid() ? row.date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    weighing.gramm = row.cells[1];
    weighing.grund = row.cells[2];
    return !store.husbandry().addWaage(weighing).isNull();
}
