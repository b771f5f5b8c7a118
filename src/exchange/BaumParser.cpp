/*
 * Reads pending pedigree rows from a text. It starts after "<baum>", or at the start when that tag
 * is missing, and walks the segments that end in "</bp>". Each segment is split at the field end
 * marker, and a row is kept only when its path is valid and not seen before. The name and code are
 * limited to the store's column widths, dates are converted with the user's date picture, and the
 * sex comes from the path.
 */
#include "BaumParser.h"

#include "ExchangeFormat.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreIds.h"
#include "VariantImport.h"

#include <QSet>

#include <algorithm>

namespace {

// Only "v" and "m" letters, one per generation, as far back as a file reaches.
bool isBaumPath(const QString &path)
{
    // An empty path, one longer than the format's generation count, or one with any letter other
    // than "v" or "m" is refused.
    if (path.isEmpty() || path.size() > ExchangeFormat::MaxPedigreeGenerations)
        return false;
    return std::all_of(path.cbegin(), path.cend(),
                       [](QChar c) { return c == QLatin1Char('v') || c == QLatin1Char('m'); });
}

} // namespace

BaumParser::BaumParser(const QString &text)
{
    const QString picture = ProgramSettings::instance().readString(SettingId::Ddmmccyy);
    const int nameWidth = ObjectDataStore::columnWidth(store::TableId::Genealani, QStringLiteral("NAME"));
    const int codeWidth = ObjectDataStore::columnWidth(store::TableId::Genealani, QStringLiteral("COLOR"));
    QSet<QString> paths;
    const qsizetype open = text.indexOf(QLatin1String("<baum>"));
    // 6 is the length of "<baum>".
    qsizetype at = open < 0 ? 0 : open + 6;
    // MaxRows limits the segments examined, skipped ones included, so a text with many rejected
    // segments can stop before its later valid rows.
    for (int row = 0; row < MaxRows; ++row) {
        const qsizetype end = text.indexOf(QLatin1String("</bp>"), at);
        if (end < 0)
            break;
        const QStringList parts = QStringView(text).mid(at, end - at).toString().split(ExchangeFormat::FieldEnd);
        // 5 is the length of "</bp>"; the position moves on before the checks, so a skipped
        // segment does not stop the scan.
        at = end + 5;
        // parts[0] is whatever comes before the first field end. value() gives an empty string for
        // a missing part, so a short segment simply fails the checks below.
        const QString path = parts.value(1).trimmed();
        if (parts.size() < 3 || !isBaumPath(path) || paths.contains(path))
            continue;
        Row read;
        read.path = path;
        read.name = VariantImport::value(parts.value(2), nameWidth);
        // A segment with fewer than nine parts keeps only path, name and sex. The kennel is read
        // with width 0.
        if (parts.size() >= 9) {
            read.kennel = VariantImport::value(parts.value(3), 0);
            read.birth = VariantImport::userDate(parts.value(4), picture);
            read.death = VariantImport::userDate(parts.value(5), picture);
            read.handOver = VariantImport::userDate(parts.value(6), picture);
            read.colour = parts.value(7);
            read.code = VariantImport::value(parts.value(8), codeWidth);
        }
        read.sex = VariantImport::sexOfPath(path);
        // Recording the path here makes the check above skip every later row with the same path,
        // so the first one wins.
        paths.insert(path);
        m_rows.append(read);
    }
}
