/*
 * Runs one parameterised test, via checkFailedSave, over three dialogs whose save is expected to
 * fail: a new award, a changed award and a new animal. Each FailedSave entry bundles a test name,
 * a factory that builds an already filled dialog, a reader that returns the dialog's entered text,
 * and a predicate that tells whether the data reached the store. The animal entry also supplies a
 * lambda that presses the dialog's save button. All lookups and checks go through the shared
 * ObjectDataStore singleton.
 */
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "FailedSave.h"
#include "MausDataDlg.h"
#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "StoreStockNames.h"
#include "TROPHY_.h"
#include "TrophyDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace animal_saves {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// The dialog must have a QLineEdit child of exactly this object name, because the result of
// findChild is dereferenced directly.
QString line(QDialog &dialog, const char *name) { return dialog.findChild<QLineEdit *>(QLatin1String(name))->text(); }
void type(QDialog &dialog, const char *name, const QString &text)
{
    dialog.findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

QList<TROPHY_> bellasAwards()
{
    // Resolves Bella's stock id by name and trims it before asking for her awards, so that the key
    // matches the id returned by addStammtier in awardDialog.
    return store().husbandry().getTrophyList(store().stockNames().getStammIdByName(QStringLiteral("Bella")).trimmed());
}

std::unique_ptr<QDialog> awardDialog(DataFolderBuilder &folder, bool existing)
{
    // Bella is added fresh to the data folder for each dialog, and her trimmed id is the animal
    // the award dialog edits.
    const QString bella = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich")).trimmed();
    QString id;
    // For the changed-award case a stored award must already exist, so its id is handed to the
    // dialog; otherwise id stays a null string and the dialog starts a new award.
    if (existing) {
        TROPHY_ award;
        award.tid = bella;
        award.veran = QStringLiteral("Verein Halle");
        id = store().husbandry().addTrophy(award);
    }
    auto dialog = std::make_unique<TrophyDlg>(nullptr, id, bella);
    // Date and prize are filled in before the dialog is returned, so the test only has to trigger
    // the save.
    dialog->findChild<DateEdit *>(QStringLiteral("date"))->setDate(QDate(2024, 5, 4));
    type(*dialog, "preis", QStringLiteral("Pokal"));
    return dialog;
}

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(
        FailedSave{"NewAward", [](DataFolderBuilder &folder) { return awardDialog(folder, false); },
                   [](QDialog &d) { return line(d, "preis"); },
                   [] {
                       const QList<TROPHY_> awards = bellasAwards();
                       // Both award cases use the same stored-state check: exactly one award for
                       // Bella whose extra field holds the "Pokal" that was typed into "preis".
                       return awards.size() == 1 && awards.first().extra == QLatin1String("Pokal");
                   }},
        FailedSave{"ChangedAward", [](DataFolderBuilder &folder) { return awardDialog(folder, true); },
                   [](QDialog &d) { return line(d, "preis"); },
                   [] {
                       const QList<TROPHY_> awards = bellasAwards();
                       return awards.size() == 1 && awards.first().extra == QLatin1String("Pokal");
                   }},
        FailedSave{"NewAnimal",
                   [](DataFolderBuilder &) {
                       auto dialog = std::make_unique<MausDataDlg>(nullptr);
                       type(*dialog, "name", QStringLiteral("Mara"));
                       type(*dialog, "colourNames", QStringLiteral("Glatthaar Schwarz"));
                       // The entered text that is compared afterwards is the name followed by the
                       // chip, for example "Mara276098100000001".
                       type(*dialog, "chip", QStringLiteral("276098100000001"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return line(d, "name") + line(d, "chip"); },
                   [] { return !store().stockNames().getStammIdByName(QStringLiteral("Mara")).isNull(); },
                   [](QDialog &d) {
                       // The match is on the button text including its "&" mnemonic marker, and
                       // every button with that text is clicked.
                       for (QPushButton *button : d.findChildren<QPushButton *>())
                           if (button->text() == QLatin1String("&Speichern"))
                               button->click();
                   }}),
    failedSaveName);

} // namespace animal_saves
