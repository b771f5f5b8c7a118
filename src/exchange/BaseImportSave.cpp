#include "BaseImportSave.h"

#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "OriginDesignation.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreIds.h"
#include "StoreInfo.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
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
    StoreTransaction transaction(m_store);
    const QString id = writeOrigin(breeder, failure);
    if (failure == Failure::None && !transaction.commit())
        failure = Failure::Origin;
    return failure == Failure::None ? id : QString();
}

QString BaseImportSave::writeOrigin(const IMPORTZUECHTER_ &breeder, Failure &failure)
{
    HERKUNFT_ origin = originOf(breeder, QCoreApplication::translate("BaseImportWidget", "unbek."));
    const int width = ObjectDataStore::columnWidth(store::TableId::Origin, QStringLiteral("BEZ"));
    origin.bez = OriginDesignation::findFree(origin.bez, width, [this](const QString &bez) {
        return !m_store.addresses().getHerkunftIdByName(bez).trimmed().isEmpty();
    });
    if (origin.bez.isNull()) {
        failure = Failure::NoFreeDesignation;
        return QString();
    }
    const WriteCheck check(m_store);
    const QString id = m_store.addresses().addHerkunft(origin, false).trimmed();
    if (id.isEmpty() || !check.ok())
        failure = Failure::Origin;
    return id;
}

BaseImportSave::Outcome BaseImportSave::run(const Request &request)
{
    StoreTransaction transaction(m_store);
    const WriteCheck check(m_store);
    const auto failed = [](Failure failure) { return Outcome{QString(), QString(), failure}; };
    QString origin = request.origin;
    if (request.newOrigin) {
        Failure failure = Failure::None;
        origin = writeOrigin(request.breeder, failure);
        if (failure != Failure::None)
            return failed(failure);
    }
    STAMMTIER_ animal = request.animal;
    animal.herkunft = origin;
    animal.species = m_store.getDefaultSpecies();
    animal.status = QStringLiteral("0");
    const QString id = m_store.stock().addStammtier(animal, request.colour, false).trimmed();
    if (id.isEmpty() || !check.ok())
        return failed(Failure::Animal);
    m_store.husbandry().setBemerkung(id, request.remark);
    m_store.info().setProp(id, request.litterSize);
    if (!check.ok() || !transaction.commit())
        return failed(Failure::Extras);
    return {id, origin, Failure::None};
}
