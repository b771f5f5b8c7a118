#include "LitterYoungRow.h"

#include "COLORDATA_.h"
#include "JUNGTIER_.h"
#include "Litter.h"
#include "LitterIcons.h"
#include "LitterSizeText.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "SexWords.h"
#include "SpecialItem.h"
#include "YoungStatus.h"

namespace {
ObjectDataStore &theStore() { return ObjectDataStore::instance(); }
QStandardItem *cell(const QString &text = QString()) { return new SpecialItem(text); }
bool startsWithDigit(const QString &text) { return !text.isEmpty() && text.at(0).isDigit(); }
} // namespace

QString LitterYoungRow::Counts::text() const
{
    return litterSizeText(false, young, males, females, stillbornMales, stillbornFemales, stillbornOther);
}

QList<QStandardItem *> LitterYoungRow::build(const QString &litterId, const QString &key, Counts &counts)
{
    const JUNGTIER_ young = theStore().getJungtier(key);
    const RESERVIERUNG_ reservation = theStore().getReservierung(key);
    const COLORDATA_ colour = theStore().getJungtierColor(key);
    const SexKind sex = SexWords::kind(young.sex);
    const bool male = sex == SexKind::Male || sex == SexKind::Castrate;
    const bool female = sex == SexKind::Female;
    counts.males += male;
    counts.females += female;

    const QString youngKey = key.simplified();
    QList<QStandardItem *> row;
    row.reserve(Litter::ColumnCount);
    row << cell() << cell(young.name) << cell(young.sex) << cell(colour.namesText) << cell(colour.codesText)
        << cell(young.handOverText)
        << cell(reservation.reserved ? theStore().getAbnehmerName(reservation.buyer) : young.abnehmer)
        << cell(startsWithDigit(young.deathText) ? young.deathText : QString()) << cell(young.cause)
        << cell(young.colorAdd) << cell(youngKey.mid(litterId.simplified().size() + 1)) << cell(young.sid.simplified())
        << cell(youngKey);
    if (YoungStatus::isStillborn(young)) {
        counts.stillbornMales += male;
        counts.stillbornFemales += female;
        counts.stillbornOther += !male && !female;
        row[Litter::WurfColumn]->setIcon(LitterIcons::stillborn());
    } else {
        // The take-back table is asked only when nothing newer decides the state.
        const YoungStatus::Code code = YoungStatus::of(young, reservation, false);
        const YoungStatus::Code shown = code == YoungStatus::Available && theStore().hasRuecknahmeOfTier(youngKey)
                                            ? YoungStatus::TakenBack
                                            : code;
        row[Litter::WurfColumn]->setIcon(LitterIcons::status(shown));
        row << cell(QString::number(shown));
    }
    return row;
}

