/*
 * Feeds the shared failed-save and failed-operation checks with calendar cases. Each FailedSave
 * builds a dialog already filled with input, reads that input back, tells whether the record
 * reached the store, and presses the dialog's save button. checkFailedSave uses these to check
 * that a failing save keeps the dialog open with its input. The FailedOperation case deletes one
 * of two notes through the notebook list and tells whether the tables show the deletion
 * completely.
 */
#include "DataFolderBuilder.h"
#include "DateWidgetDlg.h"
#include "DiaryDlg.h"
#include "FailedSave.h"
#include "NOTIZ_.h"
#include "NZInput.h"
#include "NZList.h"
#include "ObjectDataStore.h"
#include "StoreCalendar.h"
#include "StoreStockNames.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace calendar_saves {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// The calendar's dialogs name their OK button in their own words.
std::function<void(QDialog &)> clicking(const QString &text)
{
    // The returned function clicks the first button with that text. If none is found, it records a
    // failure.
    return [text](QDialog &dialog) {
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    };
}

// Looks up Bella's key by name on each call, so it only works after the case's setup has added
// her.
QString bella() { return store().stockNames().getStammIdByName(QStringLiteral("Bella")).trimmed(); }

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(
        FailedSave{"NewAppointment",
                   [](DataFolderBuilder &) {
                       // An empty key makes this a new appointment on 18 March 2021.
                       auto dialog = std::make_unique<DateWidgetDlg>(nullptr, QString(), QDate(2021, 3, 18));
                       dialog->findChild<QLineEdit *>()->setText(QStringLiteral("Impfung"));
                       dialog->findChild<QTextEdit *>()->setPlainText(QStringLiteral("beim Tierarzt"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return d.findChild<QLineEdit *>()->text(); },
                   [] {
                       const QDate day(2021, 3, 18);
                       // The save counts as stored when exactly one appointment falls on that day.
                       return store().calendar().getCalendarEvents(CalendarCategory::Termine, day, day).size() == 1;
                   },
                   clicking("&Ok")},
        FailedSave{"NewDiaryEntry",
                   [](DataFolderBuilder &folder) {
                       // Bella must exist before the dialog is given her key.
                       folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich"));
                       auto dialog = std::make_unique<DiaryDlg>(nullptr, QString(), bella());
                       dialog->findChild<QTextEdit *>()->setPlainText(QStringLiteral("frisst gut"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return d.findChild<QTextEdit *>()->toPlainText(); },
                   [] { return store().calendar().getDiaryIdsOfAnimal(bella()).size() == 1; }, clicking("Ü&bernehmen")},
        FailedSave{"NewNote",
                   [](DataFolderBuilder &) {
                       // Notebook 1 with an empty key makes this a new note.
                       auto dialog = std::make_unique<NZInput>(nullptr, 1, QString());
                       dialog->titleField()->setText(QStringLiteral("Gras"));
                       dialog->descriptionField()->setPlainText(QStringLiteral("frisch vom Feld"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return static_cast<NZInput &>(d).titleField()->text(); },
                   [] { return !store().calendar().getNotizId(QStringLiteral("Gras")).isEmpty(); }, clicking("&OK")}),
    failedSaveName);

// Stores a note in book 1 with the given chapter title and a fixed text.
void addCalendarNote(const QString &title)
{
    NOTIZ_ note;
    note.book = QStringLiteral("1");
    note.chapter = title;
    note.bem = QStringLiteral("frisch vom Feld");
    store().calendar().addNotiz(note);
}

TEST_P(FailedOperationTest, LeavesTheTablesAsTheyWereOrWhole) { checkFailedOperation(GetParam()); }

// The note's mark and the pack that removes it with its text are one change.
INSTANTIATE_TEST_SUITE_P(Notebook, FailedOperationTest,
                         ::testing::Values(FailedOperation{"DeletedNote",
                                                           [](DataFolderBuilder &) {
                                                               // Two notes, so the check can tell the deleted note
                                                               // from the kept one.
                                                               addCalendarNote(QStringLiteral("Gras"));
                                                               addCalendarNote(QStringLiteral("Heu"));
                                                           },
                                                           [] {
                                                               NZList list(nullptr);
                                                               // Loads book 1 and selects "Gras" by its exact
                                                               // title; value(0) gives a null item if it is not
                                                               // found.
                                                               list.loadBook(1);
                                                               const auto found = list.list()->findItems(
                                                                   QStringLiteral("Gras"), Qt::MatchExactly);
                                                               list.list()->setCurrentItem(found.value(0));
                                                               // The result of deleteCurrent is handed back to the
                                                               // harness.
                                                               return list.deleteCurrent(QStringLiteral("1"));
                                                           },
                                                           [] {
                                                               // The deletion took full effect: "Gras" is gone and
                                                               // "Heu" is still there.
                                                               return store().calendar().getNotizId(QStringLiteral("Gras")).isEmpty()
                                                                      && !store().calendar().getNotizId(QStringLiteral("Heu")).isEmpty();
                                                           },
                                                           1}),
                         failedOperationName);

} // namespace calendar_saves
