#pragma once

#include "LitterFixture.h"

#include <QDate>
#include <QDialog>

#include <functional>

// Beside the herd of the litter tests, a breeding pair of 2008: the female Dora
// (born 01.01.2007) and the male Max, the foreign-bred male Fritz; the clock
// stands at 01.06.2008 and the user date format is the default one.
class MatingTest : public LitterTest
{
protected:
    void SetUp() override;

    void buildPair();
    // A mating entry with dates as "dd.MM.yyyy" (empty for none).
    QString addPairing(const QString &male, const QString &female, const QString &together, const QString &mated,
                       const QString &litter = QString(), const QString &remark = QString());
    // Makes the animal current in the store.
    void makeCurrent(const QString &animal);
    // Runs handle on the next modal dialog once the event loop turns.
    static void onNextDialog(std::function<void(QDialog *)> handle);
    QStringList titles() const;

    QString m_dora, m_max, m_fritz;
};
