#include "ImportMatchIndex.h"

#include "SexWords.h"

namespace {

// Foreign-bred animals match an imported breeder on the start of the kennel
// name only (their breeder text was once cut to it); stock animals on the whole.
constexpr int MatchIndexForeignClanLength = 29;

QString matchKeyOf(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

QString ImportMatchIndex::clanAs(Kind kind, const QString &clan)
{
    return kind == Kind::Foreign ? clan.left(MatchIndexForeignClanLength).simplified() : clan.simplified();
}

// Sex words of one kind share a bucket across languages; a word of no known
// kind only matches itself.
QString ImportMatchIndex::bucketOf(Kind kind, const QString &name, const QString &sex)
{
    const SexKind sexKind = SexWords::kind(sex);
    const QString sexPart = sexKind == SexKind::Unknown ? QLatin1Char('?') + sex.simplified() : QString::number(int(sexKind));
    return QString::number(int(kind)) + QChar(0x1f) + sexPart + QChar(0x1f) + name;
}

void ImportMatchIndex::addOrigin(const QString &id, const QString &storedClan, int clanWidth)
{
    m_clanWidth = clanWidth;
    m_clanById.insert(matchKeyOf(id), storedClan);
    const QString clanKey = matchKeyOf(storedClan);
    if (!m_originByClan.contains(clanKey))
        m_originByClan.insert(clanKey, id);
}

// A foreign-bred animal whose breeder is missing from the origins keeps its
// origin key as the row stores it; a stock animal's key comes simplified.
void ImportMatchIndex::addAnimal(Kind kind, const QString &name, const QString &sex, const QString &key,
                                 const QString &origin)
{
    const auto known = m_clanById.constFind(matchKeyOf(origin).trimmed());
    const QString clan = known == m_clanById.constEnd() ? QString() : *known;
    QString shown = origin.simplified();
    if (kind == Kind::Foreign && known == m_clanById.constEnd())
        shown = origin;
    m_animals[bucketOf(kind, name, sex)].append({key, shown, clanAs(kind, clan)});
}

QStringList ImportMatchIndex::duplicates(Kind kind, const QString &name, const QString &sex,
                                         const QString &clan) const
{
    QStringList pairs;
    const auto bucket = m_animals.constFind(bucketOf(kind, name, sex));
    if (bucket == m_animals.constEnd())
        return pairs;
    const QString wanted = clanAs(kind, clan);
    for (const Candidate &candidate : *bucket) {
        if (candidate.clan == wanted)
            pairs << candidate.key << candidate.origin;
    }
    return pairs;
}

QString ImportMatchIndex::originByClan(const QString &clan) const
{
    const QString simple = clan.simplified();
    if (simple.isEmpty())
        return QString();
    const QString wanted = matchKeyOf(m_clanWidth > 0 ? simple.left(m_clanWidth) : simple);
    return m_originByClan.value(wanted);
}
