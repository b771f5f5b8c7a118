/*
 * Reads and writes the design settings by catalogue index through a SettingsFile for the
 * application. The constructor lays the catalogue out by index, and key() is the gate each getter
 * and setter passes, so an index without a name reads empty and writes nothing. Getters convert
 * the stored variant or its text; setters store the value and ask for a save soon, while sync()
 * saves at once.
 */
#include "DesignStore.h"

#include "DesignFont.h"
#include "NumberList.h"
#include "ProgramSettings.h"

namespace {
// The first character, normally "#", is skipped whatever it is.
QColor parseColor(const QString &text)
{
    int digits[6];
    for (int i = 0; i < 6; ++i)
        digits[i] = i + 1 < text.size() ? hexDigitValue(text.at(i + 1)) : 0;
    return QColor(16 * digits[0] + digits[1], 16 * digits[2] + digits[3], 16 * digits[4] + digits[5]);
}
} // namespace

DesignStore::DesignStore(const QString &application, QList<DesignKey> keys)
    : m_store(SettingsFile::userPath(QStringLiteral("Nagerwerk"), application))
{
    for (DesignKey &k : keys) {
        Q_ASSERT(k.index >= 0 && k.name);
        if (k.index >= m_keys.size())
            m_keys.resize(k.index + 1, DesignKey{-1, nullptr, {}});
        // Each index may be declared only once.
        Q_ASSERT(!m_keys.at(k.index).name);
        m_keys[k.index] = std::move(k);
    }
    m_store.putAsideWhenUnread();
}

const DesignKey *DesignStore::key(int index) const
{
    if (index < 0 || index >= m_keys.size() || !m_keys.at(index).name)
        return nullptr;
    return &m_keys.at(index);
}

QVariant DesignStore::value(int index) const
{
    const DesignKey *k = key(index);
    // The catalogue default applies only while the key has never been written.
    return k ? m_store.value(QLatin1String(k->name), k->defaultValue) : QVariant();
}

int DesignStore::intValue(int index) const
{
    return value(index).toInt();
}

QString DesignStore::stringValue(int index) const
{
    return value(index).toString();
}

QColor DesignStore::color(int index) const
{
    return parseColor(stringValue(index));
}

QFont DesignStore::font(int index) const
{
    return DesignFont::parse(stringValue(index)).toQFont();
}

void DesignStore::setString(int index, const QString &text)
{
    if (const DesignKey *k = key(index)) {
        m_store.setValue(QLatin1String(k->name), text);
        m_store.saveSoon();
    }
}

void DesignStore::setInt(int index, int value)
{
    if (const DesignKey *k = key(index)) {
        m_store.setValue(QLatin1String(k->name), value);
        m_store.saveSoon();
    }
}

void DesignStore::setFont(int index, const QFont &font)
{
    // Stored in the design text form, weight on the old scale.
    setString(index, DesignFont::fromQFont(font).toText());
}

void DesignStore::sync()
{
    m_store.save();
}

QList<int> DesignStore::dollarList(int index, int minimumCount) const
{
    return NumberList::parse(stringValue(index), QLatin1Char('$'), minimumCount);
}

void DesignStore::setDollarList(int index, const QList<int> &numbers)
{
    setString(index, NumberList::join(numbers, QLatin1Char('$')));
}
