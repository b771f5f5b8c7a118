#pragma once

#include "Result.h"
#include "SettingIds.h"
#include "SettingsKeys.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class QProcess;
class SettingsChange;
class SettingsFile;

// The numbered program settings (0 to 206, see SettingsKeys) in two stores: the
// system store (organisation "Quiekverein") and the per-user store ("Nagerwerk").
// The caller picks the store by the operation it uses. Created on first use and
// kept for the whole run; install the translator before the first instance() call,
// since the defaults of keys 88 and 89 are translated then.
//
// Key numbers outside the catalogue read as the empty text and are never written.
// Both stores are written through SettingsFile, whole or not at all; a failed
// write is told to the user there. A user store that cannot be read is told
// when it is made and kept beside (its keys read as their defaults); the
// start decides about a system store that cannot be read.
class ProgramSettings
{
public:
    static ProgramSettings &instance();

    ~ProgramSettings();
    ProgramSettings(const ProgramSettings &) = delete;
    ProgramSettings &operator=(const ProgramSettings &) = delete;

    // System store. Writes reach the file at once: the clean-exit flag is the
    // last thing written before the program ends.
    int readSystemInt(int key) const;
    QString readSystemString(int key) const;
    QString readOwnerString(int key) const;
    QDate readSystemDate(int key) const;
    void writeSystemString(int key, const QString &text);
    void writeSystemInt(int key, int value);
    QString installPath() const;

    // The system store's file and what its first read found: the start
    // checks it before it trusts the install path.
    const SettingsFile &systemFile() const;
    // The data folder a damaged system file still names on a sound line;
    // empty when it names none.
    QString installPathOfDamagedFile() const;
    // Keeps the damaged system file beside it and goes on with new settings
    // that hold only what it said on sound lines of the data folder (none: the
    // standard folder) and of the last run's clean end (none: as at a first
    // start), written at once. Gives where the file was kept.
    Result<QString> putAsideSystemFile();

    // User store. Writes reach the file at sync(), or on the event loop's
    // next turn.
    int readInt(int key) const;
    QString readString(int key) const;
    QString readColorString(int key) const;
    QColor readColor(int key) const;
    QList<int> readIntList(int key, int minimumCount) const;
    void writeIntList(int key, const QList<int> &values);
    void writeString(int key, const QString &text);
    void writeInt(int key, int value);
    void sync();

    // Sets the change's keys and writes the stores it touches at once; a
    // failure is told (note added) and the values stay set for this run.
    Result<void> apply(const SettingsChange &change, const QString &note = {});
    // Successful writes of a store's file so far.
    quint64 saveCount(SettingsStore store) const;

    // The same, by name.
    int readSystemInt(SettingId key) const { return readSystemInt(int(key)); }
    QString readSystemString(SettingId key) const { return readSystemString(int(key)); }
    QString readOwnerString(SettingId key) const { return readOwnerString(int(key)); }
    QDate readSystemDate(SettingId key) const { return readSystemDate(int(key)); }
    void writeSystemString(SettingId key, const QString &text) { writeSystemString(int(key), text); }
    void writeSystemInt(SettingId key, int value) { writeSystemInt(int(key), value); }
    int readInt(SettingId key) const { return readInt(int(key)); }
    QString readString(SettingId key) const { return readString(int(key)); }
    QString readColorString(SettingId key) const { return readColorString(int(key)); }
    QColor readColor(SettingId key) const { return readColor(int(key)); }
    QList<int> readIntList(SettingId key, int minimumCount) const { return readIntList(int(key), minimumCount); }
    void writeIntList(SettingId key, const QList<int> &values) { writeIntList(int(key), values); }
    void writeString(SettingId key, const QString &text) { writeString(int(key), text); }
    void writeInt(SettingId key, int value) { writeInt(int(key), value); }

    // Date formats derived from key 91 (engine picture notation, "dd.MM.CCYY").
    QByteArray dateFormatLatin1() const;
    QByteArray qtDateFormatLatin1() const;   // first "CCYY" as "yyyy"
    QString pedigreeDateFormat() const;      // key 92 in Qt notation
    QList<int> dateFieldPositions() const;   // of "dd", "MM", "CCYY"; -1 when missing

    // The running pedigree companion program, held for the start-up code; empty
    // until it starts one, and empty again once that process object is gone.
    QProcess *pedigreeCompanion() const;
    void setPedigreeCompanion(QProcess *process);

private:
    ProgramSettings();

    QString read(const SettingsFile &store, int key) const;
    void write(SettingsFile &store, int key, const QVariant &value);
    SettingsFile &file(SettingsStore store) const;

    std::unique_ptr<SettingsFile> m_system;
    std::unique_ptr<SettingsFile> m_user;
    QList<QString> m_defaults;
    QPointer<QProcess> m_pedigreeCompanion;
};

// The date written in ProgramSettings::pedigreeDateFormat with German month
// names; the empty text for an invalid date.
QString formatPedigreeDate(const QDate &date);

// "a"-"f" and "A"-"F" give 10-15, "0"-"9" their value, every other character 0.
int hexDigitValue(QChar digit);
