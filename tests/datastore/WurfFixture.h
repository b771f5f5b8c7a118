/*
 * Fixture for litter tests. It builds on StoreTest, opens the store, writes litters and young
 * through store().litters(), and appends raw rows to any table through ObjectDataStoreTestAccess.
 * Before rows are read back, flushAll() writes every pending change, so that the Python dbfread
 * reader sees the same rows the store holds.
 */
#pragma once

#include "StoreFixture.h"
#include "StoreLitters.h"

#include "JUNGTIER_.h"
#include "WURF_.h"

// An open store with helpers that write litters, young and the rows that hang on them.
class WurfTest : public StoreTest
{
protected:
    using Id = ObjectDataStore::TableId;

    // The base setup runs first; the database is then opened so that every helper below can write.
    void SetUp() override
    {
        StoreTest::SetUp();
        store().openDatabase();
    }

    // Returns the key that addWurf() assigns. Dates are given as text such as "01.03.2024".
    QString addLitter(const QString &mother, const QString &father, const QString &date)
    {
        WURF_ litter;
        litter.mother = mother;
        litter.father = father;
        litter.dateText = date;
        return store().litters().addWurf(litter);
    }

    void addYoung(const QString &wurf, const QString &number, const QString &name, const QString &sex,
                  const QString &cause = QString(), const QString &buyer = QString())
    {
        JUNGTIER_ young;
        young.wid = wurf;
        // The young animal's id is the litter id plus "j" plus the number, so litter "1" with
        // number "2" gives "1j2". The delete tests rely on this form.
        young.tid = wurf + QStringLiteral("j") + number;
        young.name = name;
        young.sex = sex;
        young.cause = cause;
        young.abnehmer = buyer;
        store().litters().addJungtier(young);
    }

    static void addRow(Id id, const QList<std::pair<const char *, QString>> &fields)
    {
        // An ASSERT here ends only this helper, not the calling test. Each pair writes one text
        // field, named by its Latin-1 field name.
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(id, [&](rows::FieldWriter &w) {
            for (const auto &[field, value] : fields)
                w.text(QString::fromLatin1(field), value);
        }));
    }

    static void addBuyer(const QString &id, const QString &designation)
    {
        addRow(Id::Export, {{"ID", id}, {"BEZ", designation}});
    }

    static void addStock(const QString &id, const QString &sex)
    {
        // A stock row holds just an ID, a NAME of "Tier <id>" and a SEX, which is enough for the
        // lookups by mother or father.
        addRow(Id::Basis, {{"ID", id}, {"NAME", QStringLiteral("Tier ") + id}, {"SEX", sex}});
    }

    // Rows as an independent reader sees them once every pending change is written.
    QStringList storedRows(const QString &table, const QStringList &fields) const
    {
        flushAll();
        return dbfRows(table, fields);
    }

    static void flushAll()
    {
        // Walks every table id from 0 to TableCount - 1. Tables without an open handle are
        // skipped, and every flush that does run must succeed.
        for (int i = 0; i < ObjectDataStore::TableCount; ++i) {
            if (xbase::Table *t = ObjectDataStoreTestAccess::handle(static_cast<Id>(i))) {
                ASSERT_TRUE(static_cast<bool>(t->flush()));
            }
        }
    }

    // Rows of a table that an independent reader still sees as marked deleted.
    int deletedRows(const QString &table) const
    {
        flushAll();
        // dbfread lists the records that are only marked deleted. Their count is printed, trimmed
        // and parsed; output that cannot be parsed gives 0.
        const QString script = QStringLiteral("from dbfread import DBF\n"
                                              "print(len(list(DBF('%1', encoding='latin-1').deleted)))")
                                   .arg(file(table));
        return python(script).trimmed().toInt();
    }
};
