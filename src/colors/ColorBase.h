#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

struct TRANSLATION_;

// Turns colour and breed codes into names in the list language and supplies
// the term lists and genotypes behind the breed and colour choices. A term
// without a wording in the list language is shown by its German name.
class ColorBase : public QObject
{
    Q_OBJECT
public:
    static ColorBase &instance();

    QString colorNameByCode(const QString &code) const; // seven values
    QString colorNameByGenotype(const QString &genCode, bool flag) const;
    QString composeColorName(int a, int e, int c, const QString &code) const; // five values
    QString breedName(const QString &code) const;                            // nine values
    // The breed name of a code as the parents are called: where several built-in
    // breeds share the code ("Alpaka" and "Mohair"), the one the parents' names
    // hold (the longest such); otherwise breedName.
    QString breedNameAmong(const QString &code, const QString &parentNames) const;
    QStringList breedNameByGenotype(const QString &genCode) const;            // name, carrier marks

    QStringList eyeColors() const;
    const QStringList &baseColorList() const { return m_baseColours; }
    QStringList breedList() const;
    QStringList shortHairList() const;
    QStringList longHairList() const;
    QStringList selfList() const;
    QStringList tanFoxList() const;
    QStringList agoutiList() const;
    QStringList argenteList() const;
    QStringList solidList() const;
    QStringList markingNames() const;
    QStringList patternNames() const;

    QString genotypeOfTerm(const QString &term) const; // null when no term has the name
    QString colorGenotypeOfTerm(const QString &term, bool withRnS) const;
    QString solidGenotype(const QString &term) const;
    QString tanFoxGenotype(const QString &term) const;
    QString patternGenotype(const QString &name) const;

    // The term in the list language, or its German name when that is empty.
    static QString wording(const TRANSLATION_ &term);

private:
    ColorBase();
    QString lookUp(const QString &code) const;
    QStringList offered(const std::function<bool(const TRANSLATION_ &)> &wanted) const;
    QStringList ofKat(const QString &kat) const;
    QString descriptiveBreedName(const QStringList &values) const;

    QStringList m_baseColours;
    QHash<QString, QString> m_germanNames; // five-value colour code to built-in German name
};
