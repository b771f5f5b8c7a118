/*
 * Import page for show results: it builds the prize layout with column widths taken from the Shf
 * table and hands the parsed rows to the show-result writer of EntryImportSave.
 */
#include "PreisImportWidget.h"

#include "EntryImportSave.h"
#include "EntryLayouts.h"
#include "ObjectDataStore.h"
#include "StoreIds.h"

namespace {

// The venue and the judges go to memos, the event to a column of its own.
EntryLayout preisLayout()
{
    const auto width = [](const char *field) {
        return ObjectDataStore::columnWidth(store::TableId::Shf, QString::fromLatin1(field));
    };
    EntryLayout layout = EntryLayouts::prize();
    // Eight widths, in the order of the prize layout's columns: the shown column, PLATZ, EXTRA,
    // AUSZ, a memo, VERAN and two more memos.
    layout.widths = {EntryImportPage::ShownWidth, width("PLATZ"),  width("EXTRA"),
                     width("AUSZ"),               EntryImportPage::MemoWidth,
                     width("VERAN"),              EntryImportPage::MemoWidth,
                     EntryImportPage::MemoWidth};
    return layout;
}

} // namespace

PreisImportWidget::PreisImportWidget(QWidget *parent) : EntryImportPage(parent, preisLayout()) {}

bool PreisImportWidget::saveRows(EntryImportSave &save, const QString &animalId, const QList<EntryRow> &rows)
{
    // Success means only that addShowResults answered a value; its error is not passed on from
    // here.
    return save.addShowResults(animalId, rows).hasValue();
}

#include "moc_PreisImportWidget.cpp"
