#include "KrankImportWidget.h"

#include "Clock.h"
#include "DateArithmetic.h"
#include "EntryLayouts.h"
#include "KRANKHEIT_.h"
#include "ObjectDataStore.h"
#include "IllnessKey.h"
#include "StoreHusbandry.h"
#include "StoreIds.h"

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

// The vet is shown only: the file names him, the folder may not know him.
bool KrankImportWidget::writeRow(ObjectDataStore &store, const QString &animalId, const EntryRow &row, int index)
{
    const int width = ObjectDataStore::columnWidth(store::TableId::Ill, QStringLiteral("ID"));
    KRANKHEIT_ illness;
    // The rows written before this one in the step are in the table already.
    illness.id = IllnessKey::make(animalId, Clock::now(), index, width,
                                  [&](const QString &key) { return !store.husbandry().getKrankheit(key).id.isNull(); });
    if (illness.id.isNull())
        return false;
    illness.tid = animalId;
    illness.dateText = userDateText(row.date);
    illness.bem = row.cells[1];
    illness.azid = QString();
    illness.med = row.cells[3];
    store.husbandry().addKrankheit(illness);
    return true;
}
