/*
 * Adds two notes to book 1 of the shared store, runs a removal of one of them through NoteDeletion
 * under checkEachWriteFailing, and then checks that only the other note is left.
 */
#include "DataFolderBuilder.h"
#include "EachWriteFailing.h"
#include "NAMEIDLISTEN_.h"
#include "NOTIZ_.h"
#include "NoteDeletion.h"
#include "ObjectDataStore.h"
#include "StoreCalendar.h"

#include <gtest/gtest.h>

namespace note_deletion {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

void addNote(const QString &title)
{
    NOTIZ_ note;
    note.book = QStringLiteral("1");
    note.chapter = title;
    note.bem = QStringLiteral("<p>Text</p>");
    store().calendar().addNotiz(note);
}

// The note's mark and the pack that removes it go together; the other notes stay.
TEST(NoteDeletionTest, EachFailedWriteKeepsTheNoteAndTheRunAfterRemovesItAlone)
{
    DataFolderBuilder folder;
    addNote(QStringLiteral("Heu"));
    addNote(QStringLiteral("Auslauf"));
    // The count must be positive, so at least one run had a write fail; otherwise the check would
    // prove nothing.
    const int failed = checkEachWriteFailing(
        [] { return NoteDeletion(store()).remove(QStringLiteral("Heu"), QStringLiteral("1")); });
    EXPECT_GT(failed, 0);
    // Afterwards only Auslauf remains in book 1.
    EXPECT_EQ(store().calendar().getNotizChaptersOfBook(QStringLiteral("1")).names, QStringList{"Auslauf"});
}

} // namespace note_deletion
