#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct AngebotRow;
struct NACHFRAGE_;

// What a buyer's request asks of an animal on offer: its sex, fragments of
// its breed/colour names and fragments of its gene codes. Fragments are the
// comma-separated pieces as typed (a blank after a comma belongs to the next
// one); names are compared without regard to case, gene codes as written. A
// text holding "egal" asks nothing. Code fragments typed with the notation's synonyms ("Cc[h]") are
// read in the stored symbols, so they find the codes the tables keep.
class NachfrageMatch
{
    Q_DECLARE_TR_FUNCTIONS(NachfrageWidget)

public:
    explicit NachfrageMatch(const NACHFRAGE_ &request);

    bool matches(const AngebotRow &row) const;
    const QStringList &colourFragments() const { return m_colours; }
    const QStringList &codeFragments() const { return m_codes; }

    static QStringList fragments(const QString &text);

private:
    static bool containsAll(const QString &text, const QStringList &fragments, Qt::CaseSensitivity cs);

    QString m_sex;
    bool m_anySex = false;
    bool m_anyColour = false;
    bool m_anyCode = false;
    QStringList m_colours;
    QStringList m_codes;
};
