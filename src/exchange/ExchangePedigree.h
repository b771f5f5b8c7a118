#pragma once

#include "ParentSource.h"

#include <QHash>
#include <QString>
#include <QStringList>

class ExchangeAddressText;

// The baum block: one "<bp>" row per ancestor, depth first, the father's line
// before the mother's at the first level and the mother's before the father's
// below it. Rows stop after twelve generations and at an animal already on
// their own path, so that a damaged pedigree (an animal its own ancestor) ends.
class ExchangePedigree
{
public:
    ExchangePedigree(ParentSource &parents, ExchangeAddressText &addresses, bool keepEmptyAddress);

    // The whole block for the animal, "<baum>" and "</baum>" also without ancestors.
    QString block(const QString &animal);

private:
    void writeAhnen(const QString &key, const QString &path);
    QString row(const QString &key, const QString &path);
    QString stockRow(const QString &key);
    QString foreignRow(const QString &key);
    QString breederPart(const QString &clan, const QString &origin);

    ParentSource &m_parents;
    ExchangeAddressText &m_addresses;
    bool m_keepEmptyAddress;
    QStringList m_onPath; // the exported animal and the ancestors down to the row being written
    QString m_rows;
};
