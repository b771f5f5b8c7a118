#pragma once

#include <QList>
#include <QString>

// Reads a pending litter text: every litter block ("<date>",
// "<coparent>...(ext)", its "<child>" rows, "</w>"); a block without its
// partner text ends the reading. Values are cleaned and cut to their columns,
// dates turned into the user's format. VariantLitterSave stores them.
class WurfParser
{
public:
    struct Partner
    {
        QString name;
        QString kennel;
        QString sex;
        QString birth;
        QString colour; // the six "$$" parts
    };

    // The text before the first "<child>" is no young.
    struct Young
    {
        QString name;
        QString sex;
        QString colour;
        QString buyer; // the buyer's designation
        QString handOver;
        QString death;
        QString cause;
    };

    struct Litter
    {
        QString date;
        Partner partner;
        QList<Young> young;
    };

    explicit WurfParser(const QString &text);

    const QList<Litter> &litters() const { return m_litters; }

private:
    Partner readPartner(const QString &partnerText) const;
    QList<Young> readYoung(const QString &youngText) const;

    QString m_picture;
    QList<Litter> m_litters;
};
