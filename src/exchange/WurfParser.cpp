/*
 * Cuts a pending litter text into litter blocks in the constructor and reads each block's date,
 * partner and young as strings. The constructor finds each block by its tags in order, then hands
 * the partner span to readPartner and the young span to readYoung; both cut values to the widths
 * of the partner and litter-young tables.
 */
#include "WurfParser.h"

#include "ExchangeFormat.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreIds.h"
#include "VariantImport.h"

namespace {

const QString WurfDateTag = QStringLiteral("<date>");
const QString WurfPartnerTag = QStringLiteral("<coparent>");
const QString WurfPartnerEnd = QStringLiteral("(ext)");
const QString WurfEnd = QStringLiteral("</w>");

} // namespace

WurfParser::WurfParser(const QString &text) : m_picture(ProgramSettings::instance().readString(SettingId::Ddmmccyy))
{
    qsizetype at = 0;
    while (true) {
        // Each search starts where the previous block ended, at its "</w>".
        const qsizetype date = text.indexOf(WurfDateTag, at);
        if (date < 0)
            break;
        const qsizetype partner = text.indexOf(WurfPartnerTag, date);
        // A missing partner tag, or a missing "(ext)" after it, ends the reading even if later
        // blocks are complete.
        const qsizetype partnerEnd = partner < 0 ? -1 : text.indexOf(WurfPartnerEnd, partner);
        if (partnerEnd < 0)
            break;
        const qsizetype youngStart = partnerEnd + WurfPartnerEnd.size();
        qsizetype end = text.indexOf(WurfEnd, youngStart);
        // A last block without "</w>" runs to the end of the text.
        if (end < 0)
            end = text.size();
        Litter litter;
        // The ten characters after the date tag are read as an engine date.
        litter.date = VariantImport::engineDate(text.mid(date + WurfDateTag.size(), 10));
        litter.partner =
            readPartner(text.mid(partner + WurfPartnerTag.size(), youngStart - partner - WurfPartnerTag.size()));
        litter.young = readYoung(text.mid(youngStart, end - youngStart));
        m_litters.append(litter);
        at = end;
    }
}

// Name, kennel name, sex and birth date, "§§", the six colour parts, "§§(ext)".
WurfParser::Partner WurfParser::readPartner(const QString &partnerText) const
{
    // Example: "N$$K$$w$$B§§c1$$…$$c6§§(ext)" splits into the base parts N, K, w and B, then the
    // colour text, then "(ext)".
    const QStringList segments = partnerText.split(QStringLiteral("§§"));
    const QStringList base = segments.value(0).split(ExchangeFormat::PartJoin);
    const auto width = [](const char *field) {
        return ObjectDataStore::columnWidth(store::TableId::Genealani, QString::fromLatin1(field));
    };
    Partner partner;
    partner.name = VariantImport::value(base.value(0), width("NAME"));
    partner.kennel = VariantImport::value(base.value(1), 0);
    partner.sex = VariantImport::value(base.value(2), width("SEX"));
    partner.birth = VariantImport::userDate(base.value(3), m_picture);
    partner.colour = segments.value(1);
    return partner;
}

QList<WurfParser::Young> WurfParser::readYoung(const QString &youngText) const
{
    const auto width = [](const char *field) {
        return ObjectDataStore::columnWidth(store::TableId::Litanim, QString::fromLatin1(field));
    };
    QStringList pieces = youngText.split(QStringLiteral("<child>"));
    // Text before the first "<child>" is dropped; with no "<child>" at all the list ends up empty.
    pieces.removeFirst();
    QList<Young> young;
    for (const QString &piece : std::as_const(pieces)) {
        if (piece.trimmed().isEmpty())
            continue;
        // Fields are read by position after splitting on "<#>". Parts 0 and 4 are not read, and a
        // missing part gives an empty value.
        const QStringList parts = piece.split(ExchangeFormat::FieldEnd);
        Young read;
        read.name = VariantImport::value(parts.value(1), width("NAME"));
        read.sex = VariantImport::value(parts.value(2), width("SEX"));
        read.colour = parts.value(3);
        read.buyer = VariantImport::value(parts.value(5), 0);
        read.handOver = VariantImport::engineDate(parts.value(6));
        read.death = VariantImport::engineDate(parts.value(7));
        read.cause = VariantImport::value(parts.value(8), width("URSACHE"));
        young.append(read);
    }
    return young;
}
