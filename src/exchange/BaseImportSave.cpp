/*
 * Turns an imported breeder into an origin record and writes it, alone or together with the stock
 * animal, inside a StoreTransaction. The transaction is committed only when every write went
 * through; otherwise its failure is returned. m_failure is reset at the start of each call and set
 * at the step that stopped it.
 */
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

namespace {

// The text before the first blank and the text after it; both empty without a blank.
std::pair<QString, QString> splitAtFirstBlank(const QString &text)
{
    // For example, "12345 Berlin" gives "12345" and "Berlin", while "Berlin" alone gives two empty
    // strings.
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
    // Without a designation the name serves, or the kennel name when the name is blank or only
    // blanks.
    if (origin.bez.isEmpty())
        origin.bez = breeder.name.trimmed().isEmpty() ? breeder.clan : breeder.name;
    if (origin.bez.isEmpty())
        origin.bez = unknownName;
    origin.anrede = breeder.salutation;
    origin.clan = breeder.clan;
    origin.strasse = breeder.street;
    // The name is split at its first blank only, so "A B C" gives first name "A" and last name "B
    // C".
    std::tie(origin.vorname, origin.nachname) = splitAtFirstBlank(breeder.name);
    std::tie(origin.plz, origin.ort) = splitAtFirstBlank(breeder.place);
    return origin;
}

Result<QString> BaseImportSave::addOrigin(const IMPORTZUECHTER_ &breeder)
{
    m_failure = Failure::None;
    StoreTransaction transaction(m_store);
    const QString id = writeOrigin(breeder, transaction);
    // No commit is made on this path; the transaction's failure is answered instead.
    if (m_failure != Failure::None)
        return transaction.failure();
    Result<QString> kept = transaction.commit(id);
    if (!kept)
        m_failure = Failure::Origin;
    return kept;
}

QString BaseImportSave::writeOrigin(const IMPORTZUECHTER_ &breeder, const StoreTransaction &transaction)
{
    HERKUNFT_ origin = originOf(breeder, unknownBreeder());
    const int width = ObjectDataStore::columnWidth(store::TableId::Origin, QStringLiteral("BEZ"));
    // The lambda answers true when an origin already bears the candidate, so findFree passes over
    // that candidate within the column width. A null result is taken as no free designation.
    origin.bez = OriginDesignation::findFree(origin.bez, width, [this](const QString &bez) {
        return !m_store.addresses().getHerkunftIdByName(bez).trimmed().isEmpty();
    });
    if (origin.bez.isNull()) {
        m_failure = Failure::NoFreeDesignation;
        return QString();
    }
    const QString id = m_store.addresses().addHerkunft(origin, false).trimmed();
    // An empty ID and a transaction already marked failed both count as an origin failure.
    if (id.isEmpty() || transaction.failed())
        m_failure = Failure::Origin;
    return id;
}

Result<BaseImportSave::Imported> BaseImportSave::run(const Request &request)
{
    m_failure = Failure::None;
    StoreTransaction transaction(m_store);
    QString origin = request.origin;
    // Without a new origin, the given ID, possibly empty, goes to the animal unchanged.
    if (request.newOrigin) {
        origin = writeOrigin(request.breeder, transaction);
        if (m_failure != Failure::None)
            return transaction.failure();
    }
    STAMMTIER_ animal = request.animal;
    animal.herkunft = origin;
    // Every imported animal gets the store's default species and status "0", whatever the file
    // held.
    animal.species = m_store.getDefaultSpecies();
    animal.status = QStringLiteral("0");
    const QString id = m_store.stock().addStammtier(animal, request.colour, false).trimmed();
    if (id.isEmpty() || transaction.failed()) {
        m_failure = Failure::Animal;
        return transaction.failure();
    }
    // The remark and litter size are not checked one by one; a failure here shows only when the
    // commit fails, and is then reported as Extras.
    m_store.husbandry().setBemerkung(id, request.remark);
    m_store.info().setProp(id, request.litterSize);
    Result<Imported> kept = transaction.commit(Imported{id, origin});
    if (!kept)
        m_failure = Failure::Extras;
    return kept;
}
