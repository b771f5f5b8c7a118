#pragma once

#include "DataFolderBuilder.h"

#include <QByteArray>
#include <QString>

// A small herd with every kind of record an exchange file carries, built
// through the store: Bella with her pedigree (a stock father, a foreign-bred
// mother), a litter by Bruno with a sold and a stillborn young, illnesses,
// weighings and a show result; and a litter without a father whose young has
// weighings of 9.5 g and 10 g.
struct ExchangeHerd
{
    ExchangeHerd();

    DataFolderBuilder folder;
    QString bella;
    QString bruno;
    QString fremda;     // Bella's foreign-bred mother
    QString litter;     // Bella's with Bruno
    QString soldYoung;  // of that litter
    QString orphan;     // the young of the litter without a father

    // The bytes of a golden file; empty when it is missing.
    static QByteArray golden(const QString &name);
    // Compares the text, written as the export writes it, with the golden file.
    // QUIEK_WRITE_GOLDEN=1 writes the golden file instead.
    static void expectGolden(const QString &name, const QString &text);
};
