#pragma once

#include "COLOR_.h"
#include "ColourRows.h"

#include <QHash>
#include <QString>

class StammExtraRecords;
class StoreCore;

// The colour rows of the stock animals (colbas.dbf) and the copy of the current
// animal's colour that the windows read without a lookup. Lookups leave tag::ID
// selected, as the stock's other readers expect.
class StammColorRecords
{
public:
    StammColorRecords(StoreCore &core, StammExtraRecords &extras);

    void add(const QString &id, const COLOR_ &colour, bool makeCurrent);
    COLOR_ get(const QString &id, bool reduced);
    COLOR_ getPlain(const QString &id);
    QString names(const QString &id);
    QString field(const QString &id, bool codes);      // the names text, or the codes text as the settings say
    void mod(const QString &id, const COLOR_ &colour); // also the current colour copy
    void modPlain(const QString &id, const COLOR_ &colour);
    bool del(const QString &id);

    struct ListTexts
    {
        QString names;
        QString codes; // reduced
    };
    // What get(id, true) gives as names and codes texts, for every animal with
    // a colour row, by ID fitted to its width: one walk of the colour and the
    // extras table instead of two lookups per animal, each colour described once.
    QHash<QString, ListTexts> listTexts();

    void loadCurrent(const QString &id);
    const COLOR_ &current() const { return m_current; }
    void clearCurrent();

private:
    // Slots 1 to 6 from the record, the hairless loci as given, the texts built anew.
    void setCurrent(const QString &id, const COLOR_ &colour, const QString &skin);

    StoreCore &m_core;
    StammExtraRecords &m_extras;
    ColourRows m_rows;
    COLOR_ m_current;
};
