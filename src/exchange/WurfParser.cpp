#include "WurfParser.h"

#include "AnimalKey.h"
#include "ExchangeFormat.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SexWords.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreIds.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "VariantImport.h"
#include "WURF_.h"
#include "WurfImportSave.h"
#include "WriteCheck.h"

namespace {

const QString WurfDateTag = QStringLiteral("<date>");
const QString WurfPartnerTag = QStringLiteral("<coparent>");
const QString WurfPartnerEnd = QStringLiteral("(ext)");
const QString WurfEnd = QStringLiteral("</w>");

} // namespace

WurfParser::WurfParser(const QString &text, const QString &animalId)
    : m_picture(ProgramSettings::instance().readString(SettingId::Ddmmccyy))
{
    const QString id = animalId.trimmed();
    if (id.isEmpty())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    const WriteCheck check(store);
    const bool mother = SexWords::isFemale(store.stock().getStammField(id, 4).trimmed());
    qsizetype at = 0;
    while (true) {
        const qsizetype date = text.indexOf(WurfDateTag, at);
        if (date < 0)
            break;
        const qsizetype partner = text.indexOf(WurfPartnerTag, date);
        const qsizetype partnerEnd = partner < 0 ? -1 : text.indexOf(WurfPartnerEnd, partner);
        if (partnerEnd < 0)
            break;
        const qsizetype youngStart = partnerEnd + WurfPartnerEnd.size();
        qsizetype end = text.indexOf(WurfEnd, youngStart);
        if (end < 0)
            end = text.size();
        const QString dateText = text.mid(date + WurfDateTag.size(), 10);
        const QString partnerKey =
            storePartner(text.mid(partner + WurfPartnerTag.size(), youngStart - partner - WurfPartnerTag.size()));
        at = end;
        if (partnerKey.isEmpty())
            continue;
        WURF_ litter;
        litter.dateText = VariantImport::engineDate(dateText);
        litter.mother = mother ? id : partnerKey;
        litter.father = mother ? partnerKey : id;
        const QString litterId = store.litters().addWurf(litter).trimmed();
        if (litterId.isEmpty())
            continue;
        ++m_litters;
        storeYoung(litterId, text.mid(youngStart, end - youngStart));
    }
    m_ok = check.ok() && transaction.commit();
    if (!m_ok)
        m_litters = 0;
}

// Name, kennel name, sex and birth date, "§§", the six colour parts, "§§(ext)".
QString WurfParser::storePartner(const QString &partnerText)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QStringList segments = partnerText.split(QStringLiteral("§§"));
    const QStringList base = segments.value(0).split(ExchangeFormat::PartJoin);
    FREMDTIER_ partner;
    partner.name = VariantImport::value(base.value(0),
                                        ObjectDataStore::columnWidth(store::TableId::Genealani, QStringLiteral("NAME")));
    partner.clan = store.foreign().findHerkunftIdByClan(VariantImport::value(base.value(1), 0));
    partner.sex = VariantImport::value(base.value(2),
                                       ObjectDataStore::columnWidth(store::TableId::Genealani, QStringLiteral("SEX")));
    partner.birthText = VariantImport::userDate(base.value(3), m_picture);
    partner.art = 2;
    const QString key = store.foreign().addFremdtier(partner).trimmed();
    if (key.isEmpty())
        return key;
    store.foreign().addFremdtierColor(key, VariantImport::colour(segments.value(1)));
    WurfImportSave::addEmptyExtra(store, key);
    return key;
}

// The text before the first "<child>" is no young; the others are numbered from 1.
void WurfParser::storeYoung(const QString &litterId, const QString &youngText)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    using T = store::TableId;
    QStringList pieces = youngText.split(QStringLiteral("<child>"));
    pieces.removeFirst();
    int number = 0;
    for (const QString &piece : std::as_const(pieces)) {
        if (piece.trimmed().isEmpty())
            continue;
        const QStringList parts = piece.split(ExchangeFormat::FieldEnd);
        JUNGTIER_ young;
        young.wid = litterId;
        young.tid = AnimalKey::young(litterId, QString::number(++number));
        young.name = VariantImport::value(parts.value(1), ObjectDataStore::columnWidth(T::Litanim, QStringLiteral("NAME")));
        young.sex = VariantImport::value(parts.value(2), ObjectDataStore::columnWidth(T::Litanim, QStringLiteral("SEX")));
        const QString buyer = VariantImport::value(parts.value(5), 0);
        young.abnehmer = buyer.isEmpty() ? QString() : store.addresses().getAbnehmerIdByName(buyer).trimmed();
        young.handOverText = VariantImport::engineDate(parts.value(6));
        young.deathText = VariantImport::engineDate(parts.value(7));
        young.cause = VariantImport::value(parts.value(8),
                                           ObjectDataStore::columnWidth(T::Litanim, QStringLiteral("URSACHE")));
        store.litters().addJungtier(young);
        store.litters().addJungtierColor(young.tid, VariantImport::colour(parts.value(3)));
        WurfImportSave::addEmptyExtra(store, young.tid);
    }
}
