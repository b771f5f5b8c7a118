/*
 * Writes what the litter dialog collected into the store. Each call runs inside one
 * StoreTransaction and ends in a commit with the litter's key, or in failure when a new litter
 * gets no key. create adds the litter, its text, its weighing days, every present young, remarks
 * and weights, then stores the advanced studbook rule. update writes only the parts its Input
 * marks as changed, adds, rewrites or deletes young by number, and moves stock birth dates when
 * asked. writeYoung is each young's way in: an added young gets all its rows written, while a
 * stored one goes to writeStoredYoung, which compares every row with the store and writes only
 * those that differ.
 */
#include "LitterSave.h"

#include "ADRESSE_.h"
#include "AnimalKey.h"
#include "COLOR_.h"
#include "DateArithmetic.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SettingsChange.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "StudbookRule.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

#include <tuple>

LitterSave::LitterSave(ObjectDataStore &store)
    : m_store(store)
{
}

bool LitterSave::placeParents(WURF_ &litter, const STAMMTIER_ &current, const QString &partner)
{
    // After simplified strips the spaces, a sex starting with the translated w makes the current
    // animal the mother, and one starting with m or K makes it the father. Any other sex returns
    // false and leaves the litter untouched.
    const QString sex = current.sex.simplified();
    if (sex.startsWith(tr("w"))) {
        litter.mother = current.id.simplified();
        litter.father = partner;
    } else if (sex.startsWith(tr("m")) || sex.startsWith(tr("K"))) {
        litter.father = current.id.simplified();
        litter.mother = partner;
    } else {
        return false;
    }
    return true;
}

// The litter with all its young is one store transaction: a failed write
// leaves the tables as they were, so OK again saves it once.
Result<QString> LitterSave::create(const Input &input)
{
    StoreTransaction transaction(m_store);
    WURF_ litter;
    litter.mother = input.mother;
    litter.father = input.father;
    litter.dateText = input.dateText;
    // A partner entered as a new foreign animal replaces the mother or father taken from the
    // input.
    placeNewPartner(input, litter);
    const QString id = m_store.litters().addWurf(litter).simplified();
    if (id.isEmpty())
        return transaction.failure(); // the young's keys are made from it

    WURFTEXT_ text;
    text.id = id;
    text.bez = input.designation;
    text.remark = QStringLiteral("");
    m_store.litters().addWurfText(text);
    JUNGWAAGEDATEN_ dates;
    dates.id = id;
    // The weighing days start with the litter's day, written as a day string.
    dates.dates = {userDateToDayString(input.dateText)};
    m_store.husbandry().addJungWaageDaten(dates);
    // Young are added without a birth weight here, because writeWeights below writes the birth
    // column once for all of them.
    for (const QString &number : input.presentNumbers)
        writeYoung(input, id, number, true, false);
    if (input.remarksChanged) {
        // Remarks come after the young because saveJungtierBemerkungen walks the young stored for
        // the litter.
        saveWurfBemerkung(id, input.remarks);
        saveJungtierBemerkungen(id, input.remarks);
    }
    // The weighing page writes the birth column, which holds the editor's birth weights.
    writeWeights(id, input.weighings, true);
    // The advanced studbook rule is stored in the GeneaOver setting inside the same transaction.
    const QString rule = advanceZBRule(input.rule, true);
    m_store.writeSettings(SettingsChange().set(SettingId::GeneaOver, rule));
    return transaction.commit(id);
}

Result<QString> LitterSave::update(const Input &input)
{
    StoreTransaction transaction(m_store);
    const QString &id = input.litterId;
    // Without baseChanged, the litter record and its designation are left as stored.
    if (input.baseChanged) {
        WURF_ litter;
        litter.id = id;
        litter.mother = input.mother;
        litter.father = input.father;
        litter.dateText = input.dateText;
        placeNewPartner(input, litter);
        m_store.litters().modWurf(litter);
        WURFTEXT_ text;
        text.id = id;
        text.bez = input.designation;
        m_store.litters().modWurfText(text);
    }
    if (input.remarksChanged)
        saveWurfBemerkung(id, input.remarks);
    if (input.weightsChanged)
        writeWeights(id, input.weighings, false);

    // Only added or touched numbers are written, both with their birth weight: added young are
    // added, and touched stored young are compared and rewritten.
    for (const QString &number : input.presentNumbers) {
        const bool added = input.addedNumbers.contains(number);
        if (added || input.touchedNumbers.contains(number))
            writeYoung(input, id, number, added, true);
    }
    // A touched number that is no longer present is a removed young, so its record and its extras
    // are deleted.
    for (const QString &number : input.touchedNumbers) {
        if (input.presentNumbers.contains(number))
            continue;
        const QString youngId = AnimalKey::young(id, number);
        m_store.litters().delJungtier(youngId);
        m_store.litters().delJungtierExtras(youngId);
    }
    // Numbers proposed to young of this litter are used: they must not be proposed again.
    if (input.rule != input.storedRule)
        m_store.writeSettings(SettingsChange().set(SettingId::GeneaOver, input.rule));
    // This runs after the young are added and deleted, so the stored young it walks are the final
    // ones.
    if (input.remarksChanged)
        saveJungtierBemerkungen(id, input.remarks);
    if (input.adjustStockBirthDates)
        adjustStockBirthDates(id, input.dateText);
    return transaction.commit(id);
}

void LitterSave::placeNewPartner(const Input &input, WURF_ &litter)
{
    if (!input.newPartner)
        return;
    const ForeignAnimalSave::Entry &entry = *input.newPartner;
    const Result<QString> added =
        ForeignAnimalSave(m_store).save(QString(), entry.animal, entry.dates, entry.colour, entry.skin);
    (input.newPartnerIsFather ? litter.father : litter.mother) = added ? added->simplified() : QString();
}

QString LitterSave::buyerKey(const QString &designation)
{
    // An empty name gives no buyer and a known name gives its key. An unknown name is added as a
    // new buyer, and the new key is returned.
    const QString name = designation.simplified();
    if (name.isEmpty())
        return QStringLiteral("");
    const QString known = m_store.addresses().getAbnehmerIdByName(name).simplified();
    if (!known.isEmpty())
        return known;
    ADRESSE_ address;
    address.bez = name;
    return m_store.addresses().addAbnehmer(address, true).simplified();
}

// One young's rows: the record, its colour row, defects remark, extras row,
// castration value and, where asked, its birth weight.
void LitterSave::writeYoung(const Input &input, const QString &litterId, const QString &number, bool added,
                            bool withBirthWeight)
{
    const QString youngId = AnimalKey::young(litterId.simplified(), number.simplified());
    // A number without pending data gets a default Young.
    const Young pending = input.young.value(number);
    JUNGTIER_ young = pending.record;
    const YoungExtras &extras = pending.extras;
    young.ex3 = extras.price;
    young.remark = extras.handOverRemark;
    young.wid = litterId;
    young.tid = youngId;
    if (!added)
        return writeStoredYoung(input, number, young, withBirthWeight);

    // A new young stores the buyer's key in place of the name typed.
    young.abnehmer = buyerKey(young.abnehmer);
    young.birthText = input.dateText;
    // A new young belongs to no stock animal yet, so its stock key is empty.
    young.sid = QStringLiteral("");
    const JUNGWAAGE_ weight = birthWeight(input, number, youngId);
    // When the birth weight is written, ex1 holds the day of the birth weighing.
    if (withBirthWeight)
        young.ex1 = weight.dateText;
    m_store.litters().addJungtier(young);
    m_store.litters().addJungtierColor(youngId, pending.colour.toColor());
    STAMMEXTRA_ extra;
    extra.id = youngId;
    extra.skin = pending.colour.skin;
    // The defects remark is kept under the young's key with E appended.
    m_store.husbandry().setBemerkung2(youngId + QStringLiteral("E"), extras.defects);
    m_store.stock().modStammExtra(extra);
    // The castration value is stored only for a sex starting with the translated K.
    if (young.sex.simplified().startsWith(tr("K")))
        m_store.info().setInfo(youngId, extras.castration);
    if (withBirthWeight) {
        m_store.husbandry().modJungWaage(weight);
        m_store.litters().setJungtierEx1(youngId, weight.dateText);
    }
}

JUNGWAAGE_ LitterSave::birthWeight(const Input &input, const QString &number, const QString &youngId) const
{
    // The weighing page's birth cell where the young has one: one birth weight, not two.
    const QString shown = input.weighings.birthWeight(number);
    JUNGWAAGE_ weight;
    weight.dateText = userDateToDayString(input.dateText);
    weight.id = JUNGWAAGE_::keyOf(youngId, weight.dateText);
    weight.wid = AnimalKey::litterOf(youngId);
    weight.tid = youngId;
    // Only a null cell falls back to the weight typed for the young; an empty but non-null cell is
    // written as it is.
    weight.gramm = shown.isNull() ? input.young.value(number).extras.birthWeight : shown;
    return weight;
}

void LitterSave::writeStoredYoung(const Input &input, const QString &number, JUNGTIER_ young, bool withBirthWeight)
{
    const QString youngId = young.tid;
    const Young pending = input.young.value(number);
    const YoungExtras &extras = pending.extras;
    const JUNGTIER_ stored = m_store.litters().getJungtier(youngId);
    // The young was born on the litter's day: a moved litter date moves its birth.
    if (input.dateText != input.loadedDateText)
        young.birthText = input.dateText;
    // Its birth and sale weighing days are the weighing page's, written before.
    young.ex1 = stored.ex1;
    young.ex2 = stored.ex2;
    // These are the fields the record is compared on, tied together so one comparison finds any
    // change.
    auto modWrites = [](const JUNGTIER_ &y) {
        return std::tie(y.name, y.sex, y.colorAdd, y.cause, y.handOverText, y.deathText, y.birthText, y.abnehmer,
                        y.ex1, y.ex2, y.ex3, y.remark, y.sid);
    };
    const bool recordChanged = modWrites(young) != modWrites(stored);
    const bool deathChanged = young.deathText != stored.deathText || young.cause != stored.cause;
    // A designation read for the stored buyer key keeps the key.
    if (young.abnehmer != stored.abnehmer)
        young.abnehmer = buyerKey(young.abnehmer);
    const COLOR_ colour = pending.colour.toColor();
    STAMMEXTRA_ extra;
    extra.id = youngId;
    extra.skin = pending.colour.skin;
    const JUNGWAAGE_ weight = birthWeight(input, number, youngId);
    // Every row is compared as stored before the first of them is written.
    const bool colourChanged = colour != m_store.litters().getJungtierColor(youngId).toColor();
    const bool defectsChanged = extras.defects != m_store.husbandry().getBemerkung2Raw(youngId + QStringLiteral("E"));
    // An empty skin never overwrites the stored one.
    const bool skinChanged = !extra.skin.isEmpty() && extra.skin != m_store.stock().getStammExtra(youngId).skin;
    const bool castrationChanged =
        young.sex.simplified().startsWith(tr("K")) && extras.castration != m_store.info().getInfo(youngId);
    const bool weightChanged = withBirthWeight && weight.gramm != m_store.husbandry().getJungWaage(weight.id).gramm;

    // Only a death with both a date and a cause removes the young's reservation.
    if (deathChanged && !young.deathText.simplified().isEmpty() && !young.cause.simplified().isEmpty())
        m_store.sales().delReservierung(youngId);
    if (recordChanged)
        m_store.litters().modJungtier(youngId, young);
    if (colourChanged)
        m_store.litters().modJungtierColor(youngId, colour);
    if (defectsChanged)
        m_store.husbandry().setBemerkung2(youngId + QStringLiteral("E"), extras.defects);
    if (skinChanged)
        m_store.stock().modStammExtra(extra);
    if (castrationChanged)
        m_store.info().setInfo(youngId, extras.castration);
    if (weightChanged) {
        m_store.husbandry().modJungWaage(weight);
        m_store.litters().setJungtierEx1(youngId, weight.dateText);
    }
}

// The litter's own remark and group photo where the page changed them; a removed photo is written empty.
void LitterSave::saveWurfBemerkung(const QString &litterId, const LitterRemarks &remarks)
{
    if (!remarks.litter)
        return;
    const QString id = litterId.simplified();
    // The text is read raw so that the fields not set here keep their stored values.
    WURFTEXT_ text = m_store.litters().getWurfTextRaw(id);
    text.id = id;
    text.remark = remarks.litter->remark;
    text.picture = remarks.litter->photo;
    m_store.litters().modWurfText(text);
}

// The remark and photo of every stored young the page changed, under its own key.
void LitterSave::saveJungtierBemerkungen(const QString &litterId, const LitterRemarks &remarks)
{
    for (const QString &stored : m_store.litters().getJungtierIds(litterId)) {
        const QString youngId = stored.simplified();
        // Stored young are matched to the page's entries by the number part of their key.
        const auto own = remarks.young.constFind(AnimalKey::youngNumber(youngId).simplified());
        if (own != remarks.young.constEnd())
            m_store.litters().setWurfBemerkung(youngId, own->remark, own->photo);
    }
}

// Young taken into the stock were born on the litter's day.
void LitterSave::adjustStockBirthDates(const QString &litterId, const QString &day)
{
    for (const QString &youngId : m_store.litters().getJungtierIds(litterId)) {
        // Young that have a stock key get the litter's day written as their stock birth date.
        const QString stock = m_store.litters().getJungtier(youngId.simplified()).sid.simplified();
        if (!stock.isEmpty())
            m_store.stock().setStammField(stock, day, StammField::Birth);
    }
}
