#pragma once

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <functional>

class StoreCore;
namespace exportfile {
struct Section;
} // namespace exportfile

// The one-way export of the whole database into one compressed file for the
// successor program: a Windows-1252 text of tagged sections, one line per
// record, packed as qCompress packs it. The tables are read through the core
// and the schema, whatever group owns their record operations.
class DatabaseExport
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    static const QString Suffix; // ".quibu_dbb"

    explicit DatabaseExport(StoreCore &core);

    // Asks for the file and writes it; false when the user cancelled or the
    // export failed, which the user has then been told.
    bool write();
    // Writes the file at the path as it stands. The file is replaced only when
    // the whole export succeeded; the text of a failure is for the user.
    Result<void> writeTo(const QString &path);
    // The section's header and lines as the file holds them, uncompressed.
    Result<QByteArray> section(const exportfile::Section &section);

    static QString withSuffix(const QString &fileName);
    // The text with its white space reduced and one leading prefix letter removed.
    static QString stripPrefix(const QString &text, QChar prefix);

private:
    // Hands the section's header and then its lines to sink, a block at a time.
    Result<void> writeSection(const exportfile::Section &section,
                              const std::function<void(QByteArrayView)> &sink);

    StoreCore &m_core;
};
