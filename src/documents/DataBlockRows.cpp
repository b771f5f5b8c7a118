/*
 * Turns a certificate's data rows into caption and value pairs by the design's switches. Each row
 * index reads its own switch. Breed and colour are split out of one stored value. shades pairs the
 * first row's colour with light grey.
 */
#include "DataBlockRows.h"

#include "CertificateData.h"
#include "NachweisLabels.h"

#include <QCoreApplication>
#include <QStringList>

namespace DataBlockRows {

namespace {
struct Texts
{
    // Gives the anonymous struct tr() in the DataBlockRows context, so the gene-code caption is
    // translated along with the namespace's other strings.
    Q_DECLARE_TR_FUNCTIONS(DataBlockRows)
};
} // namespace

QList<std::pair<QString, QString>> build(const CertificateData &data, const QList<int> &switches)
{
    const NachweisLabels &labels = NachweisLabels::instance();
    QList<std::pair<QString, QString>> rows;
    for (int k = 0; k < CertificateData::RowCount; ++k) {
        // A switch list shorter than the rows reads as 0 for the missing entries, which hides
        // those rows.
        const int shown = switches.value(k);
        if (k == CertificateData::BreedColour) {
            // Without gene codes there is no third part: the gene-code line stays empty.
            const QStringList parts = data.row(k).split(QStringLiteral("$$"), Qt::SkipEmptyParts);
            if (shown == 1) {
                rows.append({labels.labelText(10), parts.value(0)});
                rows.append({labels.labelText(11), parts.value(1)});
            } else if (shown == 2 || shown == 3) {
                // chopped drops the first caption's last character before the slash joins the
                // second caption, so captions "A:" and "B:" give "A/B:". The values are joined by
                // a comma.
                rows.append({labels.labelText(10).chopped(1) + QLatin1Char('/') + labels.labelText(11),
                             parts.value(0) + QStringLiteral(", ") + parts.value(1)});
                if (shown == 3)
                    rows.append({Texts::tr(" Gencode:"), parts.value(2)});
            }
            continue;
        }
        const bool youngOnly = k == CertificateData::SeparationWeight || k == CertificateData::LitterSize;
        if (shown == 0 || (youngOnly && !data.isYoung()))
            continue;
        // The remark row takes its caption from RemarkLabel; every other row's caption index
        // equals its row index.
        rows.append({labels.labelText(k == CertificateData::Remark ? NachweisLabels::RemarkLabel : k), data.row(k)});
    }
    return rows;
}

Alternating<QColor> shades(const QColor &first) { return {first, QColor(240, 240, 240)}; }

} // namespace DataBlockRows
