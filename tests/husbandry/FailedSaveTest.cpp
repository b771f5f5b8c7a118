/*
 * Runs one parameterised test over six editing dialogs: a new vet, a changed vet, a changed cage,
 * a condition remark, a new illness and a changed weighing. Each FailedSave case holds four parts:
 * a name, a factory, a reader and a predicate. The factory seeds the shared ObjectDataStore, fills
 * in the dialog's fields and returns the dialog as a QDialog. The reader returns the input the
 * dialog currently shows. The predicate tells whether that input has reached the store.
 * checkFailedSave receives every case, and failedSaveName names the instantiations.
 */
#include "ADRESSE_.h"
#include "ArztDlg.h"
#include "BECKEN_.h"
#include "CleanDlg.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "FailedSave.h"
#include "FehlerInputDlg.h"
#include "KRANKHEIT_.h"
#include "KrankDlg.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "WAAGE_.h"
#include "WaageInputDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace husbandry_saves {

// Factories and predicates both go through this singleton, so a predicate sees exactly what the
// factory and the dialog wrote.
ObjectDataStore &store() { return ObjectDataStore::instance(); }

// Adds a female Bella and makes her the current stock animal. NewIllness depends on this: its
// dialog gets no animal id, yet its predicate looks for the illness under Bella.
QString addBella(DataFolderBuilder &folder)
{
    // The id is trimmed here and in bellaId(), so the two forms compare equal.
    const QString bella = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich")).trimmed();
    store().stock().loadCurrentStammtier(bella);
    return bella;
}

// Predicates take no arguments and cannot capture the factory's id, so they look Bella up again by
// name when the check runs.
QString bellaId() { return store().stockNames().getStammIdByName(QStringLiteral("Bella")).trimmed(); }

// An unchecked downcast; it holds only because each reader is handed the dialog that its own
// case's factory built.
template <typename D> D &as(QDialog &dialog) { return static_cast<D &>(dialog); }

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(
        FailedSave{"NewVet",
                   [](DataFolderBuilder &) {
                       // An empty second argument gives a dialog for a new vet; the short name and
                       // the ORT field are the entered input.
                       auto dialog = std::make_unique<ArztDlg>(nullptr, QString());
                       dialog->shortNameField()->setText(QStringLiteral("Dr. Huf"));
                       dialog->field(QStringLiteral("ORT"))->setText(QStringLiteral("Bonn"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return as<ArztDlg>(d).shortNameField()->text(); },
                   [] { return store().addresses().getArztByName(QStringLiteral("Dr. Huf")).ort == QLatin1String("Bonn"); }},
        FailedSave{"ChangedVet",
                   [](DataFolderBuilder &) {
                       // The seeded vet has only its short name, so an ORT of "Bonn" in the
                       // predicate can only come from the dialog.
                       ADRESSE_ vet;
                       vet.bez = QStringLiteral("Dr. Huf");
                       store().addresses().addArzt(vet);
                       // Opens the existing vet by its short name.
                       auto dialog = std::make_unique<ArztDlg>(nullptr, QStringLiteral("Dr. Huf"));
                       dialog->field(QStringLiteral("ORT"))->setText(QStringLiteral("Bonn"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return as<ArztDlg>(d).field(QStringLiteral("ORT"))->text(); },
                   [] { return store().addresses().getArztByName(QStringLiteral("Dr. Huf")).ort == QLatin1String("Bonn"); }},
        FailedSave{"ChangedCage",
                   [](DataFolderBuilder &) {
                       BECKEN_ cage;
                       cage.bez = QStringLiteral("Stall 1");
                       // The cage is seeded with a cleaned date and a cycle but no size, so
                       // "120x50x50" can only reach the store through the dialog.
                       cage.cleanedText = QStringLiteral("28.02.2009");
                       cage.cycle = QStringLiteral("7");
                       // addBecken returns the new cage's id, and CleanDlg is opened on that id.
                       const QString id = store().cages().addBecken(cage);
                       auto dialog = std::make_unique<CleanDlg>(nullptr, id);
                       // The size is typed into the combo box's edit text, which the reader reads
                       // back through currentText().
                       dialog->sizeList()->setEditText(QStringLiteral("120x50x50"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return as<CleanDlg>(d).sizeList()->currentText(); },
                   [] {
                       // Finds the cage by its name, then compares its stored size.
                       return store().cages().getBecken(store().cages().getBeckenIdByName(QStringLiteral("Stall 1"))).size
                              == QLatin1String("120x50x50");
                   }},
        FailedSave{"ConditionRemark",
                   [](DataFolderBuilder &folder) {
                       // The condition dialog is opened directly on Bella's id.
                       auto dialog = std::make_unique<FehlerInputDlg>(nullptr, addBella(folder));
                       dialog->textField()->setPlainText(QStringLiteral("Zahnfehlstellung"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return as<FehlerInputDlg>(d).textField()->toPlainText(); },
                   [] {
                       // The remark is read from getBemerkung2 under Bella's id with "E" appended.
                       return store().husbandry().getBemerkung2(bellaId() + QStringLiteral("E"))
                              == QLatin1String("Zahnfehlstellung");
                   }},
        FailedSave{"NewIllness",
                   [](DataFolderBuilder &folder) {
                       // Bella's id is not used here; the dialog below is opened without one and
                       // works on the current stock animal.
                       addBella(folder);
                       auto dialog = std::make_unique<KrankDlg>(nullptr, QString());
                       dialog->findingField()->setPlainText(QStringLiteral("Schnupfen"));
                       dialog->daysField()->setValue(5);
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return as<KrankDlg>(d).findingField()->toPlainText(); },
                   [] {
                       // The predicate demands exactly one illness with this finding, so a second
                       // stored copy also fails the check.
                       const QList<KRANKHEIT_> illnesses = store().husbandry().getKrankheitenOfTier(bellaId());
                       return illnesses.size() == 1 && illnesses.first().bem == QLatin1String("Schnupfen");
                   }},
        FailedSave{"ChangedWeighing",
                   [](DataFolderBuilder &folder) {
                       // A weighing of 700 g is seeded, and the dialog then changes it to 850 g.
                       WAAGE_ weighing;
                       weighing.tid = addBella(folder);
                       weighing.dateText = QStringLiteral("01.02.2009");
                       weighing.gramm = QStringLiteral("700");
                       const QString id = store().husbandry().addWaage(weighing).trimmed();
                       // The dialog is opened on the existing weighing, identified by the animal
                       // id and the weighing id.
                       auto dialog = std::make_unique<WaageInputDlg>(nullptr, true, weighing.tid, id);
                       dialog->weightField()->setValue(850);
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return QString::number(as<WaageInputDlg>(d).weightField()->value()); },
                   [] {
                       // Exactly one weighing must remain, so a change that adds a new row instead
                       // of replacing the old one fails. The stored grams are trimmed before the
                       // comparison.
                       const QList<WAAGE_> weighings = store().husbandry().getWaagenOfTier(bellaId());
                       return weighings.size() == 1 && weighings.first().gramm.trimmed() == QLatin1String("850");
                   }}),
    failedSaveName);

} // namespace husbandry_saves
