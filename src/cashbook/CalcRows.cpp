/*
 * Collects the calculation's rows and totals for one BookingPeriod from the expense and income
 * bookings and from the animal tables. load chooses detailed rows, per-category sums or
 * per-article sums, first for bookings and then for animals, and finally sorts everything by the
 * day key. Each loader pads its rows through addRow and adds to the income, expense and
 * consumption totals, so running a loader twice on one object counts its bookings twice. Animal
 * sales come from the young-animal table and from hand-overs of stock animals, and purchases come
 * from the origin table, skipping animals from one's own breeding.
 */
#include "CalcRows.h"

#include "AUSGABE_.h"
#include "DatePicture.h"
#include "EINNAHME_.h"
#include "KassenAmount.h"
#include "KassenKategorien.h"
#include "KassenTierQuellen.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "StoreCashBook.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

using CalcTable = ObjectDataStore::TableId;

// The CalcWidget context lets these rows share their translations with the widget.
QString calcText(const char *text)
{
    return QCoreApplication::translate("CalcWidget", text);
}

// Animal dates are shown in the engine's fixed picture, whatever the user's format.
QString calcAnimalDate(const QByteArray &stored)
{
    return DatePicture::format(stored, QStringLiteral("DD.MM.CCYY"));
}

// The key is the Julian day number as text, and a date that does not parse gives "0", so such rows
// sort along with the summary rows.
QString calcDayKey(const QByteArray &stored)
{
    const QDate date = DatePicture::toDate(stored);
    return QString::number(date.isValid() ? date.toJulianDay() : 0);
}

QString calcDayKey(const QDate &date)
{
    return QString::number(date.isValid() ? date.toJulianDay() : 0);
}

QString calcSum(qint64 hundredths)
{
    return KassenAmount::text(hundredths);
}

QString calcSumOrEmpty(qint64 hundredths)
{
    // A zero amount gives an empty cell instead of a printed 0.
    return hundredths ? KassenAmount::text(hundredths) : QString();
}

QHash<QString, POSTEN_> calcArticles()
{
    QHash<QString, POSTEN_> articles;
    for (const POSTEN_ &article : ObjectDataStore::instance().cashBook().getPostenRows())
        articles.insert(article.id.simplified(), article);
    return articles;
}

// Rows of a table in the order of one of its columns, as the walk by that tag gives them.
QList<QStringList> calcWalk(CalcTable table, const QStringList &fields, int orderColumn)
{
    QList<QStringList> rows = ObjectDataStore::instance().readColumns(table, fields);
    // The columns are compared as strings, which orders stored CCYYMMDD dates by day; the stable
    // sort keeps the read order for equal keys.
    std::stable_sort(rows.begin(), rows.end(), [orderColumn](const QStringList &a, const QStringList &b) {
        return a.value(orderColumn) < b.value(orderColumn);
    });
    return rows;
}

} // namespace

CalcRows::CalcRows(const BookingPeriod &period, std::function<void()> pending)
    : m_period(period), m_pending(std::move(pending))
{
}

// A category request takes precedence over an article request. Without bookings, either request
// still makes the animals appear as sums instead of single rows.
void CalcRows::load(const Sources &sources)
{
    if (sources.byCategory) {
        if (sources.bookings) {
            sumAusgabenKat();
            sumEinnahmenKat();
        }
    } else if (sources.byArticle) {
        if (sources.bookings) {
            sumAusgabenPosten();
            sumEinnahmenPosten();
        }
    } else if (sources.bookings) {
        loadAusgaben();
        loadEinnahmen();
    }
    if (sources.animals) {
        if (sources.byCategory || sources.byArticle) {
            sumVerkauft();
            sumGekauft();
        } else {
            loadVerkauft();
            loadGekauft();
        }
    }
    // Keys are compared as numbers, so "0" summary rows come before every dated row; because the
    // sort is stable, rows of the same day keep the order their loaders added them in.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const QStringList &a, const QStringList &b) {
        return a[1].toLongLong() < b[1].toLongLong();
    });
}

void CalcRows::addRow(QStringList row)
{
    // Padding to ten cells makes every later index safe; a seven-cell expense row gets three empty
    // ones.
    while (row.size() < 10)
        row.append(QString());
    m_rows.append(row);
}

void CalcRows::loadAusgaben()
{
    const QHash<QString, POSTEN_> articles = calcArticles();
    for (const AUSGABE_ &booking : ObjectDataStore::instance().cashBook().getAusgabeRows()) {
        // The read date is tested, so an undated booking only passes an undated period.
        if (!m_period.contains(booking.date))
            continue;
        // An unknown article ID gives a default POSTEN_, so the row shows an empty category and
        // name but still counts.
        const POSTEN_ article = articles.value(booking.posid.simplified());
        // The price goes into the expense slot, after an empty income slot.
        addRow({booking.datum, calcDayKey(booking.date), article.kat, article.bez, booking.menge.simplified(),
                QString(), booking.preis.simplified()});
        m_expense += KassenAmount::stored(booking.preis);
    }
}

void CalcRows::loadEinnahmen()
{
    const QHash<QString, POSTEN_> articles = calcArticles();
    for (const EINNAHME_ &booking : ObjectDataStore::instance().cashBook().getEinnahmeRows()) {
        if (!m_period.contains(booking.date))
            continue;
        const POSTEN_ article = articles.value(booking.posid.simplified());
        const QString price = booking.preis.simplified();
        // A consumption booking puts its price into the consumption slot and total; any other
        // booking puts it into income.
        addRow({booking.datum, calcDayKey(booking.date), article.kat, article.bez, booking.menge.simplified(),
                booking.verbrauch ? QString() : price, QString(), booking.verbrauch ? price : QString()});
        (booking.verbrauch ? m_consumption : m_income) += KassenAmount::stored(booking.preis);
    }
}

// No animal passes "ohne Angabe" nor without a date: the animal rows need a day.
bool CalcRows::animalDatePasses(const QByteArray &stored) const
{
    // An undated period lets no animal through, although containsStored would accept blank dates
    // for it.
    return !m_period.isUndated() && m_period.containsStored(QString::fromLatin1(stored));
}

QList<CalcRows::Animal> CalcRows::soldAnimals()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<Animal> animals;
    const QSet<QString> reserved = KassenTierQuellen::reservierteJungtiere();
    const QStringList youngFields{QStringLiteral("WID"), QStringLiteral("TID"), QStringLiteral("NAME"),
                                  QStringLiteral("ABAM"), QStringLiteral("EX3"), QStringLiteral("SID")};
    // The callback runs after every 80th young animal that passes the reservation and SID filter,
    // before its date is tested; 200 such animals call it twice.
    int countdown = 80;
    for (const QStringList &row : calcWalk(CalcTable::Litanim, youngFields, 0)) {
        // Reserved young animals and those with a non-empty SID are not counted as sold.
        if (reserved.contains(row.value(1).simplified()) || !row.value(5).simplified().isEmpty())
            continue;
        if (--countdown == 0) {
            countdown = 80;
            if (m_pending)
                m_pending();
        }
        const QByteArray date = row.value(3).toLatin1();
        if (!animalDatePasses(date))
            continue;
        const qint64 price = KassenAmount::stored(row.value(4));
        // A young animal's price is shown reformatted and its key is the TID.
        animals.append({date, row.value(2).simplified(), calcSum(price), price, row.value(1), true});
    }
    QHash<QString, QStringList> stock;
    const QList<QStringList> handOvers = calcWalk(
        CalcTable::Staab, {QStringLiteral("ID"), QStringLiteral("ABAM"), QStringLiteral("PREIS")}, 1);
    // The stock table is read only when there are hand-overs to match.
    if (!handOvers.isEmpty()) {
        for (const QStringList &row :
             store.readColumns(CalcTable::Basis, {QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("STATUS")}))
            stock.insert(row.value(0).simplified(), row);
    }
    for (const QStringList &row : handOvers) {
        const QStringList animal = stock.value(row.value(0).simplified());
        const int status = animal.value(2).trimmed().toInt();
        // Only hand-overs of stock animals with status 2 or 4 count; the price shows as stored,
        // without reformatting.
        if (animal.isEmpty() || (status != 2 && status != 4))
            continue;
        const QByteArray date = row.value(1).toLatin1();
        if (!animalDatePasses(date))
            continue;
        animals.append({date, animal.value(1).simplified(), row.value(2).simplified(), KassenAmount::stored(row.value(2)),
                        animal.value(0).simplified(), false});
    }
    return animals;
}

QList<CalcRows::Animal> CalcRows::boughtAnimals()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Own-bred stock animals carry the own-breeding origin here: no purchases.
    const QString ownBreeding = KassenTierQuellen::eigeneZuchtId();
    QList<Animal> animals;
    QHash<QString, QString> names;
    bool namesRead = false;
    const QStringList fields{QStringLiteral("ID"), QStringLiteral("T_ID"), QStringLiteral("GOT"),
                             QStringLiteral("EURO")};
    for (const QStringList &row : calcWalk(CalcTable::Originanim, fields, 2)) {
        // Origins from one's own breeding are not purchases and are skipped.
        if (KassenTierQuellen::isEigeneZucht(row.value(0), ownBreeding))
            continue;
        const QByteArray date = row.value(2).toLatin1();
        if (!animalDatePasses(date))
            continue;
        // Names are read once, and only when the first origin row passes the date test.
        if (!namesRead) {
            for (const QStringList &animal :
                 store.readColumns(CalcTable::Basis, {QStringLiteral("ID"), QStringLiteral("NAME")}))
                names.insert(animal.value(0).simplified(), animal.value(1).simplified());
            namesRead = true;
        }
        const QString id = row.value(1).simplified();
        const auto known = names.constFind(id);
        const qint64 price = KassenAmount::stored(row.value(3));
        // An animal missing from the stock table gets an empty name and the key "nf".
        animals.append({date, known == names.cend() ? QString() : *known, calcSum(price), price,
                        known == names.cend() ? QStringLiteral("nf") : id, false});
    }
    return animals;
}

void CalcRows::loadVerkauft()
{
    for (const Animal &animal : soldAnimals()) {
        // Each animal is one unit, "1.00", and its date is shown in the fixed picture, whatever
        // the user's format.
        addRow({calcAnimalDate(animal.date), calcDayKey(animal.date),
                animal.young ? calcText(QT_TRANSLATE_NOOP("CalcWidget", "Jungtier verkauft")) : calcText(QT_TRANSLATE_NOOP("CalcWidget", "Tier verkauft")), animal.name,
                QStringLiteral("1.00"), animal.priceText, QString(), QString(), animal.key});
        m_income += animal.price;
    }
}

void CalcRows::loadGekauft()
{
    for (const Animal &animal : boughtAnimals()) {
        addRow({calcAnimalDate(animal.date), calcDayKey(animal.date), calcText(QT_TRANSLATE_NOOP("CalcWidget", "Tier gekauft")), animal.name,
                QStringLiteral("1.00"), QString(), animal.priceText, QString(), animal.key});
        m_expense += animal.price;
    }
}

void CalcRows::sumVerkauft()
{
    qint64 sum = 0;
    const QList<Animal> animals = soldAnimals();
    for (const Animal &animal : animals)
        sum += animal.price;
    // The quantity cell shows the number of animals as an amount: three animals give calcSum(300).
    addRow({QStringLiteral("---"), QStringLiteral("0"), calcText(QT_TRANSLATE_NOOP("CalcWidget", "Tier verkauft")), QStringLiteral("---"),
            calcSum(animals.size() * 100), calcSum(sum)});
    m_income += sum;
}

void CalcRows::sumGekauft()
{
    qint64 sum = 0;
    const QList<Animal> animals = boughtAnimals();
    for (const Animal &animal : animals)
        sum += animal.price;
    addRow({QStringLiteral("---"), QStringLiteral("0"), calcText(QT_TRANSLATE_NOOP("CalcWidget", "Tier gekauft")), QStringLiteral("---"),
            calcSum(animals.size() * 100), QString(), calcSum(sum)});
    m_expense += sum;
}

// This already adds to m_expense, so its callers must not add the sums again.
QHash<QString, qint64> CalcRows::expenseByArticle()
{
    QHash<QString, qint64> sums;
    for (const AUSGABE_ &booking : ObjectDataStore::instance().cashBook().getAusgabeRows()) {
        if (!m_period.contains(booking.date))
            continue;
        const qint64 price = KassenAmount::stored(booking.preis);
        sums[booking.posid.simplified()] += price;
        m_expense += price;
    }
    return sums;
}

void CalcRows::incomeByArticle(QHash<QString, qint64> &sold, QHash<QString, qint64> &used)
{
    for (const EINNAHME_ &booking : ObjectDataStore::instance().cashBook().getEinnahmeRows()) {
        if (!m_period.contains(booking.date))
            continue;
        const qint64 price = KassenAmount::stored(booking.preis);
        (booking.verbrauch ? used : sold)[booking.posid.simplified()] += price;
        (booking.verbrauch ? m_consumption : m_income) += price;
    }
}

void CalcRows::sumAusgabenKat()
{
    const QHash<QString, POSTEN_> articles = calcArticles();
    QHash<QString, qint64> sums;
    // Sums are regrouped by the article's category; an article that is not found falls under the
    // empty category.
    const QHash<QString, qint64> byArticle = expenseByArticle();
    for (auto it = byArticle.cbegin(); it != byArticle.cend(); ++it)
        sums[articles.value(it.key()).kat] += it.value();
    // Rows follow the bookable categories' order; a category that is not in that list, or has a
    // zero sum, gets no row but is still in the total.
    for (const QString &category : KassenKategorien::bookable()) {
        if (const qint64 sum = sums.value(category))
            addRow({QStringLiteral("---"), QStringLiteral("0"), category, calcText(QT_TRANSLATE_NOOP("CalcWidget", "Ausgaben")), QStringLiteral("-"),
                    QString(), calcSum(sum)});
    }
}

void CalcRows::sumEinnahmenKat()
{
    const QHash<QString, POSTEN_> articles = calcArticles();
    QHash<QString, qint64> soldByArticle;
    QHash<QString, qint64> usedByArticle;
    incomeByArticle(soldByArticle, usedByArticle);
    QHash<QString, qint64> income;
    QHash<QString, qint64> own;
    for (auto it = soldByArticle.cbegin(); it != soldByArticle.cend(); ++it)
        income[articles.value(it.key()).kat] += it.value();
    for (auto it = usedByArticle.cbegin(); it != usedByArticle.cend(); ++it)
        own[articles.value(it.key()).kat] += it.value();
    for (const QString &category : KassenKategorien::bookable()) {
        const qint64 sold = income.value(category);
        const qint64 used = own.value(category);
        // A category gets a row when it has either income or consumption; the missing side stays
        // empty.
        if (sold || used)
            addRow({QStringLiteral("---"), QStringLiteral("0"), category, calcText(QT_TRANSLATE_NOOP("CalcWidget", "Verbrauch/Verkauf")),
                    QStringLiteral("-"), calcSumOrEmpty(sold), QString(), calcSumOrEmpty(used)});
    }
}

void CalcRows::sumAusgabenPosten()
{
    const QHash<QString, qint64> sums = expenseByArticle();
    const QHash<QString, POSTEN_> articles = calcArticles();
    // Rows follow getPostenIds' order, and a booked ID that is not in that list counts only in the
    // total.
    for (const QString &id : ObjectDataStore::instance().cashBook().getPostenIds()) {
        const qint64 sum = sums.value(id.simplified());
        if (!sum)
            continue;
        const POSTEN_ article = articles.value(id.simplified());
        // Column 0 holds the label instead of a date, and the key "0" puts these rows first.
        addRow({calcText(QT_TRANSLATE_NOOP("CalcWidget", "Ausgaben")), QStringLiteral("0"), article.kat, article.bez, QStringLiteral("-"), QString(),
                calcSum(sum)});
    }
}

void CalcRows::sumEinnahmenPosten()
{
    QHash<QString, qint64> income;
    QHash<QString, qint64> own;
    incomeByArticle(income, own);
    const QHash<QString, POSTEN_> articles = calcArticles();
    for (const QString &id : ObjectDataStore::instance().cashBook().getPostenIds()) {
        const qint64 sold = income.value(id.simplified());
        const qint64 used = own.value(id.simplified());
        // An article is left out only when both its income and its consumption are zero.
        if (!sold && !used)
            continue;
        const POSTEN_ article = articles.value(id.simplified());
        addRow({calcText(QT_TRANSLATE_NOOP("CalcWidget", "Verbrauch/Verkauf")), QStringLiteral("0"), article.kat, article.bez, QStringLiteral("-"),
                calcSumOrEmpty(sold), QString(), calcSumOrEmpty(used)});
    }
}
