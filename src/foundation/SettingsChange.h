#pragma once

#include "Result.h"
#include "SettingIds.h"
#include "SettingsKeys.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Numbered settings changed as one, each in the store its key belongs to:
// what a save of the tables carries into the settings once the tables kept it
// (ObjectDataStore::writeSettings, ProgramSettings::apply).
class SettingsChange
{
public:
    struct Entry
    {
        SettingsStore store;
        QString name; // the key's stored name
        QString value;
        bool operator==(const Entry &) const = default;
    };

    // A key outside the catalogue is left out.
    SettingsChange &set(SettingId key, const QString &value);
    // A later value of a key replaces the earlier one.
    void merge(const SettingsChange &later);

    const QList<Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool touches(SettingsStore store) const;
    bool operator==(const SettingsChange &) const = default;

    // As the text of a small INI file, one section for each store, closed by
    // a comment line that holds the size and the hash of the text before it:
    // a text cut anywhere, or changed, is known by it.
    QByteArray toText() const;
    // Refused (Error::corrupt) unless the text is whole as toText() wrote it.
    static Result<SettingsChange> fromText(QByteArrayView text);

private:
    void put(Entry entry);

    QList<Entry> m_entries;
};
