/*
 * Sets up tests on an open store and offers helpers that put foreign animals, origins and raw rows
 * of the other animal tables into it. addForeign and addOrigin go through the store's own add
 * methods and hand back the keys those produce. addRow, addStock, addLinks and addLitter append
 * field rows straight into a table through the test access hook, so no store rule or key counter
 * is involved. storedRows closes the database before it reads a table file back, so it has to be
 * the last store call of a test.
 */
#pragma once

#include "StoreAddresses.h"
#include "StoreFixture.h"
#include "StoreForeign.h"

#include "HERKUNFT_.h"
#include "FREMDTIER_.h"

// An open store with helpers for foreign-bred animals, origins and raw rows of
// the other animal tables.
class FremdTest : public StoreTest
{
protected:
    using Id = ObjectDataStore::TableId;

    void SetUp() override
    {
        // The base setup runs first; then the database is opened, because every helper below
        // writes into it.
        StoreTest::SetUp();
        store().openDatabase();
    }

    QString addForeign(const QString &name, const QString &sex, const QString &breeder = QString(),
                       const QString &mother = QString(), const QString &father = QString(),
                       const QString &birth = QString())
    {
        FREMDTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.clan = breeder;
        animal.mother = mother;
        animal.father = father;
        animal.birthText = birth;
        // The key is whatever addFremdtier hands out, such as "u1" for the first animal; tests
        // elsewhere show it is null when the key is refused.
        return store().foreign().addFremdtier(animal);
    }

    // The origin's key, trimmed.
    QString addOrigin(const QString &designation, const QString &clan, const QString &first = QString(),
                      const QString &last = QString())
    {
        HERKUNFT_ origin;
        origin.bez = designation;
        origin.clan = clan;
        origin.vorname = first;
        origin.nachname = last;
        // Lookups return this key padded to its field width, so tests compare against the trimmed
        // form or pad it again with leftJustified.
        return store().addresses().addHerkunft(origin, false).trimmed();
    }

    static void addRow(Id id, const QList<std::pair<const char *, QString>> &fields)
    {
        // A failed append ends only this helper, because ASSERT returns from the current function;
        // the calling test still records the failure.
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(id, [&](rows::FieldWriter &w) {
            for (const auto &[field, value] : fields)
                w.text(QString::fromLatin1(field), value);
        }));
    }

    static void addStock(const QString &id, const QString &name, const QString &sex,
                         const QString &herkunft = QString(), const QString &status = "0")
    {
        // The status defaults to "0"; the death tests pass "1", "3" or "4" here.
        addRow(Id::Basis, {{"ID", id}, {"NAME", name}, {"SEX", sex}, {"HERKUNFT", herkunft}, {"STATUS", status}});
    }

    static void addLinks(const QString &id, const QString &mother, const QString &father)
    {
        // M names the mother and V the father; "n" stands for an unknown parent in these tests.
        addRow(Id::Geneal1, {{"ID", id}, {"M", mother}, {"V", father}});
    }

    static void addLitter(const QString &id, const QString &mother, const QString &father, const QString &art = "3")
    {
        // The litter kind ART defaults to "3"; the pair tests vary it to check the order of pairs.
        addRow(Id::Litter, {{"ID", id}, {"MID", mother}, {"PID", father}, {"ART", art}});
    }

    QStringList storedRows(const QString &table, const QStringList &fields)
    {
        // A failed close is recorded, but the rows are still read back from the table file.
        EXPECT_TRUE(store().closeDatabase());
        return dbfRows(table, fields);
    }
};
