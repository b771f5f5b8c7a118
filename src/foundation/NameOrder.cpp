#include "NameOrder.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace {
// The character without its combining marks; characters without a
// decomposition (Œ, Ø, €) stay as they are.
QString withoutAccents(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    return plain;
}

QString folded(const QString &text)
{
    QString key = withoutAccents(text).toCaseFolded();
    // Letters without a decomposition that readers file under plain ones.
    static const std::pair<char16_t, const char *> spelledOut[] = {
        {u'ß', "ss"}, {u'œ', "oe"}, {u'æ', "ae"}, {u'ø', "o"}, {u'ł', "l"}, {u'đ', "d"}};
    for (const auto &[letter, plain] : spelledOut)
        key.replace(QChar(letter), QLatin1String(plain));
    return key;
}

// The letters from "À" to "ÿ", each folded once: names are made of them and
// of ASCII, and a list of thousands of names waits for their keys.
constexpr char16_t FirstLatin = 0xC0;
constexpr char16_t LastLatin = 0xFF;

const std::array<QString, LastLatin - FirstLatin + 1> &latinLetters()
{
    static const auto letters = [] {
        std::array<QString, LastLatin - FirstLatin + 1> folds;
        for (char16_t c = FirstLatin; c <= LastLatin; ++c)
            folds[c - FirstLatin] = folded(QString(QChar(c)));
        return folds;
    }();
    return letters;
}
} // namespace

namespace NameOrder {

QString sortKey(const QString &name)
{
    // The folded text decides; the name itself breaks ties, after a separator
    // below every character so that "Ab" still precedes "Abc". A Latin letter
    // folds to two at most ("ß" to "ss").
    QString key(3 * name.size() + 1, Qt::Uninitialized);
    QChar *out = key.data();
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            *out++ = u >= u'A' && u <= u'Z' ? QChar(u + 0x20) : c;
        } else if (u >= FirstLatin && u <= LastLatin) {
            for (const QChar letter : latinLetters()[u - FirstLatin])
                *out++ = letter;
        } else {
            return folded(name) + QChar(0x0001) + name; // the rare other letters, the whole name as one
        }
    }
    *out++ = QChar(0x0001);
    out = std::copy(name.cbegin(), name.cend(), out);
    key.truncate(out - key.constData());
    return key;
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
    if (std::is_sorted(keys.cbegin(), keys.cend())) // a table's name tag often gives them so
        return indexes;
    std::stable_sort(indexes.begin(), indexes.end(), [&keys](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    return indexes;
}

QStringList sorted(const QStringList &names)
{
    return sortedBy(names, [](const QString &name) { return name; });
}

} // namespace NameOrder
