#include "NachfrageMatch.h"

#include "AngebotRow.h"
#include "GenCodeNotation.h"
#include "NACHFRAGE_.h"
#include "SexWords.h"

namespace {

// The dialog stores the word "egal"; a request made without it keeps the store's own default.
bool asksNothing(const QString &text)
{
    return text.contains(NachfrageMatch::tr("egal")) || text.contains(QLatin1String("no matter"));
}

} // namespace

NachfrageMatch::NachfrageMatch(const NACHFRAGE_ &request)
    : m_sex(request.sex), m_anySex(asksNothing(request.sex)), m_anyColour(asksNothing(request.colour)),
      m_anyCode(asksNothing(request.code)),
      m_colours(fragments(request.colour)), m_codes(fragments(defaultGenCodeNotation(request.code)))
{
}

QStringList NachfrageMatch::fragments(const QString &text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool NachfrageMatch::containsAll(const QString &text, const QStringList &fragments, Qt::CaseSensitivity cs)
{
    for (const QString &fragment : fragments) {
        if (!text.contains(fragment, cs))
            return false;
    }
    return true;
}

// Sexes are told apart by their first letter, German and English words alike.
// Names match whatever their case; in a gene code the case of a symbol is its
// meaning ("bb" is not "BB"), so codes match as written.
bool NachfrageMatch::matches(const AngebotRow &row) const
{
    if (!m_anySex && !SexWords::same(m_sex, row.sex))
        return false;
    if (!m_anyColour && !containsAll(row.colourNames, m_colours, Qt::CaseInsensitive))
        return false;
    return m_anyCode || containsAll(row.colourCodesPlain, m_codes, Qt::CaseSensitive);
}
