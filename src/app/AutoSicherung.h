#pragma once

#include "Result.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

class ObjectDataStore;

// The automatic backup at program start. Constructing the object runs it: it
// decides whether a backup is due, asks when so configured and writes a table
// archive (and a picture archive) into the target folder.
class AutoSicherung
{
    Q_DECLARE_TR_FUNCTIONS(AutoSicherung)
public:
    explicit AutoSicherung(ObjectDataStore &store);

    // Writing a backup failed; the user was told why.
    bool failed() const { return m_failed; }
    // A backup was written and verified in this run.
    bool made() const { return m_made; }

    // 0 every start, 1 weekly (7 days), 2 monthly (30 days); an invalid last
    // day is always long enough ago, an unknown period never due.
    static bool isDue(const QDate &last, const QDate &today, int frequency);
    // Key 136, or the backup folder of the folder set when it is empty.
    static QString targetFolder();
    // The day's name in the target folder. An existing backup of that name is
    // overwritten only when so configured (after a question when asked for);
    // otherwise a counter is added: ..._2026_12_12_2.cab, ..._3.cab.
    QString archiveName(const QDate &day, bool archive);

private:
    void run();
    void archiveTables(const QString &name);
    void copyTables(const QString &name);
    void fail(const Error &error);

    ObjectDataStore &m_store;
    bool m_failed = false;
    bool m_made = false;
};
