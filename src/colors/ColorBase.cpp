/*
 * Names colours and breeds from numeric locus codes or gene-code tokens, and offers the sorted
 * term lists used by the choice boxes. One process-wide instance seeds the term store if it is
 * empty, then caches the base colour terms and a map from colour code to German name. Codes are
 * looked up as stored term keys in the current list language, falling back to the German wording.
 * Codes that no term carries are composed from a related colour, or described locus by locus.
 * Token input is first turned into codes through GenotypeTables, where each token's position fixes
 * its locus.
 */
#include "ColorBase.h"

#include "ColourTermSave.h"
#include "GenotypeTables.h"
#include "ObjectDataStore.h"
#include "SingletonRegistry.h"
#include "StoreColourTerms.h"
#include "TRANSLATION_.h"
#include "TermLanguage.h"

#include <algorithm>

namespace {
const QString Unknown = QStringLiteral("unknown");

// A bit field starting with '1' marks a term that no choice list offers.
bool hidden(const TRANSLATION_ &term) { return term.bit.startsWith(QLatin1Char('1')); }

QStringList sortedNames(const QList<GenotypeRow> &rows)
{
    QStringList names;
    for (const GenotypeRow &row : rows)
        names.append(row.name);
    names.sort();
    return names;
}

// Runs of blanks are skipped, so "1  0" gives two values.
QStringList valuesOf(const QString &code) { return code.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

bool heterozygousMarked(Locus locus, const QString &token, QString &mark)
{
    // Only the exact heterozygous token marks a carrier: "Rxrx" at the Rx locus gives "RT ", while
    // "RxRx" or "rxrx" gives false and leaves mark as it was. Each mark ends with a blank so that
    // several can be joined.
    static const QList<std::pair<Locus, const char *>> heterozygotes{
        {Locus::Ch, "Chch"}, {Locus::Fz, "Fzfz"}, {Locus::Lu, "Lulu"}, {Locus::Rx, "Rxrx"}, {Locus::Sn, "Snsn"}};
    for (const auto &[carrier, het] : heterozygotes) {
        if (carrier == locus && token == QLatin1String(het)) {
            switch (locus) {
            case Locus::Ch: mark = ColorBase::tr("ChT "); break;
            case Locus::Fz: mark = ColorBase::tr("TdT "); break;
            case Locus::Lu: mark = ColorBase::tr("GT "); break;
            case Locus::Rx: mark = ColorBase::tr("RT "); break;
            default: mark = ColorBase::tr("ST "); break;
            }
            return true;
        }
    }
    return false;
}
} // namespace

ColorBase &ColorBase::instance()
{
    // The registry creates the object on the first call; later calls return that same object.
    return registeredInstance<ColorBase>([] { return new ColorBase; });
}

ColorBase::ColorBase()
{
    // The store is seeded when empty before any term is read below.
    ColourTermSave(ObjectDataStore::instance()).seedIfEmpty();
    // The AA terms come first, each group sorted on its own rather than merged.
    m_baseColours = ofKat(QStringLiteral("AA")) + ofKat(QStringLiteral("aa"));
    const GenotypeTables &tables = GenotypeTables::instance();
    // When a code appears in two groups, the name read last is kept, since insert replaces the
    // earlier entry.
    for (const QString &key : tables.colourGroupKeys()) {
        for (const GenotypeRow &row : tables.colourGroup(key))
            m_germanNames.insert(row.code, row.name);
    }
}

QString ColorBase::wording(const TRANSLATION_ &term)
{
    const QString text = termlanguage::wording(term, termlanguage::listLanguage());
    // An empty wording in the list language falls back to the German term.
    return text.isEmpty() ? term.ger : text;
}

// The wording of the term stored first with the code; "unknown" when none has it.
QString ColorBase::lookUp(const QString &code) const
{
    const TRANSLATION_ term = ObjectDataStore::instance().colourTerms().getTranslationRecordByO1(code);
    // A record with a null id means that no term has the code.
    return term.id.isNull() ? Unknown : wording(term);
}

QString ColorBase::colorNameByCode(const QString &code) const
{
    const QStringList values = valuesOf(code);
    // A colour code is exactly seven blank-separated values; any other count is unknown.
    if (values.size() != 7)
        return Unknown;
    // Dropping the last four characters removes the last two single-digit values. For example, "1
    // 0 2 3 0 1 1" gives the key "1 0 2 3 0", whose first, fourth and third values are passed
    // below as the A, E and C values.
    const QString key = code.left(code.size() - 4);
    QString name = lookUp(key);
    if (name == Unknown) {
        // No colour is stored with the code (a solid agouti, a tan with e[p]):
        // it is named as its gene code would be.
        const QString composed = composeColorName(values[0].toInt(), values[3].toInt(), values[2].toInt(), key);
        // A composed name is rejected when a lookup inside it failed, as in "Solid unknown", or
        // when composition gave up; the name then stays "unknown".
        if (!composed.contains(Unknown) && composed != tr("unbekannte Farbe"))
            name = composed;
    }
    if (name.isEmpty())
        name = tr("unknown color (German: %1)").arg(m_germanNames.value(key));
    // This tests the whole code, so only the last character of the last value decides.
    if (code.endsWith(QLatin1Char('2')))
        name += tr(" - Weiß");
    if (values[5] == QLatin1String("3"))
        name = tr("Dalmatiner/Schimmel ") + name;
    // This is checked last, so a sixth value of 0 discards any prefix or suffix added before it.
    if (values[5] == QLatin1String("0"))
        name = tr("Letal");
    return name;
}

QString ColorBase::colorNameByGenotype(const QString &genCode, bool) const
{
    const QStringList tokens = valuesOf(genCode);
    const GenotypeTables &tables = GenotypeTables::instance();
    QString code;
    int a = -1, c = -1, e = -1;
    // Only the first five tokens count, each read at the ColourLoci locus of its position. A token
    // the tables do not know is skipped, so later values shift left in the code.
    for (int i = 0; i < 5 && i < tokens.size(); ++i) {
        const Locus locus = ColourLoci[size_t(i)];
        const std::optional<int> value = tables.value(locus, tokens[i]);
        if (!value)
            continue;
        code += QString::number(*value) + (i < 4 ? QStringLiteral(" ") : QString());
        if (locus == Locus::A)
            a = *value;
        else if (locus == Locus::C)
            c = *value;
        else if (locus == Locus::E)
            e = *value;
    }
    // Fewer than five tokens give no name. An A token left at -1 always ends in the unknown-colour
    // text, because composeColorName finds no case for it.
    const QString name = tokens.size() < 5 ? QString() : composeColorName(a, e, c, code);
    return name.isEmpty() ? tr("unbekannte Farbe") : name;
}

QString ColorBase::composeColorName(int a, int e, int c, const QString &code) const
{
    // The A and C values are read by character; a code too short for them names nothing.
    if (code.size() < 6)
        return a < 0 ? tr("unbekannte Farbe") : Unknown;
    QString changed = code;
    // The A value chooses the lookup. A 0 or 2 looks the code up as it is; A 1 looks it up with A
    // set to 0 and prefixes "Solid ". For example, "1 0 2 3 0" becomes "Solid " plus the name of
    // "0 0 2 3 0".
    switch (a) {
    case 0:
    case 2: return lookUp(code);
    case 1: return tr("Solid ") + lookUp(changed.replace(0, 1, QStringLiteral("0")));
    // With A 3 and E 3, the code is looked up with A set to 2 and, for C 4 or 44, with C set to 0.
    // For example, "3 0 4 3 0" is looked up as "2 0 0 3 0" and gets " - Fox"; any other C keeps
    // its value and gets " - Tan". Other E values look the code up unchanged.
    case 3:
        if (e != 3)
            return lookUp(code);
        changed.replace(0, 1, QStringLiteral("2"));
        if (c == 4)
            changed.replace(4, 1, QStringLiteral("0"));
        else if (c == 44)
            changed.replace(4, 2, QStringLiteral("0"));
        return lookUp(changed) + (c == 4 || c == 44 ? tr(" - Fox") : tr(" - Tan"));
    default: return tr("unbekannte Farbe");
    }
}

QString ColorBase::breedName(const QString &code) const
{
    // Hairless names pass through unchanged as their own name.
    if (code.contains(QLatin1String("Skinny")) || code.contains(QLatin1String("Baldwin")))
        return code;
    const QStringList values = valuesOf(code);
    // A breed code is nine blank-separated values.
    if (values.size() != 9 || code.size() < 9)
        return Unknown;
    QString key = code;
    // Removing two characters three from the end drops the eighth value, the satin one, when every
    // value is one digit. For example, "0 0 0 0 0 0 0 2 1" gives the key "0 0 0 0 0 0 0 1", and
    // satin is added back as a word below.
    key.remove(code.size() - 3, 2);
    // A code of valid values that no breed is stored with (a cross of two
    // breeds, say) is described by its loci like one without a wording.
    const bool valid = std::all_of(values.cbegin(), values.cend(), [](const QString &value) {
        return value == QLatin1String("0") || value == QLatin1String("1") || value == QLatin1String("2");
    });
    // When some value lies outside 0 to 2, a failed lookup keeps "unknown" as the name instead of
    // falling through to the description.
    const auto term = [&](const QString &lookedUp) { return valid && lookedUp == Unknown ? QString() : lookedUp; };
    QString name = term(lookUp(key));
    // The satin word is added only to a name found for the full key.
    if (!name.isEmpty() && values[7].contains(QLatin1Char('2')))
        name += tr(" Satin");
    // With the fifth value at 1 or 2 and no name yet, the lookup is retried with that value set to
    // 0; in an eight-value key, the character seven from the end is that value.
    if (name.isEmpty() && (values[4].contains(QLatin1Char('2')) || values[4].contains(QLatin1Char('1'))))
        name = term(lookUp(QString(key).replace(key.size() - 7, 1, QStringLiteral("0"))));
    return name.isEmpty() ? descriptiveBreedName(values) : name;
}

QString ColorBase::breedNameAmong(const QString &code, const QString &parentNames) const
{
    const QString name = breedName(code);
    const QStringList values = valuesOf(code);
    // Without parent names, or with a malformed code, the plain breed name stays.
    if (values.size() != 9 || code.size() < 9 || parentNames.isEmpty())
        return name;
    QString key = code;
    key.remove(code.size() - 3, 2);
    ObjectDataStore &store = ObjectDataStore::instance();
    QString chosen;
    const GenotypeTables &tables = GenotypeTables::instance();
    for (const QString &table : tables.breedTableKeys()) {
        // Every breed-table row with the same key is a candidate; its wording comes from its
        // German name, or is that German name when no wording is stored.
        for (const GenotypeRow &row : tables.breedTable(table)) {
            if (row.code != key)
                continue;
            QString term = store.colourTerms().getTranslationByGer(row.name);
            if (term.isEmpty() || term == Unknown)
                term = row.name;
            // The longest candidate found as a substring of parentNames wins; a candidate of equal
            // length keeps the earlier one.
            if (term.size() > chosen.size() && parentNames.contains(term))
                chosen = term;
        }
    }
    if (chosen.isEmpty())
        return name;
    return values[7].contains(QLatin1Char('2')) ? chosen + tr(" Satin") : chosen;
}

QString ColorBase::descriptiveBreedName(const QStringList &v) const
{
    const QString &ch = v[0], &fz = v[1], &l = v[2], &lu = v[3], &m = v[4], &rh = v[5], &rx = v[6], &sn = v[7],
                  &st = v[8];
    const auto is = [](const QString &value, const char *text) { return value == QLatin1String(text); };
    const bool modified = is(m, "2") || is(m, "1");
    // word picks one of three texts by rh and m: rh "0" with m 1 or 2 gives the first, rh "0" with
    // m "0" gives the second, and anything else gives the third.
    const auto word = [&](const QString &withModifier, const QString &withoutModifier, const QString &other) {
        if (is(rh, "0") && modified)
            return withModifier;
        return is(rh, "0") && is(m, "0") ? withoutModifier : other;
    };
    QString words;
    if (is(ch, "2"))
        words += tr("CH-Teddy ");
    if (is(fz, "2"))
        words += tr("US-Teddy ");
    // For example, the values 0 0 2 0 0 0 0 0 1 give "Langhaar " here and then "Lunkarya
    // ohne-Modifikator ", and nothing after, so the result is "* Langhaar Lunkarya
    // ohne-Modifikator *".
    if (is(l, "2") || is(l, "1")) {
        words += is(l, "2") ? tr("Langhaar ") : tr("Semi-Langhaar ");
        if (is(lu, "0"))
            words += word(tr("Lunkarya "), tr("Lunkarya ohne-Modifikator "), tr("Lunkarya "));
    }
    if (is(l, "0") && is(lu, "0"))
        words += word(tr("Curly-Abyssinian "), tr("Curly-Abyssinian ohne-Modifikator "), tr("Curly "));
    // For an rh other than "0", the third text is empty, so nothing is added.
    if (!is(lu, "0"))
        words += word(tr("Rosetten/Wirbel "), tr("Rosetten-/Wirbel-ohne-Modifikator "), QString());
    if (is(rx, "2"))
        words += tr("Rex ");
    if (is(sn, "2"))
        words += tr("Satin ");
    if (is(st, "0"))
        words += tr("Crested ");
    // Each word ends with a blank, so the stars frame the words as in "* Rex *".
    return words.isEmpty() ? tr("unbekannte Rasse") : QStringLiteral("* ") + words + QStringLiteral("*");
}

QStringList ColorBase::breedNameByGenotype(const QString &genCode) const
{
    const QStringList tokens = valuesOf(genCode);
    const GenotypeTables &tables = GenotypeTables::instance();
    QString code, marks;
    // Up to nine tokens are read at the BreedLoci locus of their index. An unknown token is
    // skipped, so the code then has fewer than nine values and breedName returns "unknown".
    for (int i = 0; i < 9 && i < tokens.size(); ++i) {
        const Locus locus = BreedLoci[size_t(i)];
        const std::optional<int> value = tables.value(locus, tokens[i]);
        if (!value)
            continue;
        code += QString::number(*value) + (i < 8 ? QStringLiteral(" ") : QString());
        QString mark;
        if (heterozygousMarked(locus, tokens[i], mark))
            marks += mark;
    }
    // The result is the name followed by the joined carrier marks, for example "RT " for the Rx
    // token "Rxrx".
    return {breedName(code), marks};
}

QStringList ColorBase::eyeColors() const { return GenotypeTables::instance().eyeColours(); }

QStringList ColorBase::offered(const std::function<bool(const TRANSLATION_ &)> &wanted) const
{
    QStringList terms;
    // Hidden terms and terms with an empty wording are left out; duplicate wordings stay in the
    // list.
    for (const TRANSLATION_ &term : ObjectDataStore::instance().colourTerms().getTranslationRecords()) {
        const QString text = wording(term);
        if (!hidden(term) && wanted(term) && !text.isEmpty())
            terms.append(text);
    }
    terms.sort();
    return terms;
}

QStringList ColorBase::ofKat(const QString &kat) const
{
    return offered([&](const TRANSLATION_ &term) { return term.kat == kat; });
}

// Each half is sorted on its own, so the long-hair names follow all the short-hair names.
QStringList ColorBase::breedList() const { return shortHairList() + longHairList(); }
QStringList ColorBase::shortHairList() const { return ofKat(QStringLiteral("KURZ")); }
QStringList ColorBase::longHairList() const { return ofKat(QStringLiteral("LANG")); }
QStringList ColorBase::selfList() const { return ofKat(QStringLiteral("aa")); }
QStringList ColorBase::tanFoxList() const { return ofKat(QStringLiteral("tan")); }

QStringList ColorBase::agoutiList() const
{
    return offered([](const TRANSLATION_ &term) {
        // "gouti" matches the German word whether its first letter is upper or lower case; kats
        // starting with "ar" are excluded.
        return !term.kat.startsWith(QLatin1String("ar")) && term.ger.contains(QLatin1String("gouti"));
    });
}

// The German terms that begin with the word.
QStringList ColorBase::argenteList() const
{
    return offered([](const TRANSLATION_ &term) { return term.ger.startsWith(QLatin1String("Argente")); });
}

QStringList ColorBase::solidList() const
{
    return offered([](const TRANSLATION_ &term) { return term.ger.startsWith(QLatin1String("Solid")); });
}

QStringList ColorBase::markingNames() const { return sortedNames(GenotypeTables::instance().markings()); }
QStringList ColorBase::patternNames() const { return sortedNames(GenotypeTables::instance().patternColours()); }

// The genotype of the last term shown by that name.
QString ColorBase::genotypeOfTerm(const QString &term) const
{
    QString genotype;
    // Every record is checked, so with duplicated wordings the last one's genotype is returned; an
    // unknown term gives an empty string.
    for (const TRANSLATION_ &stored : ObjectDataStore::instance().colourTerms().getTranslationRecords()) {
        if (wording(stored) == term)
            genotype = stored.gen;
    }
    return genotype;
}

QString ColorBase::colorGenotypeOfTerm(const QString &term, bool withRnS) const
{
    // An unknown term still gets the suffix, giving " rnrn SS" with a leading blank.
    return genotypeOfTerm(term) + (withRnS ? QStringLiteral(" rnrn SS") : QString());
}

QString ColorBase::solidGenotype(const QString &term) const { return genotypeOfTerm(term) + QStringLiteral(" rnrn ss"); }
// Tan and fox colours take the same " rnrn ss" suffix as solids.
QString ColorBase::tanFoxGenotype(const QString &term) const { return solidGenotype(term); }

QString ColorBase::patternGenotype(const QString &name) const
{
    for (const GenotypeRow &row : GenotypeTables::instance().patternColours()) {
        if (row.name == name)
            return row.genotype;
    }
    // The first row whose name matches gives the genotype; when no row matches, an empty string is
    // returned.
    return QStringLiteral("");
}

#include "moc_ColorBase.cpp"
