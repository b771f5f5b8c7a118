#pragma once

#include "SettingsChange.h"
#include "SettingsKeys.h"

#include <QMap>
#include <QString>

class StoreCore;

// Settings that change together with the tables: the owner's lines with the
// own breeding's row, the studbook rule with the young that used its numbers.
//
// Within a transaction the change is written to a small file of the data
// folder (fileName()) as one of the transaction's changes, so that a take-back,
// or a kill before the commit point, removes it with the rest. Once the
// transaction is kept, the change goes into the settings files
// (ProgramSettings::apply) and the file is removed. A kill before that, or a
// failed write of the settings (told once), leaves the file, and the next open
// of the store applies it: the settings and the tables are both as before or
// both as after, at the latest after the next start. The file's text carries
// its own check (SettingsChange::toText): one that is cut or damaged, or that
// cannot be read (a folder in its place), is told under "Einstellungen",
// applied in no part, and kept aside beside the data.
class PendingSettings
{
public:
    explicit PendingSettings(StoreCore &core);

    static QString fileName() { return QStringLiteral(".quiek-settings.pending"); }

    // Outside a transaction the change is applied at once.
    void write(const SettingsChange &change);
    // At the open, once what a kill left was put back.
    void applyLeftOver() { applyFile(); }
    // A file left by a failed apply is no longer needed once every settings
    // file it touches was written since (its values stayed set in the run).
    void dropObsolete();

private:
    QString path() const;
    SettingsChange written() const; // the file as the running transaction sees it
    void applyFile();
    void putAside(const QString &why);

    StoreCore &m_core;
    QMap<SettingsStore, quint64> m_failedAt; // the saves of each store when its apply failed
};
