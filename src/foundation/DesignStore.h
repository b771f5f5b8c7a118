#pragma once

#include "SettingsFile.h"
#include "SingletonRegistry.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

// One entry of a design key catalogue: the index callers use, the name in the
// INI file and the value read while the key has never been written.
struct DesignKey
{
    int index;
    const char *name;
    QVariant defaultValue;
};

// The INI store behind the design settings of the printed pages. Only written
// keys reach the file; every other key reads as its catalogue default. An
// index the catalogue does not name (outside it, or a gap in it) reads as
// empty and is never written. Writes reach the file at sync(), or on the
// event loop's next turn (SettingsFile).
class DesignStore
{
public:
    DesignStore(const DesignStore &) = delete;
    DesignStore &operator=(const DesignStore &) = delete;

    int intValue(int index) const;       // text that is no decimal integer gives 0
    QString stringValue(int index) const;
    QColor color(int index) const;       // "#rrggbb"; missing or bad digits count as 0
    void setString(int index, const QString &text);
    void setInt(int index, int value);

protected:
    DesignStore(const QString &application, QList<DesignKey> keys);
    ~DesignStore() = default;

    QVariant value(int index) const;
    QFont font(int index) const;
    void setFont(int index, const QFont &font);
    void sync();
    // The numbers joined by "$", empty parts dropped, padded with 0 to minimumCount.
    QList<int> dollarList(int index, int minimumCount) const;
    void setDollarList(int index, const QList<int> &numbers);

private:
    const DesignKey *key(int index) const;

    QList<DesignKey> m_keys; // by index; a gap has no name
    SettingsFile m_store;
};
