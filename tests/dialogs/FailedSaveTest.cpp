/*
 * Runs the failed-save check on the litter selection dialog. The builder adds two stock animals, a
 * litter of them and a pair entry, then opens the dialog for that entry and litter with its first
 * candidate selected. The case's lambdas capture nothing, so the entry and litter ids pass through
 * two function-local statics. The builder must therefore run before the input reader and the
 * saved-state check read them.
 */
#include "DataFolderBuilder.h"
#include "FailedSave.h"
#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "ZUCHTPAAR_.h"
#include "ZuchtWurfSelectDlg.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace link_saves {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// The pair entry and the litter of the link case.
QString &entryId()
{
    // Each call returns the same object, so a value the builder stores here is still there for the
    // check lambda.
    static QString id;
    return id;
}
QString &litterId()
{
    static QString id;
    return id;
}

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(FailedSave{
        "LinkedMatingEntry",
        [](DataFolderBuilder &folder) {
            const QString dora = folder.addStammtier(QStringLiteral("Dora"), QStringLiteral("weiblich")).trimmed();
            const QString max = folder.addStammtier(QStringLiteral("Max"), QStringLiteral("männlich")).trimmed();
            // Trimmed because the final check compares the pair entry's trimmed litter field
            // against this value.
            litterId() = folder.addWurf(dora, max, QStringLiteral("01.03.2025")).trimmed();
            ZUCHTPAAR_ entry;
            entry.female = dora;
            entry.male = max;
            entry.togetherText = QStringLiteral("01.01.2025");
            entryId() = store().breeding().addZuchtpaar(entry).simplified();
            auto dialog = std::make_unique<ZuchtWurfSelectDlg>(nullptr, QStringList{entryId()}, litterId());
            // Selecting the first candidate gives the dialog input that the input reader can
            // report.
            dialog->candidates()->setCurrentItem(dialog->candidates()->topLevelItem(0));
            return std::unique_ptr<QDialog>(std::move(dialog));
        },
        [](QDialog &d) {
            const QTreeWidgetItem *chosen = static_cast<ZuchtWurfSelectDlg &>(d).candidates()->currentItem();
            // Column 2 of the selected candidate, or an empty string when nothing is selected.
            return chosen ? chosen->text(2) : QString();
        },
        [] { return store().breeding().getZuchtpaar(entryId()).wurf.trimmed() == litterId(); }}),
    failedSaveName);

} // namespace link_saves
