/*
 * Classifies a stored sex word by its first non-blank character. One table of initials drives both
 * the classification and the seek letters for each kind, and each known kind maps back to the
 * German word that new rows store.
 */
#include "SexWords.h"

#include <QStringView>

namespace SexWords {

namespace {
struct Initial
{
    char16_t letter;
    SexKind kind;
};
// Case matters: a lowercase 'k' or 'c', or an uppercase 'W' or 'M', gives Unknown.
constexpr Initial Initials[] = {{u'w', SexKind::Female},
                                {u'f', SexKind::Female},
                                {u'm', SexKind::Male},
                                {u'K', SexKind::Castrate},
                                {u'C', SexKind::Castrate}};

// The first character that is not white space decides, as after trimming.
template <typename Text>
SexKind kindOf(Text word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c(word[i]);
        if (c.isSpace())
            continue;
        for (const Initial &initial : Initials) {
            if (c == QChar(initial.letter))
                return initial.kind;
        }
        return SexKind::Unknown;
    }
    return SexKind::Unknown;
}
} // namespace

QStringList initials(SexKind kind)
{
    QStringList letters;
    for (const Initial &initial : Initials) {
        if (initial.kind == kind)
            letters.append(QString(QChar(initial.letter)));
    }
    return letters;
}

QString stored(SexKind kind)
{
    switch (kind) {
    case SexKind::Female: return QStringLiteral("weiblich");
    case SexKind::Male: return QStringLiteral("männlich");
    case SexKind::Castrate: return QStringLiteral("Kastrat");
    case SexKind::Unknown: break;
    }
    return QString();
}

SexKind kind(const QString &word) { return kindOf(QStringView(word)); }

SexKind kind(QLatin1String word) { return kindOf(word); }

bool same(const QString &a, const QString &b)
{
    const SexKind kindA = kind(a);
    // Two Unknown words count as the same only when they are equal after simplifying, so "x" and "
    // x " match but "x" and "y" do not, while "female" and "weiblich" match by kind.
    return kindA == kind(b) && (kindA != SexKind::Unknown || a.simplified() == b.simplified());
}

} // namespace SexWords
