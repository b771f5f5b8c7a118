#pragma once

#include "DesignFiles.h"

#include <QCryptographicHash>
#include <QMap>

namespace designfiles {

// Every design INI file by name with the SHA-256 of its bytes, to show that a
// dialog left the files byte for byte as they were.
inline QMap<QString, QByteArray> hashes()
{
    QMap<QString, QByteArray> result;
    for (const QString &name : names()) {
        QFile file(folder() + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            result.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    return result;
}

} // namespace designfiles
