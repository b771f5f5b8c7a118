#include "ColourTexts.h"

#include "COLOR_.h"
#include "ProgramSettings.h"

#include <QMap>
#include <QStringList>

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
    static const std::vector<Locus> colour{{"AA", "A-"}, {"BB", "B-"},     {"CC", "C-"}, {"EE", "E-"},
                                           {"PP", "P-"}, {"rnrn", "rnrn"}, {"SS", "SS"}};
    static const std::vector<Locus> breed{{"ChCh", "Ch-"},  {"FzFz", "Fz-"}, {"LL", "LL"},
                                          {"lulu", "lulu"}, {"MM", "MM"},    {"rhrh", "rhrh"},
                                          {"RxRx", "Rx-"},  {"SnSn", "Sn-"}, {"stst", "stst"}};
    static const std::vector<Locus> hairless{{"SkSk", "Sk-"}, {"BdBd", "Bd-"}};
    return kind == 0 ? colour : kind == 1 ? breed : hairless;
}

// Breed and hairless loci before " -/- ", colour loci after.
bool blocks() { return ProgramSettings::instance().readInt(SettingId::Genblock) != 0; }

QString blockText(const QString &rcode, const QString &fcode, const QString &skin)
{
    return rcode + QLatin1Char(' ') + skin + QStringLiteral(" -/- ") + fcode;
}

QString joined(const QString &rcode, const QString &fcode, const QString &skin)
{
    return rcode + QLatin1Char(' ') + fcode + QLatin1Char(' ') + skin;
}

QString displayText(const COLOR_ &colour)
{
    if (colour.farbe.contains(QLatin1String("e.")))
        return colour.farbe;
    return colour.farbe + QLatin1Char(' ') + colour.zcode;
}
} // namespace

QString ColourTexts::species(const QString &species)
{
    Q_UNUSED(species) // every animal of this program is of the one species
    return tr("Cavia aperea f. porcellus");
}

QString ColourTexts::names(const QString &rasse, const QString &farbe, const QString &zeichnung)
{
    const QString wildType = tr("Wildtyp");
    if (farbe == wildType && rasse.isEmpty())
        return wildType;
    // A colour without a breed starts the text, not a lone comma; an animal
    // with neither keeps the separator text it always had.
    const QString colour = farbe + QLatin1Char(' ') + zeichnung;
    return rasse.isEmpty() && !farbe.isEmpty() ? colour : rasse + QStringLiteral(", ") + colour;
}

QString ColourTexts::codes(const QString &rcode, const QString &fcode, const QString &skin)
{
    if (rcode.isEmpty())
        return QStringLiteral("");
    return blocks() ? blockText(rcode, fcode, skin) : sortTokens(joined(rcode, fcode, skin));
}

QString ColourTexts::codesReduced(const QString &rcode, const QString &fcode, const QString &skin)
{
    const QString breed = split(rcode, 1);
    const QString colour = split(fcode, 0);
    const QString hairless = split(skin, 2);
    return blocks() ? blockText(breed, colour, hairless) : sortTokens(joined(breed, colour, hairless));
}

QString ColourTexts::codesAsSet(const QString &rcode, const QString &fcode, const QString &skin)
{
    return reducedBySetting() ? codesReduced(rcode, fcode, skin) : codes(rcode, fcode, skin);
}

bool ColourTexts::reducedBySetting() { return ProgramSettings::instance().readInt(SettingId::Genreducer) != 0; }

void ColourTexts::fill(COLOR_ &colour, bool reduced)
{
    colour.display = displayText(colour);
    colour.namesText = names(colour.rasse, colour.farbe, colour.zeichnung);
    colour.codesText = reduced ? codesReduced(colour.rcode, colour.fcode, colour.skin)
                               : codes(colour.rcode, colour.fcode, colour.skin);
}

// A token's position is its locus; marks behind the last locus (such as
// "+GV") are always kept. The reduction also drops the open forms when the
// settings ask for it.
QString ColourTexts::split(const QString &code, int kind)
{
    if (kind < 0 || kind > 2)
        return QStringLiteral("");
    const std::vector<Locus> &table = loci(kind);
    const bool strict = ProgramSettings::instance().readInt(SettingId::Krass) != 0;
    const QStringList tokens = code.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString reduced;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString &token = tokens.at(i);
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
QString ColourTexts::sortTokens(const QString &tokens)
{
    QStringList keys;
    QMap<QString, QString> byKey;
    for (const QString &token : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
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
