#pragma once

#include "Locus.h"

#include <QObject>
#include <QStringList>

#include <span>

// The form check shared by the colour and the breed code: the number of tokens,
// then each token against the genotypes of its position's locus. A code passes
// when both message fields are empty.
class GenCodeCheck : public QObject
{
    Q_OBJECT

public:
    QStringList errors() const { return m_errors; }
    QString countError() const { return m_countError; }

    // The count message when there is one, else the locus messages, one a line.
    QString message() const;

    // True when there is one token per locus and each is one of its genotypes.
    static bool tokensValid(const QStringList &tokens, std::span<const Locus> loci);

protected:
    GenCodeCheck() = default;
    // countTemplate holds %1 for the number of tokens and %2 for the number of
    // loci; locusMessages hold %1 for the failing token, one per position.
    void check(const QStringList &tokens, std::span<const Locus> loci, const QString &countTemplate,
               const QStringList &locusMessages);

private:
    // The positions whose token is not a genotype of their locus (same counts assumed).
    static QList<std::size_t> invalidPositions(const QStringList &tokens, std::span<const Locus> loci);

    QStringList m_errors;
    QString m_countError;
};
