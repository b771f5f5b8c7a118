/*
 * Runs two cases through FailedSaveTest, each building a RedirectGeneticCheck dialog whose parent
 * colour codes have been edited, and has checkFailedSave verify that a failed save keeps the
 * dialog open with what was typed. Each FailedSave entry supplies a name, a factory that builds
 * the dialog on the test's data folder, a reader of the dialog's edited text, and a check of the
 * stored colour codes. The remaining fields are passed to FailedSave as they stand.
 */
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ColourTermSave.h"
#include "DataFolderBuilder.h"
#include "FailedSave.h"
#include "GeneticsFixture.h"
#include "ObjectDataStore.h"
#include "RedirectGeneticCheck.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace colour_saves {

// Aa at the A locus: crossed with another Aa, it can give an AA young.
const QString Carrier = QStringLiteral("Aa BB CC EE PP rnrn SS");
const QString Recessive = QStringLiteral("aa BB CC EE PP rnrn SS");

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// Adds a stock animal and overwrites its colour row's gene code with fcode and its breed code with
// WildBreed, returning the new ID.
QString withCodes(DataFolderBuilder &folder, const QString &name, const QString &sex, const QString &fcode)
{
    const QString id = folder.addStammtier(name, sex, QStringLiteral("Glatthaar"), QStringLiteral("Agouti"));
    // Reads the row, changes two fields and writes it back, so the animal's other colour fields
    // stay as the folder builder set them.
    COLOR_ colour = store().stock().getStammColorPlain(id);
    colour.fcode = fcode;
    colour.rcode = WildBreed;
    store().stock().modStammColorPlain(id, colour);
    return id;
}

// Assumes the dialog has a line edit named "secondColourCode"; otherwise findChild gives nullptr
// and the call dereferences it.
QString secondCode(QDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("secondColourCode"))->text();
}

const QString Homozygous = QStringLiteral("AA BB CC EE PP rnrn SS");

QLineEdit *codeField(QDialog &dialog, const char *name) { return dialog.findChild<QLineEdit *>(QLatin1String(name)); }

// Goes from name to stock ID to the stored colour row, so it reads what is on disk rather than
// what the dialog shows.
QString storedCode(const QString &name) { return store().stock().getStammColorPlain(store().stockNames().getStammIdByName(name)).fcode; }

// Bruno's colour code corrected, and Bella's too when both.
std::unique_ptr<QDialog> correctionDialog(DataFolderBuilder &folder, bool both)
{
    const QString bella = withCodes(folder, QStringLiteral("Bella"), QStringLiteral("weiblich"), Carrier);
    const QString bruno = withCodes(folder, QStringLiteral("Bruno"), QStringLiteral("männlich"), Recessive);
    COLORDATA_ young;
    young.farbe = QStringLiteral("Agouti");
    young.rasse = QStringLiteral("Glatthaar");
    young.fcode = Homozygous;
    young.rcode = WildBreed;
    ColourTermSave(store()).seedIfEmpty(); // the colour names' terms, else seeded by OK's first write
    auto dialog = std::make_unique<RedirectGeneticCheck>(nullptr, bella, bruno, young);
    // Bruno goes from aa to Aa, so the pair Aa × Aa can now give the AA young.
    codeField(*dialog, "secondColourCode")->setText(Carrier);
    if (both)
        codeField(*dialog, "firstColourCode")->setText(Homozygous);
    // Marks the parents as edited, as accepting a proposal does, so OK takes the path that writes
    // the parents' rows.
    dialog->parentsChanged = true;
    return dialog;
}

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(
        FailedSave{"CorrectedParentColour", [](DataFolderBuilder &folder) { return correctionDialog(folder, false); },
                   secondCode, [] { return storedCode(QStringLiteral("Bruno")) == Carrier; }, {}, true, 1},
        FailedSave{"BothParentsCorrected", [](DataFolderBuilder &folder) { return correctionDialog(folder, true); },
                   [](QDialog &d) { return codeField(d, "firstColourCode")->text() + secondCode(d); },
                   [] {
                       // Both stored codes must match the edits, so this case checks the second
                       // parent's write as well as the first.
                       return storedCode(QStringLiteral("Bella")) == Homozygous
                              && storedCode(QStringLiteral("Bruno")) == Carrier;
                   },
                   {}, true, 1}),
    failedSaveName);

} // namespace colour_saves
