#include "GenCodeNotation.h"

#include "ProgramSettings.h"

#include <array>
#include <utility>

namespace {

struct Synonym
{
    SettingId setting;
    std::array<const char *, 6> defaults;     // searched, in this order
    std::array<const char *, 6> replacements; // nullptr ends a shorter row
};

// The order within a row matters: "p[r]p[r]" is rewritten before "p[r]p" is looked for.
const std::array<Synonym, 3> &synonyms()
{
    static const std::array<Synonym, 3> table{{
        {SettingId::Roan, {"RnRn", "Rnrn", "rnrn", "Rn-", "-rn", nullptr}, {"WhWh", "Whwh", "whwh", "Wh-", "-wh", nullptr}},
        {SettingId::Slate, {"Pp[r]", "p[r]p[r]", "p[r]p", "-p[r]", nullptr, nullptr},
         {"Pp[g]", "p[g]p[g]", "p[g]p", "-p[g]", nullptr, nullptr}},
        {SettingId::Himi, {"Cc[a]", "c[k]c[a]", "c[d]c[a]", "c[r]c[a]", "c[a]c[a]", "-c[a]"},
         {"Cc[h]", "c[k]c[h]", "c[d]c[h]", "c[r]c[h]", "c[h]c[h]", "-c[h]"}},
    }};
    return table;
}

} // namespace

QString convertGenCodeNotation(const QString &code)
{
    QString text = code;
    const ProgramSettings &settings = ProgramSettings::instance();
    for (const Synonym &synonym : synonyms()) {
        if (settings.readInt(synonym.setting) == 0)
            continue;
        for (std::size_t i = 0; i < synonym.defaults.size() && synonym.defaults[i]; ++i) {
            const QString from = QString::fromLatin1(synonym.defaults[i]);
            const qsizetype at = text.indexOf(from);
            if (at >= 0)
                text.replace(at, from.size(), QString::fromLatin1(synonym.replacements[i]));
        }
    }
    return text;
}

// Allele by allele, so that a single allele or part of a token is rewritten too.
QString defaultGenCodeNotation(const QString &text)
{
    static const std::array<std::pair<const char *, const char *>, 4> alleles{{
        {"c[h]", "c[a]"}, {"p[g]", "p[r]"}, {"Wh", "Rn"}, {"wh", "rn"}}};
    QString written = text;
    for (const auto &[synonym, symbol] : alleles)
        written.replace(QLatin1String(synonym), QLatin1String(symbol));
    return written;
}
