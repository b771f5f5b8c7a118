/*
 * Runs one parameterized failed-save check over four breeding dialogs: a new and a changed
 * breeding group (ZLDlg), and a new and a changed mating entry (ZuchtInDlg). Each FailedSave case
 * supplies a name, a factory that fills its dialog from a DataFolderBuilder, a reader that returns
 * the text the user typed, and a check of whether that input reached the store; checkFailedSave is
 * handed each case in turn. The factories store whatever a changed case needs before its dialog
 * opens, and entryId carries the mating entry's id from the factory to its check.
 */
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "FailedSave.h"
#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "ZLDlg.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"
#include "ZuchtInDlg.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace breeding_saves {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// Looks the field up by object name; findChild gives nullptr when the dialog has no such child.
QTextEdit *description(QDialog &dialog)
{
    return dialog.findChild<QTextEdit *>(QStringLiteral("description"));
}

// For an existing group the group is stored first and the dialog is opened on its name; a new
// group gets an empty name. Both fill the same name and description that groupStored looks for.
std::unique_ptr<QDialog> groupDialog(bool existing)
{
    if (existing) {
        ZUCHTGRUPPE_ group;
        group.bez = QStringLiteral("Rote Linie");
        store().breeding().addZuchtgruppe(group);
    }
    auto dialog = std::make_unique<ZLDlg>(nullptr, existing ? QStringLiteral("Rote Linie") : QString());
    dialog->findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Rote Linie"));
    description(*dialog)->setPlainText(QStringLiteral("ruhige Tiere"));
    return dialog;
}

bool groupStored()
{
    // True only when the stored group of that name carries the description typed into the dialog.
    return store().breeding().getZuchtgruppeByName(QStringLiteral("Rote Linie")).description == QLatin1String("ruhige Tiere");
}

// Dora is the current animal, Max a breeding male; the entry of the changed-entry case.
QString &entryId()
{
    // Static so that the factory and the stored-check lambda, which runs later and takes no
    // arguments, see the same id.
    static QString id;
    return id;
}

std::unique_ptr<QDialog> matingDialog(DataFolderBuilder &folder, bool existing)
{
    const QString dora = folder.addStammtier(QStringLiteral("Dora"), QStringLiteral("weiblich")).trimmed();
    const QString max = folder.addStammtier(QStringLiteral("Max"), QStringLiteral("männlich")).trimmed();
    // Dora is made the current animal and the male lists are reloaded, so that the dialog's
    // partner choice can offer Max.
    store().stock().loadCurrentStammtier(dora);
    store().stockNames().reloadMaennchenLists();
    // Cleared on every call, so the new-entry case opens with an empty id even after the
    // changed-entry case has run.
    entryId().clear();
    if (existing) {
        ZUCHTPAAR_ entry;
        entry.female = dora;
        entry.male = max;
        entryId() = store().breeding().addZuchtpaar(entry).simplified();
    }
    // An empty id opens a new entry; the stored entry's id opens that entry for changing.
    auto dialog = std::make_unique<ZuchtInDlg>(nullptr, entryId(), QString());
    // findText gives -1 when Max is not listed, and setCurrentIndex(-1) leaves no partner
    // selected.
    dialog->partnerChoice()->setCurrentIndex(dialog->partnerChoice()->findText(QStringLiteral("Max")));
    dialog->remarkField()->setPlainText(QStringLiteral("ruhig"));
    // The changed-entry check expects this date stored as the text "01.01.2025".
    dialog->togetherField()->setDate(QDate(2025, 1, 1));
    return dialog;
}

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

// The new mating entry is looked for on the current animal, Dora; failedSaveName gives each
// instance its name.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(
        FailedSave{"NewGroup", [](DataFolderBuilder &) { return groupDialog(false); },
                   [](QDialog &d) { return description(d)->toPlainText(); }, groupStored},
        FailedSave{"ChangedGroup", [](DataFolderBuilder &) { return groupDialog(true); },
                   [](QDialog &d) { return description(d)->toPlainText(); }, groupStored},
        FailedSave{"NewMatingEntry", [](DataFolderBuilder &folder) { return matingDialog(folder, false); },
                   [](QDialog &d) { return static_cast<ZuchtInDlg &>(d).remarkField()->toPlainText(); },
                   [] { return store().stock().hasCurrentStammZuchtpaar(false); }},
        FailedSave{"ChangedMatingEntry", [](DataFolderBuilder &folder) { return matingDialog(folder, true); },
                   [](QDialog &d) { return static_cast<ZuchtInDlg &>(d).remarkField()->toPlainText(); },
                   [] { return store().breeding().getZuchtpaar(entryId()).togetherText == QLatin1String("01.01.2025"); }}),
    failedSaveName);

} // namespace breeding_saves
