/*
 * Fills the ObjectDataStore with a made-up breeder folder of a chosen size, drawn from a seeded
 * random generator so that a seed always gives the same folder. build adds addresses, breeding
 * groups, cages, foreign animals and articles first, because the animals take their keys from
 * those lists. It then adds each stock animal together with its weighings, litters, young and
 * bookings. Only when m_everySheet is set does it go on to add purchases, open matings and
 * long-term treatments, drawn from the second generator m_later. Success means the store's count
 * of failed writes did not grow during the build.
 */
#include "BreederFolderBuilder.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AUSGABE_.h"
#include "BECKEN_.h"
#include "BESTAND_.h"
#include "COLOR_.h"
#include "DIARY_.h"
#include "EINNAHME_.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "KRANKHEIT_.h"
#include "MEDIKATION_.h"
#include "NACHFRAGE_.h"
#include "NOTIZ_.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "RESERVIERUNG_.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreCalendar.h"
#include "StoreCashBook.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TERMIN_.h"
#include "TOD_.h"
#include "TROPHY_.h"
#include "WAAGE_.h"
#include "WURF_.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace {

// A litter key of five digits leaves room for "j" and the young's number.
constexpr int MostLitters = 99999;

const QStringList Names{
    "Krümel", "Keks",   "Flocke",  "Nala",    "Lotte",  "Pünktchen", "Bruno",   "Moritz", "Max",    "Luna",
    "Mia",    "Emma",   "Paul",    "Oskar",   "Fritz",  "Hummel",    "Wuschel", "Mausi",  "Schoko", "Karamell",
    "Zimt",   "Muffin", "Smilla",  "Ronja",   "Frieda", "Bella",     "Cleo",    "Jule",   "Tilda",  "Benno",
    "Bobby",  "Carlo",  "Django",  "Elvis",   "Filou",  "Gizmo",     "Henry",   "Igor",   "Jasper", "Kasimir",
    "Lenny",  "Merlin", "Nepomuk", "Otto",    "Pepe",   "Quentin",   "Rudi",    "Sammy",  "Theo",   "Urmel"};
const QStringList Kennels{"vom Rosenhof",   "aus der Heuwiese",  "vom Lindenweg", "aus dem Mühlental",
                          "vom Sonnenberg", "aus Quiekhausen",   "vom Erlengrund", "aus dem Kleefeld",
                          "vom Birkenhain", "aus der Löwenzahnau"};
const QStringList Forenames{"Anna",  "Bernd", "Claudia", "Dieter", "Eva",    "Frank", "Gabi",  "Heike",
                            "Ingo",  "Jana",  "Klaus",   "Lena",   "Markus", "Nina",  "Olaf",  "Petra",
                            "Ralf",  "Sabine", "Thomas", "Ute",    "Volker", "Wiebke"};
const QStringList Surnames{"Müller", "Schmidt", "Schneider", "Fischer", "Weber",  "Meyer",  "Wagner", "Becker",
                           "Schulz", "Hoffmann", "Koch",     "Richter", "Klein",  "Wolf",   "Schröder", "Neumann"};
const QStringList Towns{"Bremen", "Hannover", "Kassel", "Münster", "Göttingen", "Oldenburg", "Bielefeld", "Fulda"};
const QStringList Breeds{"Glatthaar", "Rosette", "Rex", "Sheltie", "Teddy", "Coronet", "Texel", "Peruaner", "Satin"};
const QStringList Colours{"schwarz", "rot", "creme", "weiß", "gold", "lilac", "buff", "safran", "agouti gold",
                          "silberagouti", "schoko", "beige"};
const QStringList Markings{"", "", "", "Holländer", "Himalaya", "Tan", "Otter", "Dalmatiner", "Schimmel"};
const QStringList ColourCodes{"aa EE", "aa ee", "A- E-", "aa E- bb", "aa E- pp", "A- ee", "aa E- cc"};
const QStringList Eyes{"dunkel", "rot", "rubin", "pink"};
const QStringList Causes{"Altersschwäche", "Herzversagen", "Zahnprobleme", "Unfall", "Lungenentzündung",
                         "Trommelsucht", "unbekannt"};
const QStringList Findings{"Durchfall nach Futterumstellung", "Milbenbefall, behandelt", "Zähne gekürzt",
                           "Abszess am Kiefer geöffnet", "Augenentzündung", "Blasenstein", "Pilz an den Ohren"};
const QStringList Shows{"Landesschau Niedersachsen", "Clubschau Nord", "Bundesschau", "Jungtierschau Kassel",
                        "Herbstschau Bremen"};
const QStringList Awards{"V", "SG", "G", "Champion", "Reserve-Champion", "Bester der Rasse"};
// Remarks are pieced together from what breeders note down.
const QStringList Sentences{
    "Sehr zutraulich, lässt sich gut auf den Arm nehmen.",
    "Frisst gerne Gurke und Paprika, Fenchel wird verschmäht.",
    "Fell dicht und glänzend, Rosetten gleichmäßig gesetzt.",
    "Aus der Verpaarung mit dem Rosettenbock, sehr typvoll.",
    "Leichte Farbabweichung an der linken Flanke, für die Zucht trotzdem interessant.",
    "Hat beim ersten Wurf gut gesäugt, alle Jungtiere durchgebracht.",
    "Gewicht regelmäßig kontrollieren, neigt zum Zunehmen.",
    "Zähne beim letzten Tierarztbesuch kontrolliert, alles in Ordnung.",
    "Verträgt sich gut mit den anderen Sauen im Gehege.",
    "Für die Schau vorgesehen, Fellpflege zweimal die Woche.",
    "Augen klar, Ohren sauber, Krallen im Frühjahr geschnitten.",
    "Bei Hitze im Sommer etwas schlapp, Schattenplatz bereitstellen.",
    "Stammt aus einer Linie mit großen Würfen und robusten Jungtieren.",
    "Käufer möchte später eventuell ein zweites Tier aus derselben Linie."};

} // namespace

// Litters scale at three for every two animals and are capped by MostLitters: 1000 animals give
// 1500 litters, while 100000 give 150000, capped to 99999. m_later starts from seed + 1, so the
// draws of the optional sheets never move any of m_random's draws.
BreederFolderBuilder::BreederFolderBuilder(int animals, quint32 seed)
    : m_animals(animals), m_litters(std::min(animals * 3 / 2, MostLitters)), m_random(seed), m_later(seed + 1)
{
}

QDate BreederFolderBuilder::today()
{
    // A fixed day keeps the dates that are measured back from today the same from run to run.
    return QDate(2025, 7, 1);
}

QString BreederFolderBuilder::dayText(const QDate &day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

// Over fifteen years, in the order the animals are entered.
QDate BreederFolderBuilder::bornOn(int i) const
{
    // Spreads birth dates evenly over 15 × 365 days by entry index: with 1000 animals, animal 500
    // is born 500 × 5475 / 1000 = 2737 days after the start. The product is computed in qint64,
    // and the divisor is at least 1, so zero animals do not divide by zero.
    return QDate(2010, 1, 1).addDays(qint64(i) * 15 * 365 / std::max(1, m_animals));
}

QString BreederFolderBuilder::remark(int minimum)
{
    QString text;
    // Whole sentences are added until the text reaches minimum, so a remark can run past it by up
    // to one sentence; a minimum of 0 gives an empty text.
    while (text.size() < minimum) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += pick(Sentences);
    }
    return text;
}

QString BreederFolderBuilder::someName()
{
    return pick(Names) + QLatin1Char(' ') + pick(Kennels);
}

// One of the last animals of the list, so that parents are a generation or two older.
QString BreederFolderBuilder::recent(const std::vector<QString> &animals, int window)
{
    if (animals.empty())
        return QString();
    // With 10 entries and a window of 2000, span is 10 and the pick is any of them; with 5000
    // entries only the last 2000 can be picked.
    const int span = std::min(int(animals.size()), window);
    return animals[animals.size() - 1 - m_random.bounded(quint32(span))];
}

bool BreederFolderBuilder::build()
{
    // The failed-write count is taken before anything is added, so that failures already there
    // before the build do not count against it.
    m_failedBefore = ObjectDataStore::instance().failedWrites();
    addAddresses();
    addGroupsAndCages();
    addForeignAnimals();
    addArticles();
    // Every draw from m_random moves all the later ones, so adding, removing or reordering a step
    // changes every record that follows it for the same seed.
    for (int i = 0; i < m_animals; ++i) {
        addStockAnimal(i);
        // The progress callback hears the count at every thousandth animal: 2500 animals report
        // 1000 and 2000.
        if (m_progress && (i + 1) % 1000 == 0)
            m_progress(i + 1);
    }
    if (m_everySheet) {
        addPurchases();
        addOpenMatings();
        addLongTermTreatments();
    }
    return ObjectDataStore::instance().failedWrites() == m_failedBefore;
}

void BreederFolderBuilder::addAddresses()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Generic over the record so that the same filling serves both HERKUNFT_ and ADRESSE_, which
    // share these field names.
    auto address = [&](int k, auto &record) {
        record.anrede = k % 2 ? QStringLiteral("Frau") : QStringLiteral("Herr");
        record.vorname = pick(Forenames);
        record.nachname = pick(Surnames);
        record.strasse = QStringLiteral("Heuweg %1").arg(k % 120 + 1);
        record.plz = QString::number(20000 + int(m_random.bounded(70000u)));
        record.ort = pick(Towns);
        record.telp = QStringLiteral("0%1 %2").arg(400 + k % 500).arg(100000 + k);
        record.mail = QStringLiteral("%1.%2@example.org").arg(record.vorname.toLower()).arg(k);
    };
    // Counts grow with the folder but never drop below a floor: 1000 animals give 10 of these, 50
    // of the next, 5 of the next, 3 of the next and 20 of the last.
    for (int k = 0; k < std::max(5, m_animals / 100); ++k) {
        HERKUNFT_ origin;
        address(k, origin);
        // The first Kennels.size() entries take a kennel name as it is; later ones add their index
        // so that no two share one.
        origin.clan = Kennels[k % Kennels.size()] + (k < Kennels.size() ? QString() : QStringLiteral(" %1").arg(k));
        origin.bez = QStringLiteral("Zucht %1").arg(origin.clan);
        origin.http = QStringLiteral("https://zucht%1.example.org").arg(k);
        origin.bem = remark(60);
        // Each store add returns the new key, trimmed here before it goes into the lists the later
        // steps pick from.
        m_origins << store.addresses().addHerkunft(origin, false).trimmed();
    }
    for (int k = 0; k < std::max(10, m_animals / 20); ++k) {
        ADRESSE_ buyer;
        address(k, buyer);
        buyer.bez = QStringLiteral("%1 %2 %3").arg(buyer.vorname, buyer.nachname).arg(k);
        m_buyers << store.addresses().addAbnehmer(buyer, false).trimmed();
    }
    for (int k = 0; k < std::max(3, m_animals / 200); ++k) {
        ADRESSE_ other;
        address(k, other);
        other.bez = QStringLiteral("Futterhandel %1 %2").arg(other.nachname).arg(k);
        m_shops << store.addresses().addExtraAdresse(other, false).trimmed();
    }
    for (int k = 0; k < std::max(3, m_animals / 5000); ++k) {
        ADRESSE_ vet;
        address(k, vet);
        vet.bez = QStringLiteral("Tierarztpraxis %1 %2").arg(vet.nachname).arg(k);
        m_vets << store.addresses().addArzt(vet).trimmed();
    }
    for (int k = 0; k < std::max(5, m_animals / 50); ++k) {
        NACHFRAGE_ request;
        request.buyer = pick(m_buyers);
        request.sex = k % 3 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        request.colour = pick(Colours);
        // Spread over the same timeline as the births, with each deadline 90 days after its day.
        const QDate made = bornOn(m_animals * k / std::max(5, m_animals / 50));
        request.madeText = dayText(made);
        request.deadlineText = dayText(made.addDays(90));
        store.sales().addNachfrage(request);
    }
}

void BreederFolderBuilder::addGroupsAndCages()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // At least 4 groups and 10 cages; the breed cycles through Breeds by index.
    for (int k = 0; k < std::max(4, m_animals / 500); ++k) {
        ZUCHTGRUPPE_ group;
        group.bez = QStringLiteral("%1 %2").arg(Breeds[k % Breeds.size()]).arg(k + 1);
        group.fell = Breeds[k % Breeds.size()];
        group.description = remark(100);
        group.colours = QStringList{pick(Colours), pick(Colours)};
        m_groups << store.breeding().addZuchtgruppe(group).trimmed();
    }
    for (int k = 0; k < std::max(10, m_animals / 10); ++k) {
        BECKEN_ cage;
        cage.bez = QStringLiteral("Gehege %1").arg(k + 1);
        cage.size = QStringLiteral("120x60");
        cage.bedding = QStringLiteral("20");
        cage.cycle = QStringLiteral("7");
        // The cleaning days cycle over 30 days, and each next cleaning falls 7 days later,
        // matching the cycle of "7".
        const QDate cleaned = QDate(2025, 1, 1).addDays(k % 30);
        cage.cleanedText = dayText(cleaned);
        cage.nextCleanText = dayText(cleaned.addDays(7));
        m_cages << store.cages().addBecken(cage).trimmed();
    }
}

void BreederFolderBuilder::addForeignAnimals()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Even k are given "männlich" and go into m_foreignBucks, so that list only holds the male
    // foreign animals that litters can take as fathers.
    for (int k = 0; k < std::max(4, m_animals / 25); ++k) {
        FREMDTIER_ animal;
        animal.name = someName();
        animal.sex = k % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        animal.clan = pick(m_origins);
        animal.color = QStringLiteral("ZB %1").arg(7000 + k);
        // Placed 400 days before the birth date of the stock animal at k × 25, so each one is
        // older than the stock born around that time.
        animal.birthText = dayText(bornOn(k * 25).addDays(-400));
        // The same "n" that addStockAnimal writes when it has no father.
        animal.mother = QStringLiteral("n");
        animal.father = QStringLiteral("n");
        const QString key = store.foreign().addFremdtier(animal).trimmed();
        COLOR_ colour;
        colour.rasse = pick(Breeds);
        colour.farbe = pick(Colours);
        colour.fcode = pick(ColourCodes);
        store.foreign().addFremdtierColor(key, colour);
        if (k % 2 == 0)
            m_foreignBucks << key;
    }
}

void BreederFolderBuilder::addArticles()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QStringList kinds{"Futter", "Einstreu", "Tierarzt", "Zubehör", "Verkauf", "Schau"};
    // There are always 24 articles, with kinds cycling every six; index 4 gets the sixth-listed...
    for (int k = 0; k < 24; ++k) {
        POSTEN_ article;
        article.bez = QStringLiteral("%1 %2").arg(kinds[k % kinds.size()]).arg(k + 1);
        article.kat = kinds[k % kinds.size()];
        article.menge = QStringLiteral("1");
        article.suffix = QStringLiteral("Stück");
        // Article k costs k + 3 and a half: article 0 costs "3,50".
        article.preis = QStringLiteral("%1,50").arg(3 + k);
        article.desc = remark(40);
        const QString id = store.cashBook().addPosten(article).trimmed();
        m_articles << id;
        BESTAND_ stock;
        stock.id = id;
        stock.menge = QString::number(k * 3);
        stock.suffix = article.suffix;
        stock.wert = QStringLiteral("%1,00").arg(k * 10);
        store.cashBook().addBestand(stock);
    }
}

QString BreederFolderBuilder::addStockAnimal(int i)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QDate born = bornOn(i).addDays(m_random.bounded(20));
    // The oldest animals were handed over or have died; the youngest are kept for breeding.
    const int r = percent();
    // The last tenth of the animals by index is young.
    const bool young = i >= m_animals * 9 / 10;
    // Young animals get status 1 with 70 % and 0 otherwise. Older ones get 2 under 40, 3 under 70,
    // 4 under 75, 1 under 90, and 0 for the rest.
    const int status = young ? (r < 70 ? 1 : 0) : r < 40 ? 2 : r < 70 ? 3 : r < 75 ? 4 : r < 90 ? 1 : 0;
    const int s = percent();
    // The same draw s decides the sex: under 52 "weiblich", under 92 "männlich", and "Kastrat"
    // above that, which joins neither parent list.
    const bool female = s < 52;
    // The first 2 % by index are always bought, so the earliest animals have an origin rather than
    // parents.
    const bool bought = percent() < 12 || i < m_animals / 50; // the first ones founded the stock

    STAMMTIER_ animal;
    animal.name = someName();
    animal.sex = female ? QStringLiteral("weiblich") : s < 92 ? QStringLiteral("männlich") : QStringLiteral("Kastrat");
    animal.status = QString::number(status);
    animal.birthText = dayText(born);
    animal.birth = born;
    if (bought) {
        animal.herkunft = pick(m_origins);
        animal.clan = pick(Kennels);
    }
    // Only status 1 gets a breeding group, while status 0 and 1 both get a cage and count as kept.
    if (status == 1)
        animal.linie = pick(m_groups);
    if (status <= 1)
        animal.becken = pick(m_cages);
    if (percent() < 35)
        animal.code = QStringLiteral("ZB %1").arg(10000 + i);
    animal.eyes = pick(Eyes);
    COLOR_ colour;
    colour.rasse = pick(Breeds);
    colour.farbe = pick(Colours);
    colour.zeichnung = pick(Markings);
    colour.fcode = pick(ColourCodes);
    // "Rex" is the one breed given "rx rx"; every other breed gets "Rx Rx".
    colour.rcode = colour.rasse == QLatin1String("Rex") ? QStringLiteral("rx rx") : QStringLiteral("Rx Rx");
    const QString id = store.stock().addStammtier(animal, colour, false).trimmed();
    // When the store returns no key, the animal gets no other records and joins none of the lists.
    if (id.isEmpty())
        return id;
    if (bought)
        m_bought.push_back({id, animal.herkunft, born});
    if (!bought) {
        // One father in ten is a foreign male, the rest are one of the last 2000 males. With no
        // male at all, the father is written as "n".
        const QString father = percent() < 10 ? pick(m_foreignBucks) : recent(m_males, 2000);
        store.pedigree().addEltern(ELTERN_{id, recent(m_females, 2000), father.isEmpty() ? QStringLiteral("n") : father});
    }
    store.husbandry().setBemerkung(id, remark(200 + int(m_random.bounded(300u))));
    store.husbandry().addPhoto(id, id + QStringLiteral("_1.jpg"), animal.name, 0, 0);
    addHusbandry(id, i, born, status);
    if (female) {
        // Litters as the proportion owes them by now, spread over the females.
        const int owed = int(qint64(m_litters) * (i + 1) / std::max(1, m_animals)) - m_littersMade;
        const QDate lastLitter = addLitters(id, i, born, std::clamp(owed, 0, 6));
        m_females.push_back(id);
        if (status == 1)
            m_breedingFemales.push_back({id, lastLitter});
    } else if (s < 92) {
        m_males.push_back(id);
    }
    if (status <= 1)
        m_kept.push_back(id);
    // Half of the animals bring bookings, dated 200 days after their birth.
    if (percent() < 50)
        addBookings(born.addDays(200));
    return id;
}

void BreederFolderBuilder::addHusbandry(const QString &id, int i, const QDate &born, int status)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Ten weighings are recorded, at days 0, 7, 14 and 21 and then every 60 days from day 240 to
    // day 540. The first four add 60 grams each and the rest 40, so a start of 100 goes 160, 220,
    // 280, 340, 380 and on up to 580.
    int grams = 90 + int(m_random.bounded(20u));
    for (int w = 0; w < 10; ++w) {
        WAAGE_ weighing;
        weighing.tid = id;
        weighing.dateText = dayText(born.addDays(w < 4 ? 7 * w : 60 * w));
        grams += w < 4 ? 60 : 40;
        weighing.gramm = QString::number(std::min(grams, 1300));
        if (w == 9)
            weighing.grund = QStringLiteral("Kontrolle vor der Schau");
        store.husbandry().addWaage(weighing);
    }
    // The leaving day falls 300 to 1199 days after birth. Status 2 and 4 get an ABGABE_ on it,
    // status 3 gets a TOD_ on it, and status 4 gets its TOD_ 700 days later.
    const QDate left = born.addDays(300 + m_random.bounded(900));
    if (status == 2 || status == 4) {
        ABGABE_ handOver;
        handOver.id = id;
        handOver.buyer = pick(m_buyers);
        handOver.dateText = dayText(left);
        handOver.price = QStringLiteral("%1,00").arg(20 + i % 40);
        handOver.remark = QStringLiteral("Mit Futterpaket und Abstammungsnachweis");
        store.sales().addAbgabe(handOver);
    }
    if (status == 3 || status == 4) {
        TOD_ death;
        death.id = id;
        death.dateText = dayText(left.addDays(status == 4 ? 700 : 0));
        death.cause = pick(Causes);
        store.sales().addTod(death);
    }
    if (percent() < 30) {
        // An animal that is shown takes part once or twice, 120 days apart, starting on day 200.
        for (int k = 0, shows = 1 + int(m_random.bounded(2u)); k < shows; ++k) {
            TROPHY_ result;
            result.tid = id;
            result.date = born.addDays(200 + 120 * k);
            result.veran = pick(Shows);
            result.verort = pick(Towns);
            result.platz = QStringLiteral("%1.").arg(1 + m_random.bounded(5));
            result.ausz = pick(Awards);
            result.juroren = QStringLiteral("%1 %2").arg(pick(Forenames), pick(Surnames));
            result.komment = remark(80);
            store.husbandry().addTrophy(result);
        }
    }
    if (percent() < 20) {
        const QDate ill = born.addDays(100 + m_random.bounded(600));
        const QString finding = pick(Findings);
        const QString vet = pick(m_vets);
        // The illness key is made from the day and "120000" and kept, so that the treatment can
        // refer to it.
        const QString illness = addIllness(id, ill, QStringLiteral("120000"), finding, vet, QStringLiteral("Baytril 2,5 %"));
        if (percent() < 50)
            addTreatment(illness, id, QStringLiteral("0,2 ml zweimal täglich"), 7, QStringLiteral("Baytril"), ill);
    }
    if (percent() < 25) {
        STAMMEXTRA_ extra;
        extra.id = id;
        extra.chip = QStringLiteral("276098106%1").arg(100000 + i);
        store.stock().addStammExtra(extra);
    }
}

QDate BreederFolderBuilder::addLitters(const QString &mother, int i, const QDate &born, int count)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QDate last;
    for (int k = 0; k < count; ++k) {
        const QString father = percent() < 10 ? pick(m_foreignBucks) : recent(m_males, 500);
        // Litter k comes 160 + 120 × k days after the mother's birth, plus up to 29 more days. Its
        // pairing is put 68 days before that day, and the separation 20 days before.
        const QDate day = born.addDays(160 + 120 * k + m_random.bounded(30));
        WURF_ litter;
        litter.mother = mother;
        litter.father = father;
        litter.dateText = dayText(day);
        const QString id = store.litters().addWurf(litter).trimmed();
        // A litter the store refuses ends this mother's litters, and the day of the last one that
        // was stored is returned.
        if (id.isEmpty())
            return last;
        ++m_littersMade;
        last = day;
        ZUCHTPAAR_ mating;
        mating.male = father;
        mating.female = mother;
        mating.matedText = dayText(day.addDays(-68));
        mating.togetherText = mating.matedText;
        mating.separatedText = dayText(day.addDays(-20));
        const QString entry = store.breeding().addZuchtpaar(mating).trimmed();
        // The pairing is linked to its litter by both keys, the mating's entry and the litter's
        // id.
        store.breeding().setZuchtpaarWurf(entry, id);
        // Every tenth litter is weighed on three days.
        QStringList days;
        // Whether a litter is weighed depends on (i + k) % 10, so roughly one litter in ten gets
        // three weighing days a week apart, and each young of that litter gets one weight per day.
        if ((i + k) % 10 == 0) {
            days = {dayText(day), dayText(day.addDays(7)), dayText(day.addDays(14))};
            store.husbandry().addJungWaageDaten(JUNGWAAGEDATEN_{id, days});
        }
        // Each litter has 2 to 6 young, numbered from 1.
        const int young = 2 + int(m_random.bounded(5u));
        for (int n = 1; n <= young; ++n)
            addYoung(id, n, day, days);
    }
    // A mother with litters has one chance in ten of a further pairing that gets no litter. It is
    // dated where the next litter's slot would begin, 150 + 120 × count days after her birth.
    if (count > 0 && percent() < 10) {
        ZUCHTPAAR_ failed; // a mating that brought no litter
        failed.male = recent(m_males, 500);
        failed.female = mother;
        failed.matedText = dayText(born.addDays(150 + 120 * count));
        store.breeding().addZuchtpaar(failed);
    }
    return last;
}

void BreederFolderBuilder::addYoung(const QString &litter, int number, const QDate &born,
                                    const QStringList &weighingDays)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    JUNGTIER_ young;
    young.wid = litter;
    // The young's key is the litter key, "j" and its number, and this is why MostLitters keeps
    // litter keys to five digits.
    young.tid = litter + QStringLiteral("j") + QString::number(number);
    young.name = pick(Names);
    young.sex = percent() < 50 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
    young.birthText = dayText(born);
    young.colorAdd = pick(Colours);
    // The single fate draw picks the outcome: under 60 the young is handed over 28 to 57 days
    // after birth, 60 to 64 it dies within 10 days, under 62 of those as a stillbirth, and at 65
    // or above it stays.
    const int fate = percent();
    if (fate < 60) {
        young.abnehmer = pick(m_buyers);
        young.handOverText = dayText(born.addDays(28 + m_random.bounded(30)));
        young.ex3 = QStringLiteral("%1,00").arg(20 + number * 5);
    } else if (fate < 65) {
        young.deathText = dayText(born.addDays(m_random.bounded(10)));
        young.cause = fate < 62 ? QStringLiteral("Totgeburt") : pick(Causes);
    }
    if (percent() < 20)
        young.remark = remark(60);
    store.litters().addJungtier(young);
    if (percent() < 30) {
        COLOR_ colour;
        colour.rasse = pick(Breeds);
        colour.farbe = young.colorAdd;
        colour.fcode = pick(ColourCodes);
        store.litters().addJungtierColor(young.tid, colour);
    }
    // Only young that stay can be reserved, and 30 % of them are.
    if (fate >= 65 && percent() < 30) {
        RESERVIERUNG_ reservation;
        reservation.animal = young.tid;
        reservation.buyer = pick(m_buyers);
        reservation.reserved = true;
        reservation.payment = 10;
        reservation.appointmentText = dayText(born.addDays(42));
        reservation.remark = QStringLiteral("Anzahlung erhalten");
        store.sales().addReservierung(reservation);
    }
    for (int d = 0; d < weighingDays.size(); ++d) {
        JUNGWAAGE_ weight;
        // A young weight's key joins the young's key and the day text. Its grams grow 45 a day
        // with 3 more per number: young 2 on the third day weighs 90 + 90 + 6 = 186.
        weight.id = young.tid + weighingDays[d];
        weight.wid = litter;
        weight.tid = young.tid;
        weight.dateText = weighingDays[d];
        weight.gramm = QString::number(90 + 45 * d + 3 * number);
        store.husbandry().addJungWaage(weight);
    }
}

void BreederFolderBuilder::addBookings(const QDate &day)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    EINNAHME_ income;
    // Every income goes to article 4, which addArticles always creates.
    income.posid = m_articles[4];
    income.menge = QStringLiteral("1");
    income.suffix = QStringLiteral("Stück");
    income.preis = QStringLiteral("%1,00").arg(20 + m_random.bounded(40));
    income.kunde = pick(m_origins); // partner keys: origins bare, other addresses with "x"
    income.verbrauch = false;
    income.datum = dayText(day);
    income.desc = QStringLiteral("Verkauf Jungtier");
    store.cashBook().addEinnahme(income);
    // Beyond the income, which every call adds, an expense comes in half the cases, an appointment
    // in 4 %, a note in 2 % and a diary entry in 2 %.
    if (percent() < 50) {
        AUSGABE_ expense;
        expense.posid = pick(m_articles);
        expense.menge = QString::number(1 + m_random.bounded(5));
        expense.suffix = QStringLiteral("Sack");
        expense.preis = QStringLiteral("%1,90").arg(5 + m_random.bounded(30));
        expense.datum = dayText(day.addDays(3));
        expense.handler = QStringLiteral("x") + pick(m_shops);
        expense.desc = QStringLiteral("Einkauf");
        store.cashBook().addAusgabe(expense);
    }
    if (percent() < 4) {
        TERMIN_ appointment;
        appointment.kat = QStringLiteral("Tierarzt");
        appointment.prio = QStringLiteral("1");
        appointment.kurz = QStringLiteral("Impfung und Zahnkontrolle");
        appointment.dateText = dayText(day.addDays(14));
        appointment.time = QStringLiteral("10:30");
        appointment.bem = remark(60);
        store.calendar().addTermin(appointment);
    }
    if (percent() < 2) {
        NOTIZ_ note;
        note.book = QStringLiteral("0");
        note.chapter = QStringLiteral("Notiz vom %1").arg(dayText(day));
        note.small = QStringLiteral("Zuchtplanung");
        note.bem = remark(200);
        note.dateText = dayText(day);
        store.calendar().addNotiz(note);
    }
    if (percent() < 2) {
        DIARY_ entry;
        entry.bez = QStringLiteral("Stallbuch");
        entry.dateText = dayText(day);
        entry.date = day;
        entry.julianDay = int(day.toJulianDay());
        entry.desc = remark(120);
        store.calendar().addDiary(QString(), entry);
    }
}

// A bought animal came a few weeks after its birth, at a price.
void BreederFolderBuilder::addPurchases()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Draws only from m_later, so turning this sheet on or off leaves every record made before it
    // unchanged. Each bought animal arrives 42 to 101 days after its birth, at 25 to 74.
    for (const Purchase &animal : m_bought) {
        HERKUNFTTIER_ bought;
        bought.id = animal.origin;
        bought.tid = animal.id;
        bought.gotDate = animal.born.addDays(42 + qint64(m_later.bounded(60u)));
        bought.got = dayText(bought.gotDate);
        bought.euro = QStringLiteral("%1,00").arg(25 + m_later.bounded(50u));
        store.addresses().addHerkunftTier(bought);
    }
}

// A third of the breeding females are paired again after their last litter,
// the latest pairs a few weeks before the folder's day.
void BreederFolderBuilder::addOpenMatings()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    for (const BreedingFemale &female : m_breedingFemales) {
        // One breeding female in three is paired again, and none are when there is no male to pair
        // them with.
        if (m_later.bounded(3u) != 0 || m_males.empty())
            continue;
        const QDate recently = today().addDays(-10 - qint64(m_later.bounded(50u)));
        // The pairing is taken from the later of two days: 40 days after her last litter, or 10 to
        // 59 days before today. A female with no stored litter uses the second.
        const QDate mated = female.lastLitter.isValid() ? std::max(female.lastLitter.addDays(40), recently) : recently;
        ZUCHTPAAR_ mating;
        mating.male = m_males[m_later.bounded(quint32(m_males.size()))];
        mating.female = female.id;
        mating.togetherText = dayText(mated.addDays(-3));
        mating.matedText = dayText(mated);
        store.breeding().addZuchtpaar(mating);
    }
}

QString BreederFolderBuilder::addIllness(const QString &id, const QDate &day, const QString &time,
                                        const QString &finding, const QString &vet, const QString &medicine)
{
    KRANKHEIT_ illness;
    illness.tid = id;
    illness.dateText = dayText(day);
    // The key is the animal's id, the day as ddMMyy and the time text, so one animal's illnesses
    // on the same day stay apart only through different times, as "120000" and "090000".
    illness.id = id + day.toString(QStringLiteral("ddMMyy")) + time;
    illness.bem = finding;
    illness.azid = vet;
    illness.med = medicine;
    ObjectDataStore::instance().husbandry().addKrankheit(illness);
    return illness.id;
}

void BreederFolderBuilder::addTreatment(const QString &illness, const QString &id, const QString &dose, int days,
                                        const QString &drug, const QDate &begun)
{
    MEDIKATION_ treatment;
    treatment.kid = illness;
    treatment.tid = id;
    treatment.dos = dose;
    treatment.dauer = days;
    treatment.arzn = drug;
    // The end is the start day plus the number of days: 7 days from a start on day 100 ends on day
    // 107.
    treatment.end = begun.addDays(days);
    ObjectDataStore::instance().husbandry().addMedikation(treatment);
}

// One animal in twenty of the stock is treated for months, into the time after the folder's day.
void BreederFolderBuilder::addLongTermTreatments()
{
    // Only kept animals, status 0 or 1, are considered, and one in twenty of them is picked using
    // m_later.
    for (const QString &id : m_kept) {
        if (m_later.bounded(20u) != 0)
            continue;
        // A start at most 299 days back with 365 days of treatment ends at least 66 days after
        // today.
        const QDate begun = today().addDays(-qint64(m_later.bounded(300u)));
        const QString vet = m_vets[int(m_later.bounded(quint32(m_vets.size())))];
        const QString illness = addIllness(id, begun, QStringLiteral("090000"),
                                           QStringLiteral("Chronische Atemwegserkrankung"), vet, QStringLiteral("Metacam"));
        addTreatment(illness, id, QStringLiteral("0,1 ml einmal täglich"), 365, QStringLiteral("Metacam"), begun);
    }
}
