#include "BaseImportSave.h"

#include "BulkWrite.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "OriginDesignation.h"
#include "StoreIds.h"
#include "WriteCheck.h"

#include <QCoreApplication>

namespace {

// The text before the first blank and the text after it; both empty without a blank.
std::pair<QString, QString> splitAtFirstBlank(const QString &text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (text.isEmpty() || blank < 0)
        return {};
    return {text.left(blank), text.mid(blank + 1)};
}

} // namespace

HERKUNFT_ BaseImportSave::originOf(const IMPORTZUECHTER_ &breeder, const QString &unknownName)
{
    HERKUNFT_ origin;
    origin.bez = breeder.designation;
    if (origin.bez.isEmpty())
        origin.bez = breeder.name.trimmed().isEmpty() ? breeder.clan : breeder.name;
    if (origin.bez.isEmpty())
        origin.bez = unknownName;
    origin.anrede = breeder.salutation;
    origin.clan = breeder.clan;
    origin.strasse = breeder.street;
    std::tie(origin.vorname, origin.nachname) = splitAtFirstBlank(breeder.name);
    std::tie(origin.plz, origin.ort) = splitAtFirstBlank(breeder.place);
    return origin;
}

QString BaseImportSave::addOrigin(const IMPORTZUECHTER_ &breeder, Failure &failure)
{
    HERKUNFT_ origin = originOf(breeder, QCoreApplication::translate("BaseImportWidget", "unbek."));
    const int width = ObjectDataStore::columnWidth(store::TableId::Origin, QStringLiteral("BEZ"));
    origin.bez = OriginDesignation::findFree(origin.bez, width, [this](const QString &bez) {
        return !m_store.getHerkunftIdByName(bez).trimmed().isEmpty();
    });
    if (origin.bez.isNull()) {
        failure = Failure::NoFreeDesignation;
        return QString();
    }
    const WriteCheck check(m_store);
    const QString id = m_store.addHerkunft(origin, false).trimmed();
    if (id.isEmpty() || !check.ok())
        failure = Failure::Origin;
    return id;
}

BaseImportSave::Outcome BaseImportSave::run(const Request &request)
{
    Outcome outcome;
    BulkWrite bulk(m_store);
    outcome.originId = request.origin;
    if (request.newOrigin) {
        outcome.originId = addOrigin(request.breeder, outcome.failure);
        if (outcome.failure != Failure::None)
            return outcome;
    }
    STAMMTIER_ animal = request.animal;
    animal.herkunft = outcome.originId;
    animal.species = m_store.getDefaultSpecies();
    animal.status = QStringLiteral("0");
    const WriteCheck check(m_store);
    outcome.animalId = m_store.addStammtier(animal, request.colour, false).trimmed();
    if (outcome.animalId.isEmpty() || !check.ok()) {
        // A row the failed append left behind bears the name no stock animal
        // bore before: it is this animal, which a retry completes.
        if (outcome.animalId.isEmpty())
            outcome.animalId = m_store.getStammIdByName(animal.name.simplified()).trimmed();
        outcome.failure = Failure::Animal;
        return outcome;
    }
    const bool extras = writeExtras(outcome.animalId, request);
    if (!bulk.finish() || !extras)
        outcome.failure = Failure::Extras;
    return outcome;
}

bool BaseImportSave::complete(const QString &animalId, const Request &request)
{
    const WriteCheck check(m_store);
    BulkWrite bulk(m_store);
    if (m_store.getStammColorPlain(animalId).id.isNull())
        m_store.addStammColor(animalId, request.colour, false);
    return writeExtras(animalId, request) && bulk.finish() && check.ok();
}

bool BaseImportSave::writeExtras(const QString &animalId, const Request &request)
{
    const WriteCheck check(m_store);
    m_store.setBemerkung(animalId, request.remark);
    m_store.setProp(animalId, request.litterSize);
    return check.ok();
}
