/*
 * Builds the sales sheet in two sections: section 0 lists the sold young from the litters store,
 * and section 1 lists the stock animals handed over from the sales store. Both parts take their
 * table, group, sum and total rows from a SalesListRows made by listRows, so numbering and
 * captions match. m_year and m_groups are set in the constructor and decide which years print and
 * whether each year gets a group row. Each part makes its own VerkaufsBuyers, so buyer names are
 * cached per part.
 */
#include "VerkaufsParser.h"

#include "ABGABE_.h"
#include "COLORDATA_.h"
#include "DatePicture.h"
#include "HtmlTemplate.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SalesListRows.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "YoungByYearList.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace {

// Buyer designations, each buyer looked up once per list.
class VerkaufsBuyers
{
public:
    // A blank key maps to an empty name without any store lookup. Any other key is looked up once,
    // and later calls return the stored result, even when that result is empty.
    QString name(const QString &key)
    {
        auto found = m_names.constFind(key);
        if (found == m_names.constEnd())
            found = m_names.insert(
                key, key.trimmed().isEmpty() ? QString() : ObjectDataStore::instance().addresses().getAbnehmerName(key).simplified());
        return *found;
    }

private:
    QHash<QString, QString> m_names;
};

} // namespace

// The year text becomes m_year through YoungByYearList::yearValue. The settings are read before
// build() because both parts use them while build() runs.
VerkaufsParser::VerkaufsParser(int width, const QString &year)
    : ReportSheet(width), m_year(YoungByYearList::yearValue(year))
{
    const ProgramSettings &settings = ProgramSettings::instance();
    m_numbering = settings.readInt(SettingId::Vnum) != 0;
    // Group rows need Vjahr to be non-zero and Verklisort to be zero. Any other Verklisort value
    // turns them off.
    m_groups = settings.readInt(SettingId::Vjahr) != 0 && settings.readInt(SettingId::Verklisort) == 0;
    build();
}

QString VerkaufsParser::forChoice(const SheetChoice &choice)
{
    return VerkaufsParser(-1, YoungByYearList::yearText(choice)).htmlText();
}

HtmlFragment VerkaufsParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Verkäufe</title>"
                           "</head><body><table bgcolor=#FFFFFF width=%1><tr><td><table bgcolor=#E2E2E2 border=0 "
                           "width=100%><tr><td align=\"center\"><font size=+2>Verkäufe Jungtiere/Stammtiere</td></tr>"
                           "</table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(QStringLiteral("<tr><td><hr></td></tr><tr><td></td></tr>")).fill()
           + HtmlTemplate(tr("<tr><td bgcolor=#F2F2F2><big>verkaufte Jungtiere:</big></td></tr>")).fill();
}

SalesListRows VerkaufsParser::listRows() const
{
    // Both parts get a list with the same numbering flag and the same column captions.
    return SalesListRows(m_numbering, tr("Abnehmer"), tr("Abgabe"), tr("Geschlecht"));
}

HtmlFragment VerkaufsParser::section(int index)
{
    // Index 0 gives the young part; every other index gives the stock part.
    return index == 0 ? youngPart() : stockPart();
}

HtmlFragment VerkaufsParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr></table>")).fill();
}

// Young sold: a hand-over day or a buyer that exists, and not taken into the
// stock; by year, each year's rows by day, then key.
HtmlFragment VerkaufsParser::youngPart()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    SalesListRows rows = listRows();
    HtmlFragment html = rows.opening();
    VerkaufsBuyers buyers;
    QMap<int, QList<JUNGTIER_>> years;
    for (JUNGTIER_ &young : store.litters().getJungtierRows()) {
        // The buyer key is replaced by the looked-up name first. A key whose name comes back empty
        // therefore counts as no buyer in the test below.
        young.abnehmer = buyers.name(young.abnehmer);
        // A young with a non-blank sid has gone into the stock and is skipped. So is one with
        // neither hand-over text nor a buyer.
        if ((young.handOverText.isEmpty() && young.abnehmer.isEmpty()) || !young.sid.simplified().isEmpty())
            continue;
        // Undated hand-overs gather under key 0, which the ascending QMap puts first.
        years[young.handOver.isValid() ? young.handOver.year() : 0].append(young);
    }
    const QString none = tr("keine Angabe");
    qint64 total = 0;
    for (auto it = years.begin(); it != years.end(); ++it) {
        const int year = it.key();
        // m_year 1 lets no year through, and -1 lets every year through. Any other value keeps
        // only that one year.
        if (m_year == 1 || (m_year != -1 && year != m_year))
            continue;
        QList<JUNGTIER_> &sold = it.value();
        // Within a year, rows go by hand-over day, then by key. stable_sort keeps the read order
        // for equal pairs.
        std::stable_sort(sold.begin(), sold.end(), [](const JUNGTIER_ &a, const JUNGTIER_ &b) {
            return std::pair(a.handOver, a.tid) < std::pair(b.handOver, b.tid);
        });
        if (m_groups)
            html += rows.groupRow(year < 100 ? none : QString::number(year));
        qint64 sum = 0;
        for (const JUNGTIER_ &young : std::as_const(sold)) {
            // SalesListRows::cents turns the price text into the integer that the sums and the
            // total add up.
            const qint64 price = SalesListRows::cents(young.ex3);
            sum += price;
            html += rows.dataRow(young.abnehmer, young.handOverText, price, young.name, young.sex, young.birthText,
                                 store.litters().getJungtierColor(young.tid).namesText);
            rowBuilt();
        }
        total += sum;
        // A per-year sum row appears only when all years are listed, and never for a year whose
        // sum is zero.
        if (m_year == -1 && sum > 0)
            html += rows.sumRow(year < 100 ? QStringLiteral("---") : QString::number(year), sum, true);
    }
    // The total row is left out when no listed young had a price.
    if (total > 0)
        html += rows.totalRow(total);
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

// Stock hand-overs in the order of their day; the animal's status, looked up
// by its key, must still say sold.
HtmlFragment VerkaufsParser::stockPart()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    SalesListRows rows = listRows();
    HtmlFragment html =
        HtmlTemplate(tr("<tr><td></td></tr><tr><td colspan=1><hr></td></tr><tr><td></td></tr><tr><td  bgcolor=#F2F2F2>"
                        "<big>verkaufte Stammtiere:</big></td></tr>"))
            .fill()
        + rows.opening();
    VerkaufsBuyers buyers;
    qint64 total = 0;
    qint64 sum = 0;
    std::optional<int> group;
    for (const ABGABE_ &handOver : store.sales().getAllAbgaben()) {
        // An undated hand-over counts as year 0.
        const int year = handOver.date.isValid() ? handOver.date.year() : 0;
        // m_year 0 keeps years up to 10, which covers the undated ones. A year above 1 keeps only
        // that year. -1 and 1 keep every year.
        if ((m_year > 1 && year != m_year) || (m_year == 0 && year > 10))
            continue;
        const STAMMTIER_ animal = store.stock().getStammtier(handOver.id);
        if (animal.status.trimmed() != QLatin1String("2") && animal.status.trimmed() != QLatin1String("4"))
            continue;
        // A change of year closes the running group. Its sum is written first if above zero, then
        // the new group row follows and the sum restarts at zero.
        if (m_groups && group != year) {
            if (group && sum > 0)
                html += rows.sumRow(QString::number(*group), sum, false);
            html += rows.groupRow(QString::number(year));
            group = year;
            sum = 0;
        }
        const qint64 price = SalesListRows::cents(handOver.price);
        sum += price;
        total += price;
        html += rows.dataRow(buyers.name(handOver.buyer),
                             DatePicture::format(DatePicture::fromDate(handOver.date), QStringLiteral("DD.MM.CCYY")),
                             price, animal.name, animal.sex, animal.birthText,
                             store.stock().getStammColorNames(handOver.id));
        rowBuilt();
    }
    // The last group's sum is written only if it differs from the total. Groups 2020 with 50 and
    // 2021 with 30 give sum rows 50 and 30 and a total of 80. 2020 alone gives only the total of
    // 50.
    if (group && sum > 0 && sum != total)
        html += rows.sumRow(QString::number(*group), sum, false);
    if (total > 0)
        html += rows.totalRow(total);
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

#include "moc_VerkaufsParser.cpp"
