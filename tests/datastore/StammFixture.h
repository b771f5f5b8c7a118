/*
 * Base fixture for the stock tests. It opens the database after the store's own setup and offers
 * builders for an animal and a colour, plus wrappers over addStammtier. Every colour built here
 * has the zeichnung "Holländer" and the same fcode and rcode loci, so only the colour, the breed
 * and the marking code tell two of them apart.
 */
#pragma once

#include "StoreFixture.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "QStringPrinter.h"

#include <QDate>

#include <ostream>

// An opened store with helpers to enter stock animals.
class StammTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        store().openDatabase();
    }

    // Status defaults to "1" and sub-status to -1 unless the caller gives others.
    static STAMMTIER_ animal(const QString &name, const QString &sex, const QString &status = "1",
                             int subStatus = -1)
    {
        STAMMTIER_ a;
        a.name = name;
        a.sex = sex;
        a.status = status;
        a.subStatus = subStatus;
        return a;
    }

    static COLOR_ colour(const QString &farbe, const QString &rasse, const QString &zcode = "")
    {
        COLOR_ c;
        c.farbe = farbe;
        c.rasse = rasse;
        c.zeichnung = "Holländer";
        c.fcode = "Aa BB CC EE PP rnrn SS";
        c.rcode = "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst";
        c.zcode = zcode;
        return c;
    }

    // Entering an animal through add passes an empty COLOR_ as its colour.
    QString add(const STAMMTIER_ &a, bool makeCurrent = false) { return store().stock().addStammtier(a, COLOR_(), makeCurrent); }
    QString addWithColour(const STAMMTIER_ &a, const COLOR_ &c, bool makeCurrent = false)
    {
        return store().stock().addStammtier(a, c, makeCurrent);
    }

    // Closes the store and reads the rows of a table with an independent reader.
    QStringList storedRows(const QString &table, const QStringList &fields)
    {
        // A failed close is recorded but the rows are still read. Any store call after this meets
        // a closed database.
        EXPECT_TRUE(store().closeDatabase());
        return dbfRows(table, fields);
    }
};
