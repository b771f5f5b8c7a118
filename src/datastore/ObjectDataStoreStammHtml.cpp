/*
 * Builds Qt rich-text HTML from the Basis table for three views: one animal's info card, the list
 * of a breeding group, and statistics on the breeding animals. Each method finds its rows itself,
 * by an ID lookup, by a walk in STATUS tag order, or by a seek on status 1. It then fills a
 * translated template with QString::arg. The two list methods switch Basis to its STATUS tag and
 * leave it selected. Every inserted value is HTML-escaped first.
 */
#include "ObjectDataStore.h"

#include "StammRows.h"
#include "TableRows.h"
#include "AppPaths.h"
#include "Clock.h"

#include <QCoreApplication>

#include <cmath>

using Id = ObjectDataStore::TableId;

namespace {
constexpr int IdWidth = 7;

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Share of part in total in per cent, cut towards zero; 0 when there is no total.
double percentOf(double part, double total)
{
    // Example: 3 of 7 gives 3 / 0.07 = 42.857…, which is cut to 42. A total of 0 or below gives 0
    // rather than a division by zero.
    return total > 0 ? std::trunc(part / (total * 0.01)) : 0.0;
}
} // namespace

// Every value is escaped and each template filled in one pass, so that a "%1"
// or markup in a name stays text.
QString ObjectDataStore::getStammHtml(const QString &id, const QString &caption)
{
    // The ID is fitted to the stored width of seven so that it matches the key. An unknown ID
    // yields an empty string instead of a card.
    const QString key = rows::fitKey(id, IdWidth);
    const xbase::Table *row = findStamm(key);
    if (!row)
        return QString();
    const QString name = rows::text(*row, QStringLiteral("NAME"));
    const QString birth = stammrows::shownDate(*row, QStringLiteral("BIRTH"), datePicture());
    const QString herkunft = rows::stored(*row, QStringLiteral("HERKUNFT"));
    // The stored HERKUNFT key is resolved to an origin whose clan fills the Zuchtname cell and
    // whose bez fills the Züchter cell.
    const HERKUNFT_ origin = getHerkunft(herkunft);
    const QString picture = getStammPicturePath(key);
    const QString icon = AppPaths::instance().iconsDir() + QStringLiteral("zstamm_pic.xpm");
    // Column 10 of the animal's record supplies the Farbschlag text.
    const QString colours = getStammField(key, 10);
    // With a picture, the card gains a right-hand cell spanning five rows and a blue header.
    // Without one, it keeps three columns and a green header.
    if (!picture.isEmpty()) {
        // The last marker is %9, not %8. Multi-value arg fills the markers present in ascending
        // order, so the eighth value, the breeder, still lands in the Züchter cell.
        return tr("<qt><table><tr><td colspan=3 bgcolor=#D7D7ff><b>%1</b></td><td align=\"right\"><img src=\"%2\" />"
                  "</td></tr><tr><td colspan=6><b>_____________________</b></td></tr><tr><td width=20><b>Name:</b>"
                  "</td><td colspan=2>%3</td><td rowspan=5><img src=\"%4\" width=80 height=80/></td></tr><tr>"
                  "<td width=20><b>Zuchtname:</b></td><td colspan=2>%5</td></tr><tr><td width=20><b>geboren:</b>"
                  "</td><td colspan=2>%6</td></tr><tr><td width=20><b>Farbschlag:</b></td><td colspan=2>%7</td>"
                  "</tr><tr><td width=20><b>Züchter:</b></td><td colspan=2>%9</td></tr></table>")
            .arg(escaped(caption), escaped(icon), escaped(name), escaped(picture), escaped(origin.clan),
                 escaped(birth), escaped(colours), escaped(origin.bez));
    }
    return tr("<qt><table><tr><td colspan=2 bgcolor=#D7FFD7><b>%1</b></td><td align=\"right\"><img src=\"%2\" /></td>"
              "</tr><tr><td colspan=3><b>_____________________</b></td></tr><tr><td width=20><b>Name:</b></td>"
              "<td colspan=2>%3</td></tr><tr><td width=20><b>Zuchtname:</b></td><td colspan=2>%4</td></tr><tr>"
              "<td width=20><b>geboren:</b></td><td colspan=2>%5</td></tr><tr><td width=20><b>Farbschlag:</b></td>"
              "<td colspan=2>%6</td></tr><tr><td width=20><b>Züchter:</b></td><td colspan=2>%7</td></tr></table>")
        .arg(escaped(caption), escaped(icon), escaped(name), escaped(origin.clan), escaped(birth), escaped(colours),
             escaped(origin.bez));
}

QString ObjectDataStore::getZuchtStammHtml(const QString &gruppe)
{
    QString html = QStringLiteral("<html><table border=0 cellpadding=2>");
    // Without a Basis table, the result is still a complete but empty table.
    xbase::Table *basis = table(Id::Basis);
    if (basis) {
        // The group is fitted to the LINIE field's width because the comparison below is with the
        // stored, blank-padded value.
        const QString key = rows::fitKey(gruppe, rows::fieldWidth(*basis, QStringLiteral("LINIE")));
        const int status = basis->fieldIndex(QStringLiteral("STATUS"));
        basis->selectTag(basis->tagIndex(QStringLiteral("STATUS TAG")));
        // Every row is walked and filtered rather than sought. Only rows whose LINIE equals the
        // group and whose STATUS is 1 produce a line.
        for (xbase::Status s = basis->top(); s == xbase::Status::Ok; s = basis->skip(1)) {
            if (rows::stored(*basis, QStringLiteral("LINIE")) != key || basis->toLong(status) != 1)
                continue;
            const QString id = rows::stored(*basis, QStringLiteral("ID"));
            // Each line links to A: followed by the stored, padded ID, then shows the name, sex
            // and getStammColor's colour names.
            html += tr("<tr><td><b><a href=\"A:%0\">%1,</a></b></td><td>%2</td><td>%3</td></tr>")
                        .arg(escaped(id), escaped(rows::text(*basis, QStringLiteral("NAME"))),
                             escaped(rows::text(*basis, QStringLiteral("SEX"))),
                             escaped(getStammColor(id, false).namesText));
        }
    }
    return html + QStringLiteral("</table></html>");
}

// Castrates and animals without a sex word count in the ages but in neither sex.
QString ObjectDataStore::getZuchttierStatistikHtml()
{
    double males = 0;
    double females = 0;
    double ageSum = 0;
    int dated = 0;
    int youngest = 0;
    int oldest = 0;
    xbase::Table *basis = table(Id::Basis);
    if (basis) {
        const QDate today = Clock::today();
        const QString male = tr("m");
        const QString female = tr("w");
        const int birthField = basis->fieldIndex(QStringLiteral("BIRTH"));
        basis->selectTag(basis->tagIndex(QStringLiteral("STATUS TAG")));
        const QString key = rows::fitKey(QStringLiteral("1"), rows::fieldWidth(*basis, QStringLiteral("STATUS")));
        // Seeking "1" fitted to the STATUS width and repeating seekNext visits only the rows with
        // status 1, in tag order.
        for (xbase::Status s = basis->seek(key); s == xbase::Status::Ok; s = basis->seekNext(key)) {
            const QString sex = rows::stored(*basis, QStringLiteral("SEX"));
            // A male is any sex whose first character is that of the translated m. Anything else
            // counts as female only if it contains the translated w.
            if (!sex.isEmpty() && !male.isEmpty() && sex.at(0) == male.at(0))
                ++males;
            else if (sex.contains(female))
                ++females;
            // BIRTH is read as raw bytes with the year in the first four, month and day after it.
            // A blank or zero year skips the age figures, but the sex count above has already been
            // made.
            const QByteArray birth = basis->raw(birthField);
            const int year = birth.left(4).toInt();
            if (year == 0)
                continue;
            const int age = int(QDate(year, birth.mid(4, 2).toInt(), birth.mid(6, 2).toInt()).daysTo(today));
            ageSum += age;
            ++dated;
            // Zero means "not yet set" for both extremes, so the first dated row sets them. With
            // no dated row, both stay 0.
            if (age < youngest || youngest == 0)
                youngest = age;
            if (age > oldest || oldest == 0)
                oldest = age;
        }
    }
    // The total counts only rows classed as male or female, so the percentages refer to those and
    // not to every status-1 row.
    const double total = males + females;
    // The average is cut to whole days, then shown with two decimals: 4001 / 3 = 1333.67 → 1333 →
    // "1333.00".
    const double averageAge = dated > 0 ? std::trunc(ageSum / dated) : 0.0;
    auto general = [](double value) { return QString::number(value, 'g', 6); };
    auto twoDecimals = [](double value) { return QString::number(value, 'f', 2); };
    return QCoreApplication::translate(
               "QObject",
               "<tr><td><table width=100%><tr><td width=60%><table width=100%><tr><td colspan=2 bgcolor=#FFFFFF>"
               "<font size=+2><b>Zuchttierdaten</b></font></td></tr><tr bgcolor=#e2eaff><td>Aktuelle Zahl an "
               "Zuchttieren:</td><td align=\"right\">%1</td></tr><tr><td>davon männlich:</td><td align=\"right\">%2"
               "</td><td align=\"right\">-> %3 %</td></tr><tr bgcolor=#e2eaff><td>davon weiblich:</td>"
               "<td align=\"right\">%4</td><td align=\"right\">-> %5 %</td></tr><tr><td>Durchschnittsalter (Tage):"
               "</td><td align=\"right\">%6</td></tr><tr bgcolor=#e2eaff><td>Ältestes Zuchttier (Tage):</td>"
               "<td align=\"right\">%7</td></tr><tr><td>Jüngstes Zuchttier (Tage):</td><td align=\"right\">%8</td>"
               "</tr></table></td><td width=40%></td></tr></table></td></tr>")
        .arg(general(total), general(males), twoDecimals(percentOf(males, total)), general(females),
             twoDecimals(percentOf(females, total)), twoDecimals(averageAge), QString::number(oldest),
             QString::number(youngest));
}
