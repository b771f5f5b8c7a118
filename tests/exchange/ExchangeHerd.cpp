/*
 * Builds the shared exchange test herd by calling the store's own add methods, and compares
 * exported text with golden files. The constructor works in a fixed order because later records
 * carry keys returned by earlier adds. First come the clock and owner settings, then origins,
 * stock animals and the foreign-bred animal with her dates, colour and parents. After that come
 * notes, a death, weighings, a vet with an illness and a show result, and finally a buyer and two
 * litters with their young. Golden files are read from EXCHANGE_GOLDEN_DIR and compared as bytes
 * after LegacyText encoding.
 */
#include "ExchangeHerd.h"

#include "ADRESSE_.h"
#include "COLOR_.h"
#include "Clock.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "KRANKHEIT_.h"
#include "LegacyText.h"
#include "ObjectDataStore.h"
#include "StoredParents.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "TROPHY_.h"
#include "WAAGE_.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Short name for the singleton store that every helper below writes to.
ObjectDataStore &herdStore()
{
    return ObjectDataStore::instance();
}

// Fills every origin field from the arguments and returns the key that addHerkunft gives. Empty
// arguments are passed through unchanged, so an origin can have a name only.
QString addOrigin(const QString &bez, const QString &anrede, const QString &vorname, const QString &nachname,
                  const QString &strasse, const QString &plz, const QString &ort, const QString &clan)
{
    HERKUNFT_ origin;
    origin.bez = bez;
    origin.anrede = anrede;
    origin.vorname = vorname;
    origin.nachname = nachname;
    origin.strasse = strasse;
    origin.plz = plz;
    origin.ort = ort;
    origin.clan = clan;
    return herdStore().addresses().addHerkunft(origin, false);
}

// Only colour, breed and colour code vary. The remaining colour fields are fixed, and the marking
// is empty for every animal.
COLOR_ colour(const QString &farbe, const QString &rasse, const QString &fcode)
{
    COLOR_ c;
    c.farbe = farbe;
    c.rasse = rasse;
    c.fcode = fcode;
    c.rcode = QStringLiteral("Ch Ch");
    c.zeichnung = QStringLiteral("");
    c.zcode = QStringLiteral("rot");
    return c;
}

// Every stock animal gets status "1" and zl "3". The returned key is what later records use as tid
// or parent.
QString addStock(const QString &name, const QString &sex, const QString &birth, const QString &origin,
                 const QString &code, const COLOR_ &c)
{
    STAMMTIER_ animal;
    animal.name = name;
    animal.sex = sex;
    animal.status = QStringLiteral("1");
    animal.birthText = birth;
    animal.herkunft = origin;
    animal.code = code;
    animal.zl = QStringLiteral("3");
    return herdStore().stock().addStammtier(animal, c, false);
}

// Passes day, grams and reason straight through, so empty or multi-line values reach the store
// exactly as given.
void addWeighing(const QString &animal, const QString &day, const QString &grams, const QString &reason)
{
    WAAGE_ weighing;
    weighing.tid = animal;
    weighing.dateText = day;
    weighing.gramm = grams;
    weighing.grund = reason;
    herdStore().husbandry().addWaage(weighing);
}

// The key comes from keyOf(young, day), so one young has one weighing per day. The litter key goes
// into wid.
void addYoungWeight(const QString &young, const QString &litter, const QString &day, const QString &grams)
{
    JUNGWAAGE_ weight;
    weight.id = JUNGWAAGE_::keyOf(young, day);
    weight.wid = litter;
    weight.tid = young;
    weight.dateText = day;
    weight.gramm = grams;
    herdStore().husbandry().addJungWaage(weight);
}

// The young's key is the litter key plus "j" plus its number: litter "W" and number "1" give
// "Wj1". A death date is set only when a cause is given. Every young gets the same cream Sheltie
// colour.
QString addYoung(const QString &litter, const QString &number, const QString &name, const QString &sex,
                 const QString &buyer, const QString &handOver, const QString &cause, const QString &birthWeighing)
{
    JUNGTIER_ young;
    young.wid = litter;
    young.tid = litter + QStringLiteral("j") + number;
    young.name = name;
    young.sex = sex;
    young.abnehmer = buyer;
    young.handOverText = handOver;
    young.cause = cause;
    young.deathText = cause.isEmpty() ? QString() : QStringLiteral("01.03.2026");
    young.colorAdd = QStringLiteral("J-") + number;
    young.ex1 = birthWeighing;
    herdStore().litters().addJungtier(young);
    herdStore().litters().addJungtierColor(young.tid, colour(QStringLiteral("creme"), QStringLiteral("Sheltie"), QStringLiteral("ee")));
    return young.tid;
}

} // namespace

ExchangeHerd::ExchangeHerd()
{
    // A fixed clock keeps dates derived from "now" the same in the golden files.
    Clock::setNow(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    // Owner name and CLAN_MAN are set before any animal. The export dialog test expects the
    // young's breeder name "vom Quiekhof".
    ProgramSettings::instance().writeSystemString(SettingId::OwnerName, QStringLiteral("Anna Muster"));
    herdStore().info().setInfo(QStringLiteral("CLAN_MAN"), QStringLiteral("vom Quiekhof"));
    // One origin has a full address and one a name only, so the export meets both filled and empty
    // address fields.
    const QString sonnenhof = addOrigin("Zucht Sonnenhof", "Frau", "Erika", "Sommer", "Hauptstr. 1", "12345", "Ahausen",
                                        "Sonnenhof");
    const QString plain = addOrigin("Nur Name", "", "Otto", "Ohne", "", "", "", "Ohneort");

    bruno = addStock("Bruno", "männlich", "05.05.2023", plain, "ZB-2", colour("rot", "Rosette", "AA"));
    bella = addStock("Bella", "weiblich", "01.02.2024", sonnenhof, "ZB-1", colour("schwarz", "Glatthaar", "aa"));
    // A stock animal with no code. It is used only as the foreign-bred animal's father, which
    // gives the pedigree a third generation.
    const QString grandfather = addStock("Opa", "männlich", "03.03.2020", sonnenhof, "", colour("agouti", "Glatthaar", "A-"));
    FREMDTIER_ foreign;
    foreign.name = QStringLiteral("Fremda");
    foreign.sex = QStringLiteral("weiblich");
    foreign.clan = sonnenhof;
    foreign.color = QStringLiteral("F-7");
    foreign.birthText = QStringLiteral("07.07.2021");
    foreign.father = grandfather;
    // The key returned here ties the dates, the colour and the parent link below to this animal.
    fremda = herdStore().foreign().addFremdtier(foreign);
    FREMDTIERDATEN_ dates;
    dates.id = fremda;
    dates.deathText = QStringLiteral("08.08.2025");
    dates.t3 = QStringLiteral("Champion 2023");
    herdStore().foreign().addFremdtierDaten(dates);
    herdStore().foreign().addFremdtierColor(fremda, colour(QStringLiteral("gold"), QStringLiteral("Rex"), QStringLiteral("Aa")));
    storeParents(fremda, bruno, bella);
    // A note with characters outside Latin-1 and a line break. The export test expects it in the
    // stem block as "Zahm, ä€Š zweite Zeile".
    herdStore().husbandry().setBemerkung(bella, QString::fromUtf8("Zahm, ä€Š\nzweite Zeile"));
    TROPHY_ award;
    // This trophy is keyed by awardTextKey(bruno), not by Bruno's key, and only its comment is set
    // through setTrophyKomment.
    award.tid = ObjectDataStore::awardTextKey(bruno);
    award.komment = QStringLiteral("Bester Bock");
    herdStore().husbandry().setTrophyKomment(award);
    TOD_ death;
    death.id = bruno;
    death.dateText = QStringLiteral("09.09.2026");
    herdStore().sales().addTod(death);

    // Four weighings: one complete, one without grams, one without a date, and one whose reason
    // has a line break.
    addWeighing(bella, "01.02.2024", "85", "");
    addWeighing(bella, "01.05.2024", "", "ohne Gewicht");
    addWeighing(bella, "", "700", "ohne Datum");
    addWeighing(bella, "01.08.2024", "950", "nach\nder Schau");
    ADRESSE_ vet;
    vet.bez = QStringLiteral("Dr. Kleintier");
    // The vet's key goes into the illness's azid, linking the two records.
    const QString vetId = herdStore().addresses().addArzt(vet);
    KRANKHEIT_ illness;
    // Fixed illness key "K1"; its finding contains a line break.
    illness.id = QStringLiteral("K1");
    illness.tid = bella;
    illness.dateText = QStringLiteral("02.02.2025");
    illness.bem = QStringLiteral("Schnupfen\nleicht");
    illness.azid = vetId;
    illness.med = QStringLiteral("Kamille");
    herdStore().husbandry().addKrankheit(illness);
    TROPHY_ result;
    result.tid = bella;
    // The show result's date is a QDate, while the other records carry their dates as text.
    result.date = QDate(2025, 6, 1);
    result.veran = QStringLiteral("Landesschau");
    result.verort = QStringLiteral("Ahausen");
    result.platz = QStringLiteral("1");
    result.ausz = QStringLiteral("V");
    result.extra = QStringLiteral("Pokal");
    result.juroren = QStringLiteral("R. Richter");
    result.komment = QStringLiteral("schönes Fell");
    herdStore().husbandry().addTrophy(result);

    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Familie Kauf");
    buyer.anrede = QStringLiteral("Herr");
    buyer.vorname = QStringLiteral("Karl");
    buyer.nachname = QStringLiteral("Kauf");
    // The buyer's key is given to the sold young as its abnehmer.
    const QString buyerId = herdStore().addresses().addAbnehmer(buyer, false);
    litter = folder.addWurf(bella, bruno, QStringLiteral("01.03.2026"));
    // The sold young has a buyer and hand-over date. The stillborn one has a cause, so addYoung
    // gives it a death date.
    soldYoung = addYoung(litter, "1", "Krümel", "weiblich", buyerId, "15.05.2026", "", "01.03.2026");
    addYoung(litter, "2", "Still", "männlich", "", "", "Totgeburt", "");

    // A litter with an empty father key, for exports of a young without a father.
    const QString fatherless = folder.addWurf(bella, QString(), QStringLiteral("10.10.2026"));
    orphan = addYoung(fatherless, "1", "Waise", "männlich", "", "", "", "10.10.2026");
    // Weights 9.5 and 10 exercise decimal and whole gram values. A third weight is dated
    // 01.01.1900.
    addYoungWeight(orphan, fatherless, "10.10.2026", "9.5");
    addYoungWeight(orphan, fatherless, "20.10.2026", "10");
    addYoungWeight(orphan, fatherless, "01.01.1900", "50");
    herdStore().litters().setWurfBemerkung(orphan, QStringLiteral("ruhig"), QString());
}

// The directory is fixed at build time. An unreadable or missing file gives an empty array.
QByteArray ExchangeHerd::golden(const QString &name)
{
    QFile file(QDir(QStringLiteral(EXCHANGE_GOLDEN_DIR)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ExchangeHerd::expectGolden(const QString &name, const QString &text)
{
    // The text is encoded the way the export writes it, so the comparison is done on bytes.
    const QByteArray bytes = LegacyText::encode(text);
    // In write mode the golden file is replaced and nothing is compared.
    if (qEnvironmentVariableIntValue("QUIEK_WRITE_GOLDEN") == 1) {
        QFile file(QDir(QStringLiteral(EXCHANGE_GOLDEN_DIR)).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return;
    }
    const QByteArray expected = golden(name);
    // An empty golden file counts as missing, so an empty golden can never make the test pass.
    ASSERT_FALSE(expected.isEmpty()) << name.toStdString() << " missing";
    EXPECT_EQ(bytes, expected) << name.toStdString();
}
