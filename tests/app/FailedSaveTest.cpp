/*
 * Runs the shared failed-save check on the personal data dialog. The single case builds the dialog
 * with a breeder name and a fax number typed in, reads those two fields back, and tells whether
 * both values reached the store. The test expects a save that fails to keep the dialog open with
 * its input; checkFailedSave does this checking with the three functions given here.
 */
#include "DataFolderBuilder.h"
#include "FailedSave.h"
#include "HERKUNFT_.h"
#include "LabelledField.h"
#include "MyDlg.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace personal_saves {

// Finds the line edit placed beside the label with exactly this text, colon included; the label is
// converted from UTF-8.
QLineEdit *field(QDialog &dialog, const char *label) { return lineEditBesideLabel(dialog, QString::fromUtf8(label)); }

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(FailedSave{"PersonalData",
                                 [](DataFolderBuilder &) {
                                     auto dialog = std::make_unique<MyDlg>(nullptr);
                                     field(*dialog, "Zuchtname:")->setText(QStringLiteral("vom Bach"));
                                     field(*dialog, "Fax.:")->setText(QStringLiteral("0789"));
                                     return std::unique_ptr<QDialog>(std::move(dialog));
                                 },
                                 [](QDialog &d) {
                                     // Both texts are joined, so one comparison covers both
                                     // fields.
                                     return field(d, "Zuchtname:")->text() + field(d, "Fax.:")->text();
                                 },
                                 [] {
                                     ObjectDataStore &store = ObjectDataStore::instance();
                                     // The save counts as done only when the breeder name is in
                                     // the info table and the fax is on the origin named "my
                                     // breeding".
                                     return store.info().getInfo(QStringLiteral("CLAN_MAN")) == QLatin1String("vom Bach")
                                            && store.addresses().getHerkunftByName(QStringLiteral("my breeding")).fax
                                                   == QLatin1String("0789");
                                 }}),
    failedSaveName);

} // namespace personal_saves
