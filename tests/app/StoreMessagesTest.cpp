/*
 * Checks that StoreMessages::saveFileName hands its caption, start directory and filter unchanged
 * to the FileDialogs hook as a single Save request, and returns exactly the path the hook answers.
 */
#include "StoreMessages.h"

#include "FileDialogs.h"

#include <gtest/gtest.h>

TEST(StoreMessages, TheStoreAsksForItsFilesInASaveDialog)
{
    StoreMessages messages;
    QList<FileRequest> asked;
    FileDialogs::setHook([&](const FileRequest &request) {
        asked.append(request);
        return QStringLiteral("/tmp/daten");
    });
    EXPECT_EQ(messages.saveFileName("Externe Datenbankdatei anlegen...", "/daten/backup/", "*.quibu_dbb"),
              "/tmp/daten");
    // A count of exactly one shows the store asks once for each call.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].kind, FileRequest::Save);
    EXPECT_EQ(asked[0].caption, "Externe Datenbankdatei anlegen...");
    EXPECT_EQ(asked[0].directory, "/daten/backup/");
    EXPECT_EQ(asked[0].filter, "*.quibu_dbb");
}
