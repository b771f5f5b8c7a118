#pragma once

#include <QString>
#include <QTemporaryDir>

class ObjectDataStore;

// A folder of the data folder where a restore stages a backup's tables (or
// its pictures), and where a backup unpacks its new archive to read it back:
// on the tables' disk, so that staged files move in by renames alone. The
// folder goes with its guard unless a swap takes it over. What a kill left
// is swept by the next start, and only folders named as the guard names them.
class RestoreStaging
{
public:
    enum class Kind { Tables, Pictures };

    explicit RestoreStaging(const ObjectDataStore &store, Kind kind = Kind::Tables);

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString errorString() const { return m_folder.errorString(); }
    // The swap that moves its files removes it once the change is settled.
    void handOver() { m_folder.setAutoRemove(false); }

    // Removes what a kill left in the data folder: staging folders (".restore-"
    // or "pix_restore_" and six letters or digits) and the empty folders of
    // backup/ that a restore made to keep the current tables in. Nothing while
    // a change of the folder waits to be settled; nothing else of the folder.
    static void sweep(const QString &dataFolder);

private:
    QTemporaryDir m_folder;
};
