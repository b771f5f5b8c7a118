#pragma once

#include "IniText.h"
#include "Result.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// One INI settings file of the program, read whole when made and written
// whole: every settings file of the program is written here and nowhere else.
//
// Rules kept here:
// - A save writes the whole text to a temporary file in the file's folder,
//   syncs it, renames it over the file and syncs the folder: a kill or a power
//   cut leaves the old file or the new one, never an empty or a partial one.
// - A failed save is told once (setFailureHook) and keeps the changes, so that
//   the next save writes them again.
// - A file that is there but cannot be read, or that holds no settings text
//   (Found::Damaged: a damaged file, or no settings file at all), is never
//   written over; a save refuses it, told once for as long as it stays so,
//   until it is put aside (putAside), kept byte for byte beside it.
// - A file that is a symbolic link is written through it: the new text
//   replaces the target's, in the target's folder; a damaged target is put
//   aside there, and the link stays.
// - A temporary file a killed save of an earlier run left beside the file is
//   removed when the file is first read.
// - What another program changed in the file since it was read stays: a save
//   reads the changed file again and writes only this object's changes over it.
// - The text is QSettings' IniFormat (IniText): what either writes reads the
//   same through both, and what was read is written back as it stood.
class SettingsFile
{
public:
    // What the file held when it was read.
    enum class Found { Nothing, Settings, Empty, Unreadable, Damaged };

    explicit SettingsFile(const QString &path);
    ~SettingsFile(); // saves what is unsaved; a failure then goes to the log only
    SettingsFile(const SettingsFile &) = delete;
    SettingsFile &operator=(const SettingsFile &) = delete;

    // Where QSettings keeps an application's INI file in the user scope:
    // <config folder>/<organisation>/<application>.ini.
    static QString userPath(const QString &organisation, const QString &application);

    const QString &path() const { return m_path; }
    Found found() const { return m_found; }
    QString readFailure() const { return m_readFailure; } // why it could not be read, or where it is damaged
    // In a damaged file, the value of the key on a line that is settings text
    // on its own; a null value when no such line names the key.
    QVariant valueOnSoundLine(const QString &key) const;

    // Keeps a file that could not be read or holds no settings text beside it
    // (name.damaged, name.damaged2 …; a linked file beside its target, the
    // link left in place): this object then holds what it would for a missing
    // file, so that its saves write a sound one. Gives where the file was kept.
    Result<QString> putAside();
    // Where putAside() would keep the file now.
    QString asidePath() const;
    // For a file whose keys read as their defaults while it is unread (the
    // user's settings, the designs, the cell styles): right after the first
    // read, a file that could not be read or holds no settings text is told,
    // naming it and saying that the defaults are in use, and put aside.
    void putAsideWhenUnread();

    // Keys as QSettings takes them: "/Group//Key/" is "Group/Key".
    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    // Reads the file again when another program changed it since; the
    // changes not saved yet stay over it.
    void refresh();
    bool contains(const QString &key) const;
    QStringList keys() const { return m_order; }
    void setValue(const QString &key, const QVariant &value);
    bool hasUnsavedChanges() const { return !m_changed.isEmpty(); }
    quint64 saveCount() const { return m_saves; } // successful saves of this object

    // Writes the file now when anything changed; a failure is told, with note
    // added to the message.
    Result<void> save(const QString &note = {});
    // Saves on the event loop's next turn, so that the changes of one turn are
    // written once (what QSettings did after every change).
    void saveSoon();

    // How the user is told of a failed save; without a hook, the log.
    using FailureHook = std::function<void(const QString &title, const QString &text)>;
    static void setFailureHook(FailureHook hook);
    // Tells a failure of the settings as a failed save is told: titled "Einstellungen".
    static void tellFailure(const QString &text);
    // Test seams, as the table engine's: a hook told of every step that changes
    // a file before it is taken ("write" and "sync" of the temporary file,
    // "rename" and "folder" of the file itself), so that a test process can be
    // killed at any of them; the n-th step from now fails once (0: never), or
    // it and every one after it.
    static void setStepHook(std::function<void(const char *step, const QString &path)> hook);
    static void failStepAfter(int steps);
    static void failEveryStepFrom(int steps);

private:
    struct Item
    {
        QByteArray raw;
        QVariant value;
        qsizetype position = -1; // in the file as read; -1 for a key it did not hold
    };
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const Identity &) const = default;
    };

    struct Contents
    {
        Found found = Found::Nothing;
        QString failure;
        Identity identity;
        QStringList order;
        QHash<QString, Item> items;
        QHash<QString, QByteArray> soundLines; // of a damaged file: key and raw value
    };

    static Contents load(const QString &path);
    static bool readable(Found found) { return found != Found::Unreadable && found != Found::Damaged; }
    void read();
    void removeStaleTemporaries() const;
    QString target() const;
    static QString temporaryPath(const QString &file, qint64 pid);
    Result<void> write();
    Result<void> mergeChangedFile();
    QList<IniText::Entry> entriesInQSettingsOrder() const;
    Result<QString> writeTemporary(const QString &file, const QByteArray &text) const;
    void tell(const Error &error, const QString &note) const;
    static Identity identityOf(const QString &path);

    QString m_path;
    Found m_found = Found::Nothing;
    QString m_readFailure;
    Identity m_identity; // of the file as last read or written
    QStringList m_order;
    QHash<QString, Item> m_items;
    QHash<QString, QByteArray> m_soundLines;
    QSet<QString> m_changed; // set since the last save
    quint64 m_saves = 0;
    bool m_saveQueued = false;
    bool m_refused = false; // the last save was refused: the file cannot be read
    QObject m_later; // ends a queued save with this object
};
