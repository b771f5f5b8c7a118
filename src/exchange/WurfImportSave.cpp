#include "WurfImportSave.h"

#include "AnimalKey.h"
#include "BulkWrite.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DateArithmetic.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "StoreIds.h"
#include "SexWords.h"
#include "WURF_.h"
#include "WriteCheck.h"

#include <QCoreApplication>

namespace {

COLOR_ wurfColourOf(const std::array<QString, 6> &parts)
{
    COLOR_ colour;
    colour.farbe = parts[0];
    colour.fcode = parts[1];
    colour.rasse = parts[2];
    colour.rcode = parts[3];
    colour.zeichnung = parts[4];
    colour.zcode = parts[5];
    return colour;
}

} // namespace

bool WurfImportSave::run(const LitterBlockImport &litter, const QString &animalId, bool female, Progress &progress)
{
    const WriteCheck check(m_store);
    BulkWrite bulk(m_store);
    if (progress.partner.isEmpty())
        progress.partner = addPartner(litter.partner, progress.origin);
    if (progress.partner.isEmpty() || !check.ok())
        return false;
    if (progress.litterId.isEmpty()) {
        WURF_ wurf;
        wurf.dateText = userDateText(litter.date);
        wurf.mother = female ? animalId : progress.partner;
        wurf.father = female ? progress.partner : animalId;
        wurf.species = QString();
        const QStringList before = m_store.getWurfIdsOfStamm(animalId);
        progress.litterId = m_store.addWurf(wurf).trimmed();
        if (progress.litterId.isEmpty())
            progress.litterId = litterLeftBehind(animalId, before);
        if (progress.litterId.isEmpty() || !check.ok())
            return false;
    }
    return addYoung(litter, progress) && bulk.finish() && check.ok();
}

void WurfImportSave::addEmptyExtra(ObjectDataStore &store, const QString &key)
{
    STAMMEXTRA_ extra;
    extra.id = key;
    extra.skin = QString();
    store.modStammExtra(extra);
}

QString WurfImportSave::sexWordOf(const QString &text)
{
    return SexWords::isFemale(text) ? QCoreApplication::translate("WurfImportWidget", "weiblich")
                                    : QCoreApplication::translate("WurfImportWidget", "männlich");
}

// An append reported failed may have left its row: it is this record, which
// a later run completes rather than appending it again. A foreign-bred
// animal's key numbers grow, so the newest of the name is the one left.
QString WurfImportSave::partnerLeftBehind(const QString &name, int countBefore)
{
    if (m_store.countRecords(store::TableId::Genealani) <= countBefore)
        return QString();
    const QString any = m_store.getFremdtierIdByName(name).trimmed();
    if (any.isEmpty())
        return any;
    QString newest = any;
    for (const QString &key : m_store.getFremdtierIdsSameName(any)) {
        if (key.trimmed().mid(1).toLongLong() > newest.mid(1).toLongLong())
            newest = key.trimmed();
    }
    return newest;
}

QString WurfImportSave::litterLeftBehind(const QString &animalId, const QStringList &before)
{
    for (const QString &id : m_store.getWurfIdsOfStamm(animalId)) {
        if (!before.contains(id))
            return id.trimmed();
    }
    return QString();
}

QString WurfImportSave::addPartner(const LitterPartnerImport &partner, const QString &origin)
{
    const WriteCheck check(m_store);
    FREMDTIER_ animal;
    animal.name = partner.name;
    animal.color = QString();
    animal.clan = origin;
    animal.clanName = partner.clan;
    animal.sex = sexWordOf(partner.sex);
    animal.birthText = userDateText(partner.birth);
    const int before = m_store.countRecords(store::TableId::Genealani);
    QString key = m_store.addFremdtier(animal).trimmed();
    if (key.isEmpty())
        key = partnerLeftBehind(animal.name, before);
    if (key.isEmpty() || !check.ok())
        return key;
    COLOR_ colour = wurfColourOf(partner.colour);
    colour.id = key;
    m_store.addFremdtierColor(key, colour);
    FREMDTIERDATEN_ dates;
    dates.id = key;
    m_store.addFremdtierDaten(dates);
    addEmptyExtra(m_store, key);
    return key;
}

bool WurfImportSave::addYoung(const LitterBlockImport &litter, Progress &progress)
{
    for (; progress.youngWritten < litter.young.size(); ++progress.youngWritten) {
        const WriteCheck check(m_store);
        const LitterYoungImport &read = litter.young[progress.youngWritten];
        JUNGTIER_ young;
        young.wid = progress.litterId;
        young.tid = AnimalKey::young(progress.litterId, QString::number(progress.youngWritten + 1));
        young.name = read.name;
        young.sex = read.sex;
        young.colorAdd = read.code;
        young.abnehmer = QString();
        young.handOverText = userDateText(read.handOver);
        young.deathText = userDateText(read.death);
        young.cause = read.cause;
        // A write reported failed may have left the row: it is not appended twice.
        if (m_store.getJungtier(young.tid).wid.isNull())
            m_store.addJungtier(young);
        if (m_store.getJungtierColorPlain(young.tid).id.isNull())
            m_store.addJungtierColor(young.tid, wurfColourOf(read.colour));
        addEmptyExtra(m_store, young.tid);
        if (!check.ok())
            return false;
    }
    return true;
}
