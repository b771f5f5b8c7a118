/*
 * Instantiates the parameterised FailedSaveTest once for each dialog that saves an entry: a new
 * origin, a changed origin, a changed extra address, a new guest animal, a new foreign animal and
 * a changed take-back. Each FailedSave case has four parts: a name, a setup that stores whatever
 * the dialog will edit and returns the dialog with input already typed in, a reader that takes
 * that input back out of the dialog, and a check that the store holds the saved value.
 * checkFailedSave runs each case. The helpers find fields by object name, so every name used here
 * must match a child of the dialog.
 */
#include "ADRESSE_.h"
#include "BackModDlg.h"
#include "DataFolderBuilder.h"
#include "EADlg.h"
#include "FailedSave.h"
#include "HDlg.h"
#include "HERKUNFT_.h"
#include "NotInDlg.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "RUECKNAHME_.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreSales.h"
#include "StoreStockNames.h"

#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace others_saves {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

QString text(QDialog &dialog, const char *field) { return dialog.findChild<QLineEdit *>(field)->text(); }
void type(QDialog &dialog, const char *field, const QString &text)
{
    dialog.findChild<QLineEdit *>(field)->setText(text);
}
QTextEdit *backRemark(QDialog &dialog) { return dialog.findChild<QTextEdit *>(QStringLiteral("backRemark")); }

// Looks up the stock animal named Bella and returns the trimmed ID of its first take-back. If it
// has none, value(0) yields a default take-back, and so an empty ID.
QString takeBackId()
{
    const QString animal = store().stockNames().getStammIdByName(QStringLiteral("Bella")).trimmed();
    return store().sales().getRuecknahmenOfTier(animal).value(0).id.trimmed();
}

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(
        FailedSave{"NewOrigin",
                   [](DataFolderBuilder &) {
                       auto dialog = std::make_unique<HDlg>(nullptr, QString(), true);
                       type(*dialog, "designation", QStringLiteral("Mühlenhof"));
                       type(*dialog, "town", QStringLiteral("Bonn"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return text(d, "designation") + text(d, "town"); },
                   [] { return store().addresses().getHerkunftByName(QStringLiteral("Mühlenhof")).ort == QLatin1String("Bonn"); }},
        FailedSave{"ChangedOrigin",
                   [](DataFolderBuilder &) {
                       HERKUNFT_ origin;
                       origin.bez = QStringLiteral("Mühlenhof");
                       // The origin is stored before the dialog opens, so the dialog edits an
                       // existing record in which only the town differs.
                       store().addresses().addHerkunft(origin, true);
                       auto dialog = std::make_unique<HDlg>(nullptr, QStringLiteral("Mühlenhof"), false);
                       type(*dialog, "town", QStringLiteral("Bonn"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return text(d, "town"); },
                   [] { return store().addresses().getHerkunftByName(QStringLiteral("Mühlenhof")).ort == QLatin1String("Bonn"); }},
        FailedSave{"ChangedAddress",
                   [](DataFolderBuilder &) {
                       ADRESSE_ address;
                       address.bez = QStringLiteral("Futterhaus");
                       // The address is stored first, so EADlg opens in editing mode for the
                       // designation Futterhaus.
                       store().addresses().addExtraAdresse(address, true);
                       auto dialog = std::make_unique<EADlg>(nullptr, QStringLiteral("Futterhaus"));
                       type(*dialog, "town", QStringLiteral("Köln"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return text(d, "town"); },
                   [] {
                       return store().addresses().getExtraAdresseByName(QStringLiteral("Futterhaus")).ort == QStringLiteral("Köln");
                   }},
        FailedSave{"NewGuestAnimal",
                   [](DataFolderBuilder &) {
                       auto dialog = std::make_unique<NotInDlg>(nullptr);
                       type(*dialog, "name", QStringLiteral("Gästin"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return text(d, "name"); },
                   [] {
                       const QStringList guests = store().foreign().getNottierIds();
                       // Exactly one guest named Gästin is required; a second guest record would
                       // also fail this check.
                       return guests.size() == 1 && store().foreign().getNottierName(guests.first()) == QStringLiteral("Gästin");
                   }},
        FailedSave{"NewForeignAnimal",
                   [](DataFolderBuilder &) {
                       auto dialog = std::make_unique<OldieInDlg>(nullptr, 1, QString());
                       type(*dialog, "name", QStringLiteral("Fremde"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return text(d, "name"); },
                   [] { return !store().foreign().getFremdtierIdByName(QStringLiteral("Fremde")).isNull(); }},
        FailedSave{"ChangedTakeBack",
                   [](DataFolderBuilder &folder) {
                       RUECKNAHME_ takeBack;
                       // The take-back names a new stock animal called Bella, which is how
                       // takeBackId finds it again.
                       takeBack.animal = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich"));
                       takeBack.backText = QStringLiteral("01.03.2009");
                       store().sales().addRuecknahme(takeBack);
                       // takeBackId runs after addRuecknahme, so the dialog opens the take-back
                       // that was just stored.
                       auto dialog = std::make_unique<BackModDlg>(nullptr, takeBackId());
                       backRemark(*dialog)->setPlainText(QStringLiteral("zu laut"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return backRemark(d)->toPlainText(); },
                   [] { return store().sales().getRuecknahme(takeBackId()).remark == QLatin1String("zu laut"); }}),
    failedSaveName);

} // namespace others_saves
