/*
 * Implements the shared gene-code form check. check either records a count error and stops, or
 * adds one formatted message for each token that GenotypeTables does not accept as a genotype of
 * its locus. message prefers the count error over the locus errors.
 */
#include "GenCodeCheck.h"

#include "GenotypeTables.h"

QString GenCodeCheck::message() const
{
    return m_countError.isEmpty() ? m_errors.join(QLatin1Char('\n')) : m_countError;
}

bool GenCodeCheck::tokensValid(const QStringList &tokens, std::span<const Locus> loci)
{
    // The count test runs first and short-circuits, because invalidPositions indexes tokens by
    // locus position.
    return tokens.size() == qsizetype(loci.size()) && invalidPositions(tokens, loci).isEmpty();
}

void GenCodeCheck::check(const QStringList &tokens, std::span<const Locus> loci, const QString &countTemplate,
                         const QStringList &locusMessages)
{
    if (tokens.size() != qsizetype(loci.size())) {
        m_countError = countTemplate.arg(QString::number(tokens.size()), QString::number(loci.size()));
        return;
    }
    // Messages are chosen by locus position, so locusMessages needs an entry for every locus.
    for (const std::size_t i : invalidPositions(tokens, loci))
        m_errors.append(locusMessages.at(qsizetype(i)).arg(tokens.at(qsizetype(i))));
}

QList<std::size_t> GenCodeCheck::invalidPositions(const QStringList &tokens, std::span<const Locus> loci)
{
    const GenotypeTables &tables = GenotypeTables::instance();
    QList<std::size_t> positions;
    for (std::size_t i = 0; i < loci.size(); ++i) {
        if (!tables.isGenotype(loci[i], tokens.at(qsizetype(i))))
            positions.append(i);
    }
    return positions;
}

#include "moc_GenCodeCheck.cpp"
