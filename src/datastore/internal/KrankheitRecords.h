#pragma once

#include <QDate>
#include <QList>
#include <QString>

class StoreCore;
struct KRANKHEIT_;
struct MEDIKATION_;

// Illnesses (ill.dbf) and the treatment period of each (idau.dbf). Both tables
// open together; the caller chooses the illness IDs.
class KrankheitRecords
{
public:
    explicit KrankheitRecords(StoreCore &core) : m_core(core) {}

    void add(const KRANKHEIT_ &illness);
    KRANKHEIT_ get(const QString &id); // the memos as stored, line breaks kept
    // Every illness of the animal in the order of its rows, each with its date, the memos on one line.
    QList<KRANKHEIT_> ofTier(const QString &animal);
    void mod(const KRANKHEIT_ &illness); // every column; an unknown ID changes nothing
    void del(const QString &id);         // with its treatment period
    void delOfTier(const QString &animal); // every illness of the animal with its treatment period

    void addMedikation(const MEDIKATION_ &treatment);
    MEDIKATION_ getMedikation(const QString &illness);
    void modMedikation(const MEDIKATION_ &treatment);  // appends when the illness has none
    void delMedikation(const QString &illness);
    // Every treatment period with a duration whose last day lies after the day,
    // in the order of the animals' keys, each with its last day.
    QList<MEDIKATION_> laufendeMedikationen(const QDate &day);

private:
    StoreCore &m_core;
};
