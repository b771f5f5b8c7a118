/*
 * Assembles one row of the mating list from the stored breeding-pair entry, the partner's record,
 * the linked litter and the entry's remark. The partner's name comes from the foreign-animal table
 * or from the stock table, depending on the key. The litter's date, size and name come from the
 * foreign-breeding table for IDs starting with 'F' and from the litter tables otherwise. From the
 * mating (or put-together) date the row then works out the real gestation span and the expected
 * litter date.
 */
#include "MatingRow.h"

#include "AnimalKey.h"
#include "DateArithmetic.h"
#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "VERPAARUNG_.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "ZUCHTPAAR_.h"

#include <QCoreApplication>

namespace {
struct MatingTexts
{
    // Borrows the ZuchtWidget translation context, so these texts share that list's translations.
    Q_DECLARE_TR_FUNCTIONS(ZuchtWidget)
};

const QString NoValue = QStringLiteral("---");
const QString MatingDayFormat = QStringLiteral("dd.MM.yyyy");

} // namespace

MatingRow MatingRow::read(const QString &entryId, bool isFemale, int gestationDays)
{
    const ZUCHTPAAR_ entry = ObjectDataStore::instance().breeding().getZuchtpaar(entryId);
    MatingRow row;
    row.entryId = entryId.simplified();
    // The partner is whichever animal of the entry is not the current one: the male when the
    // current animal is the female.
    row.partnerKey = (isFemale ? entry.male : entry.female).simplified();
    if (AnimalKey::isForeign(row.partnerKey)) {
        row.foreignPartner = true;
        row.partnerName = ObjectDataStore::instance().foreign().getFremdtierName(row.partnerKey);
    } else {
        row.partnerName = ObjectDataStore::instance().stock().getStammField(row.partnerKey, StammField::Name);
        if (row.partnerName.isEmpty())
            row.partnerName = MatingTexts::tr("gelöscht? ID:%1").arg(row.partnerKey);
    }

    row.litterId = entry.wurf.simplified();
    row.litterText = NoValue;
    if (!row.litterId.isEmpty()) {
        // Foreign-breeding litters store their date in the fixed day format and their size as a
        // count text.
        if (row.litterId.startsWith(QLatin1Char('F'))) {
            const VERPAARUNG_ foreign = ObjectDataStore::instance().breeding().getVerpaarung(row.litterId);
            row.litterDateText = foreign.dateText;
            row.sizeText = foreign.count;
            row.litterDate = QDate::fromString(foreign.dateText, MatingDayFormat);
        } else {
            const WURF_ litter = ObjectDataStore::instance().litters().getWurf(row.litterId);
            row.litterDateText = litter.dateText;
            row.sizeText = ObjectDataStore::instance().litters().getWurfStaerkeText(row.litterId);
            // Recorded litters hold their date in the user date format, so it goes through
            // parseDate instead of the fixed format.
            row.litterDate = parseDate(litter.dateText);
        }
        const QString name = ObjectDataStore::instance().litters().getWurfText(row.litterId).bez.simplified();
        // Without a litter name, the text is just the date; otherwise it is the date, a comma and
        // the name.
        row.litterText = name.isEmpty() ? row.litterDateText : row.litterDateText + QStringLiteral(", ") + name;
    }

    row.togetherText = entry.togetherText;
    row.together = entry.together;
    row.matedText = entry.matedText;
    row.mated = entry.mated;
    row.separatedText = entry.separatedText;
    row.separated = entry.separated;

    // The put-together date stands in for a missing mating date.
    const QDate base = row.mated.isValid() ? row.mated : row.together;
    if (base.isValid() && row.litterDate.isValid()) {
        row.hasGestation = true;
        // Days from base to litter date. For example, a litter 21 days after mating gives 21; a
        // litter dated before the base gives a negative span.
        row.gestation = int(base.daysTo(row.litterDate));
    }
    // The expected date needs only a base date, so it is shown even for an entry without a litter.
    if (base.isValid())
        row.theoretical = base.addDays(gestationDays);
    row.remark = ObjectDataStore::instance().husbandry().getBemerkung2(row.entryId);
    return row;
}

QString MatingRow::theoreticalText() const
{
    // An invalid expected date, meaning neither mating nor put-together date is known, shows
    // "---".
    return theoretical.isValid() ? theoretical.toString(MatingDayFormat) : NoValue;
}

QString MatingRow::gestationText() const { return hasGestation ? QString::number(gestation) : NoValue; }
