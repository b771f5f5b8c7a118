#include "NameOrder.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {
// The character without its combining marks; characters without a
// decomposition (Œ, Ø, €) stay as they are.
QString withoutAccents(const QString &text)
{
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text; // most names: nothing to decompose
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    return plain;
}
} // namespace

namespace NameOrder {

QString sortKey(const QString &name)
{
    // The folded text decides; the name itself breaks ties, after a separator
    // below every character so that "Ab" still precedes "Abc".
    QString folded = withoutAccents(name).toCaseFolded();
    // Letters without a decomposition that readers file under plain ones.
    static const std::pair<char16_t, const char *> spelledOut[] = {
        {u'ß', "ss"}, {u'œ', "oe"}, {u'æ', "ae"}, {u'ø', "o"}, {u'ł', "l"}, {u'đ', "d"}};
    for (const auto &[letter, plain] : spelledOut)
        folded.replace(QChar(letter), QLatin1String(plain));
    return folded + QChar(0x0001) + name;
}

QList<qsizetype> order(const QStringList &names)
{
    // Each key once: folding a name costs more than comparing two keys.
    QStringList keys;
    keys.reserve(names.size());
    for (const QString &name : names)
        keys.append(sortKey(name));
    QList<qsizetype> indexes(names.size());
    std::iota(indexes.begin(), indexes.end(), qsizetype(0));
    std::stable_sort(indexes.begin(), indexes.end(), [&keys](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    return indexes;
}

QStringList sorted(const QStringList &names)
{
    return sortedBy(names, [](const QString &name) { return name; });
}

} // namespace NameOrder
