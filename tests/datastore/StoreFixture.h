#pragma once

#include "ABGABE_.h"
#include "ABSTAMMUNG_.h"
#include "AHNENBOX_.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "IMPORTZEILE_.h"
#include "IMPORTZUECHTER_.h"
#include "JUNGTIER_.h"
#include "NOTTIERDATEN_.h"
#include "ObjectDataStore.h"
#include "PAARE_.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "SUCHTREFFER_.h"
#include "TOD_.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "StoreCore.h"
#include "StoreReporter.h"
#include "TableRows.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// Reaches the store's core, so that tests can write rows of tables whose record
// operations live elsewhere and take keys by the counters.
class ObjectDataStoreTestAccess
{
public:
    static bool append(ObjectDataStore::TableId id, const std::function<void(rows::FieldWriter &)> &fill)
    {
        return ObjectDataStore::instance().core().appendRow(id, fill);
    }
    static Result<QString> appendWithNewKey(ObjectDataStore::IdCounter counter)
    {
        return ObjectDataStore::instance().core().appendWithNewKey(counter, [](rows::FieldWriter &) {});
    }
    static xbase::Table *handle(ObjectDataStore::TableId id) { return ObjectDataStore::instance().core().handle(id); }
    static StoreCore &core() { return ObjectDataStore::instance().core(); }
    static QString counterName(ObjectDataStore::IdCounter counter);
    static void selectTag(ObjectDataStore::TableId id, const QString &tag);
    static QString selectedTag(ObjectDataStore::TableId id);
};

// Remembers what the store reports.
class RecordingReporter : public StoreReporter
{
public:
    void warning(const QString &title, const QString &text) override { warnings.append(title + ": " + text); }
    void information(const QString &title, const QString &text) override { infos.append(title + ": " + text); }
    void progressStart(const QString &title, const QString &label, const QString &cancelText, int maximum,
                       int minimumDurationMs) override
    {
        started = QStringList{title, label, cancelText};
        this->maximum = maximum;
        minimumDuration = minimumDurationMs;
    }
    void progressValue(int value) override { values.append(value); }
    void progressEnd() override { ended = true; }

    QStringList warnings, infos, started;
    QList<int> values;
    int maximum = 0, minimumDuration = 0;
    bool ended = false;
};

// A store on an empty data folder of the test's own home.
class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    ObjectDataStore &store() { return ObjectDataStore::instance(); }
    QString folder() const { return m_folder; }
    QString file(const QString &name) const { return m_folder + name; }
    QStringList filesWithSuffix(const QString &suffix) const;
    void reopen(); // closes and opens the database again

    // Rows of a table as an independent reader sees them: one line per row,
    // the named fields joined by "|", trailing blanks removed.
    // Without a folder, the store's data folder.
    QStringList dbfRows(const QString &table, const QStringList &fields, const QString &folder = QString()) const;
    static QString python(const QString &script);

    RecordingReporter m_reporter;
    QString m_folder;
};
