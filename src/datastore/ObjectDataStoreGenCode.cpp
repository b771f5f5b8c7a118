/*
 * Builds the text forms of a colour record's genetic code. getColorCodesText joins breed code,
 * colour code and skin, either in block form when the Genblock setting is on or as one case-blind
 * sorted token list. getColorCodesTextAlt first thins each part through splitColorCode, which
 * drops tokens equal to their locus's wild type in loci, and with the Krass setting also the open
 * forms.
 */
#include "ObjectDataStore.h"

#include "ProgramSettings.h"

#include <QMap>

#include <vector>

namespace {

struct Locus
{
    const char *wild;
    const char *open; // the wild type with its second allele left open
};

// Per kind (0 colour, 1 breed, 2 hairless) the loci in code order.
const std::vector<Locus> &loci(int kind)
{
    // Where open equals wild, as for rnrn or SS, the Krass setting changes nothing.
    static const std::vector<Locus> colour{{"AA", "A-"}, {"BB", "B-"}, {"CC", "C-"},    {"EE", "E-"},
                                           {"PP", "P-"}, {"rnrn", "rnrn"}, {"SS", "SS"}};
    static const std::vector<Locus> breed{{"ChCh", "Ch-"}, {"FzFz", "Fz-"}, {"LL", "LL"},
                                          {"lulu", "lulu"}, {"MM", "MM"},   {"rhrh", "rhrh"},
                                          {"RxRx", "Rx-"},  {"SnSn", "Sn-"}, {"stst", "stst"}};
    static const std::vector<Locus> hairless{{"SkSk", "Sk-"}, {"BdBd", "Bd-"}};
    // Any kind other than 0 or 1 gets the hairless loci; splitColorCode checks the range before
    // calling.
    return kind == 0 ? colour : kind == 1 ? breed : hairless;
}

bool blocks()
{
    return ProgramSettings::instance().readInt(SettingId::Genblock) != 0;
}

QString blockText(const QString &rcode, const QString &fcode, const QString &skin)
{
    // With rcode "Ch-", fcode "A-" and skin "Sk-" this gives "Ch- Sk- -/- A-".
    return rcode + QLatin1Char(' ') + skin + QStringLiteral(" -/- ") + fcode;
}

QString joined(const QString &rcode, const QString &fcode, const QString &skin)
{
    return rcode + QLatin1Char(' ') + fcode + QLatin1Char(' ') + skin;
}
} // namespace

QString ObjectDataStore::getSpeciesText(const QString &species)
{
    Q_UNUSED(species) // every animal of this program is of the one species
    return tr("Cavia aperea f. porcellus");
}

QString ObjectDataStore::getColorNamesText(const QString &rasse, const QString &farbe, const QString &zeichnung)
{
    const QString wildType = tr("Wildtyp");
    // Only a Wildtyp colour with no breed gives the bare word. Otherwise the parts are joined even
    // when empty, so farbe "Gold" alone gives ", Gold ".
    if (farbe == wildType && rasse.isEmpty())
        return wildType;
    return rasse + QStringLiteral(", ") + farbe + QLatin1Char(' ') + zeichnung;
}

QString ObjectDataStore::getColorCodesText(const QString &rcode, const QString &fcode, const QString &skin)
{
    // An empty breed code gives an empty text whatever fcode and skin hold.
    if (rcode.isEmpty())
        return QStringLiteral("");
    return blocks() ? blockText(rcode, fcode, skin) : sortColorCodeTokens(joined(rcode, fcode, skin));
}

QString ObjectDataStore::getColorCodesTextAlt(const QString &rcode, const QString &fcode, const QString &skin)
{
    const QString breed = splitColorCode(rcode, 1);
    const QString colour = splitColorCode(fcode, 0);
    const QString hairless = splitColorCode(skin, 2);
    return blocks() ? blockText(breed, colour, hairless) : sortColorCodeTokens(joined(breed, colour, hairless));
}

// A token's position is its locus; marks behind the last locus (such as
// "+GV") are always kept.
QString ObjectDataStore::splitColorCode(const QString &code, int kind)
{
    if (kind < 0 || kind > 2)
        return QStringLiteral("");
    const std::vector<Locus> &table = loci(kind);
    const bool strict = ProgramSettings::instance().readInt(SettingId::Krass) != 0;
    const QStringList tokens = code.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString reduced;
    // Position counts only non-empty tokens: kind 0 with "AA B- CC" drops AA and CC and keeps B-,
    // or keeps nothing when Krass is on.
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString &token = tokens.at(i);
        // "--" is dropped wherever it stands but still takes up its position.
        if (token == QLatin1String("--"))
            continue;
        if (i < qsizetype(table.size())) {
            const Locus &locus = table[size_t(i)];
            if (token == QLatin1String(locus.wild) || (strict && token == QLatin1String(locus.open)))
                continue;
        }
        reduced += token + QLatin1Char(' ');
    }
    reduced.chop(1);
    return reduced;
}

// Alphabetical without regard to case, "+" marks last. Tokens that differ only
// in case share a place and come out as the later one.
QString ObjectDataStore::sortColorCodeTokens(const QString &tokens)
{
    QStringList keys;
    QMap<QString, QString> byKey;
    for (const QString &token : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Keys are lower-cased, and "+" marks get "zzz" in front so they sort after the letters:
        // "b A +GV" gives "A b +GV ", with a trailing space kept.
        QString key = token.toLower();
        if (token.startsWith(QLatin1Char('+')))
            key.prepend(QStringLiteral("zzz"));
        keys.append(key);
        byKey.insert(key, token);
    }
    keys.sort(Qt::CaseSensitive);
    QString sorted;
    for (const QString &key : keys)
        sorted += byKey.value(key) + QLatin1Char(' ');
    return sorted;
}
