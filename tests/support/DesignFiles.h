#pragma once

#include "TestEnvironment.h"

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

} // namespace designfiles
