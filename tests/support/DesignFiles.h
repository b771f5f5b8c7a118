#pragma once

#include "TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>

// The design stores' INI files as they lie on disk, read without QSettings.
namespace designfiles {

inline QString folder()
{
    return testenv::home() + QStringLiteral("/.config/Nagerwerk");
}

inline QStringList names()
{
    return QDir(folder()).entryList(QDir::Files, QDir::Name);
}

// The non-empty lines of "<application>.ini"; empty when there is no file.
inline QStringList lines(const QString &application)
{
    QFile file(folder() + QLatin1Char('/') + application + QStringLiteral(".ini"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The lines of the named keys ("NAME=value"), in the order of names.
inline QStringList keyLines(const QString &application, const QStringList &names)
{
    const QStringList all = lines(application);
    QStringList found;
    for (const QString &name : names) {
        for (const QString &line : all) {
            if (line.startsWith(name + QLatin1Char('=')))
                found.append(line);
        }
    }
    return found;
}

// The SHA-256 of "<application>.ini", or "no file".
inline QByteArray fingerprint(const QString &application)
{
    QFile file(folder() + QLatin1Char('/') + application + QStringLiteral(".ini"));
    if (!file.open(QIODevice::ReadOnly))
        return "no file";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

} // namespace designfiles
