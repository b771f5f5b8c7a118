#include "PreisImportWidget.h"

#include "EntryLayouts.h"
#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "StoreIds.h"
#include "TROPHY_.h"

namespace {

// The venue and the judges go to memos, the event to a column of its own.
EntryLayout preisLayout()
{
    const auto width = [](const char *field) {
        return ObjectDataStore::columnWidth(store::TableId::Shf, QString::fromLatin1(field));
    };
    EntryLayout layout = EntryLayouts::prize();
    layout.widths = {EntryImportPage::ShownWidth, width("PLATZ"),  width("EXTRA"),
                     width("AUSZ"),               EntryImportPage::MemoWidth,
                     width("VERAN"),              EntryImportPage::MemoWidth,
                     EntryImportPage::MemoWidth};
    return layout;
}

} // namespace

PreisImportWidget::PreisImportWidget(QWidget *parent) : EntryImportPage(parent, preisLayout()) {}

bool PreisImportWidget::writeRow(ObjectDataStore &store, const QString &animalId, const EntryRow &row, int)
{
    TROPHY_ result;
    result.tid = animalId;
    result.date = row.date;
    result.platz = row.cells[1];
    result.extra = row.cells[2];
    result.ausz = row.cells[3];
    result.verort = row.cells[4];
    result.veran = row.cells[5];
    result.juroren = row.cells[6];
    result.komment = row.cells[7];
    return !store.husbandry().addTrophy(result).isNull();
}
