/*
 * Collects setting values per store, one entry for each pair of store and stored name, and turns
 * them into and from a checked INI text. Entries keep the order in which their key was first set;
 * a later value for the same key replaces the value in place. The text prefixes each name with its
 * store's section and ends with a mark line whose size and SHA-1 hash cover everything before it,
 * so fromText can refuse a text that was cut or altered.
 */
#include "SettingsChange.h"

#include "IniText.h"

#include <QCryptographicHash>

#include <algorithm>
#include <utility>

namespace {

const QString SystemSection = QStringLiteral("System/");
const QString UserSection = QStringLiteral("User/");

// ";end <size> <hash>": the text before it, its size and its hash.
QByteArray endMark(QByteArrayView text)
{
    // A 120-byte text gives ";end 120 " followed by 40 hex digits and a newline.
    return ";end " + QByteArray::number(text.size()) + ' '
           + QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex() + '\n';
}

} // namespace

SettingsChange &SettingsChange::set(SettingId key, const QString &value)
{
    if (const SettingsKey *entry = SettingsKeys::find(int(key)))
        put({entry->store, QString::fromUtf8(entry->name), value});
    return *this;
}

void SettingsChange::put(Entry entry)
{
    // A key seen before keeps its place in the list; only its value changes.
    for (Entry &kept : m_entries) {
        if (kept.store == entry.store && kept.name == entry.name) {
            kept.value = std::move(entry.value);
            return;
        }
    }
    m_entries.append(std::move(entry));
}

void SettingsChange::merge(const SettingsChange &later)
{
    for (const Entry &entry : later.m_entries)
        put(entry);
}

bool SettingsChange::touches(SettingsStore store) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [store](const Entry &e) { return e.store == store; });
}

QByteArray SettingsChange::toText() const
{
    QList<IniText::Entry> lines;
    for (const Entry &entry : m_entries) {
        const QString &section = entry.store == SettingsStore::System ? SystemSection : UserSection;
        lines.append({section + entry.name, IniText::raw(entry.value)});
    }
    const QByteArray text = IniText::compose(lines);
    return text + endMark(text);
}

Result<SettingsChange> SettingsChange::fromText(QByteArrayView text)
{
    // The mark is the last line: the search for the last newline leaves out the final byte, which
    // is the mark's own newline. An empty text is refused at once; a text with no earlier newline
    // is treated as a mark with nothing before it.
    const qsizetype markStart = text.isEmpty() ? -1 : text.first(text.size() - 1).lastIndexOf('\n') + 1;
    if (markStart < 0 || text.sliced(markStart) != endMark(text.first(markStart)))
        return Error::corrupt(QStringLiteral("Die Datei ist nicht vollständig oder beschädigt"));
    SettingsChange change;
    for (const IniText::Entry &line : IniText::parse(text.first(markStart))) {
        for (const auto &[section, store] : {std::pair{SystemSection, SettingsStore::System},
                                             std::pair{UserSection, SettingsStore::User}}) {
            // Keys outside both sections, and a bare section prefix with no name after it, are
            // dropped.
            if (line.key.startsWith(section) && line.key.size() > section.size())
                change.put({store, line.key.mid(section.size()), IniText::value(line.raw).toString()});
        }
    }
    return change;
}
