#include "CanonicalGenCode.h"

#include "GenCodeMode.h"
#include "GenTokens.h"

#include <QHash>

#include <algorithm>

namespace {

// Locus symbols sort alphabetically ignoring case, which is the positional order
// of both codes. In a colour code a "+" marker ("+GV") goes after every locus.
QString sortKey(const QString &token, int mode)
{
    if (mode == ColourCode && token.startsWith(QLatin1Char('+')))
        return QLatin1String("zzz") + token.toLower();
    return token.toLower();
}

} // namespace

QString canonicalGenCode(const QString &text, int mode)
{
    if (mode != BreedCode && mode != ColourCode)
        return text;
    const QStringList tokens = genTokens(text);
    QStringList keys;
    QHash<QString, QString> tokenOfKey; // the later of two same-key tokens stands for both
    bool openAllele = false;
    for (const QString &token : tokens) {
        const QString key = sortKey(token, mode);
        keys.append(key);
        tokenOfKey.insert(key, token);
        openAllele = openAllele || token.startsWith(QLatin1Char('-'));
    }
    // A token with an open first allele has no locus letter in front, so the
    // order cannot be read from it: the input order stays.
    if (!openAllele)
        std::sort(keys.begin(), keys.end());
    QString result;
    for (const QString &key : std::as_const(keys))
        result += tokenOfKey.value(key) + QLatin1Char(' ');
    return result;
}
