/*
 * Builds the breeder block's address lines from the user's own breeding record and fits them to a
 * width. ofVariant reads the line switches and the font from a TitleDesign and passes the lines
 * through ownLines and then fit.
 */
#include "BreederLines.h"

#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "PageText.h"
#include "StoreAddresses.h"
#include "StringTables.h"
#include "TitleDesign.h"

#include <QFontMetrics>

namespace BreederLines {

QStringList fit(const QFontMetrics &metrics, const QStringList &lines, int limit)
{
    int kept = 280;
    QStringList fitted;
    for (const QString &line : lines) {
        // A line is cut only when its width plus 10 exceeds limit, and limit then grows to that
        // width even when the line was cut. For example, with limit 380 and lines giving t = 300,
        // 500, 450, the first is kept, the second is cut to 355 and limit becomes 500, so the
        // third is kept whole.
        const int t = metrics.horizontalAdvance(line) + 10;
        if (t <= kept) {
            fitted.append(line);
        } else if (t <= limit) {
            fitted.append(line);
            kept = t;
        } else {
            fitted.append(PageText::cutToWidth(metrics, line, limit - 25, 0));
            kept = limit - 10;
        }
        limit = std::max(limit, t);
    }
    return fitted;
}

QStringList ownLines(const QList<int> &switches)
{
    const HERKUNFT_ own = ObjectDataStore::instance().addresses().getHerkunftByName(MyBreeding);
    const QString fields[] = {own.nachname, own.strasse, own.plz, own.mail, own.http, own.telp};
    QStringList lines;
    for (int i = 0; i < 6; ++i) {
        // switches.value gives 0 past the end of the list, so a short list turns the missing lines
        // off.
        if (switches.value(i) != 0)
            lines.append(fields[i]);
    }
    return lines;
}

QStringList ofVariant(const TitleDesign &design, int limit)
{
    return fit(QFontMetrics(design.font(11)), ownLines(design.intList(21)), limit);
}

} // namespace BreederLines
