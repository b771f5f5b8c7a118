/*
 * Splits gene codes into locus tokens and grows the list of partial class codes one locus at a
 * time, multiplying shares along each branch. Shares of undeterminable outcomes leave the list and
 * add to the open share. codes() and shares() read the list in the same order.
 */
#include "ClassCodeBuilder.h"

#include "GenTokens.h"
#include "LocusClassList.h"

namespace {

const QLatin1Char Blank(' ');

} // namespace

std::optional<QStringList> ClassCodeBuilder::locusTokens(const QString &code, qsizetype count)
{
    QStringList tokens = lociOf(code);
    if (tokens.size() != count)
        return std::nullopt;
    return tokens;
}

QStringList ClassCodeBuilder::lociOf(const QString &code)
{
    QStringList tokens = genTokens(code);
    tokens.removeIf([](const QString &token) { return token.startsWith(QLatin1Char('+')); });
    return tokens;
}

void ClassCodeBuilder::addPairLocus(const PairShares &shares)
{
    QList<Partial> next;
    next.reserve(m_partials.size() * 2);
    for (const Partial &partial : std::as_const(m_partials)) {
        // A zero share adds no branch. A partial of 0.5 with shares 0.25 dominant, 0.5 recessive
        // and 0.25 open gives branches of 0.125 and 0.25, and the open share gains 0.125.
        if (shares.dominant > 0)
            next.append({partial.code + QLatin1String("0 "), partial.share * shares.dominant});
        if (shares.recessive > 0)
            next.append({partial.code + QLatin1String("2 "), partial.share * shares.recessive});
        m_open += partial.share * shares.open;
    }
    m_partials = std::move(next);
}

void ClassCodeBuilder::addClassLocus(const LocusClassList &classes)
{
    QList<Partial> next;
    next.reserve(m_partials.size() * classes.classes.size());
    for (const Partial &partial : std::as_const(m_partials)) {
        for (qsizetype i = 0; i < classes.classes.size(); ++i) {
            const double share = classes.classShares[static_cast<std::size_t>(i)];
            // Class -1 adds its share to the open share even when that share is zero.
            if (classes.classes.at(i) < 0)
                m_open += partial.share * share;
            else if (share > 0)
                next.append({partial.code + classes.classTexts.at(i) + Blank, partial.share * share});
        }
    }
    m_partials = std::move(next);
}

QStringList ClassCodeBuilder::codes() const
{
    QStringList result;
    result.reserve(m_partials.size());
    for (const Partial &partial : m_partials)
        result.append(partial.code.chopped(partial.code.isEmpty() ? 0 : 1));
    return result;
}

QList<double> ClassCodeBuilder::shares() const
{
    QList<double> result;
    result.reserve(m_partials.size());
    for (const Partial &partial : m_partials)
        result.append(partial.share);
    return result;
}
