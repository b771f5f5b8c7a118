/*
 * Gives each store test a data folder under the test home. It sends the store's reports to the
 * fixture's recording reporter and turns any read of a column a table lacks into a test failure;
 * TearDown undoes both. Its helpers read tables back through Python's dbfread as an independent
 * reader, reopen the database, and reach counters and tags of the store.
 */
#include "StoreFixture.h"

#include "StoreSchema.h"
#include "AppPaths.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QProcess>

void StoreTest::SetUp()
{
    m_folder = testenv::home() + QStringLiteral("/data/");
    QDir().mkpath(m_folder);
    AppPaths::instance().init(m_folder);
    store().setReporter(&m_reporter);
    rows::setUnknownColumnHandler([](const QString &table, const QString &column) {
        ADD_FAILURE() << "read of column " << column.toStdString() << ", which " << table.toStdString()
                      << " does not have";
    });
}

void StoreTest::TearDown()
{
    // m_reporter belongs to the fixture, so the store must not keep its address once the test is
    // over.
    store().setReporter(nullptr);
    rows::setUnknownColumnHandler({});
}

QStringList StoreTest::filesWithSuffix(const QString &suffix) const
{
    return QDir(m_folder).entryList({QStringLiteral("*.") + suffix}, QDir::Files, QDir::Name);
}

void StoreTest::reopen()
{
    // The close must succeed before the code base is reset and the database opened again.
    ASSERT_TRUE(store().closeDatabase());
    store().resetCodeBase();
    store().openDatabase();
}

QString StoreTest::python(const QString &script)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    // Waits at most 60 seconds; a nonzero exit fails the test with the script's error output, and
    // standard output is returned either way.
    process.waitForFinished(60000);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList StoreTest::dbfRows(const QString &table, const QStringList &fields, const QString &folder) const
{
    // For fields {"ID","GER"} the list becomes ['ID','GER'] and each row prints as "id|ger", with
    // None shown as empty and trailing blanks cut.
    const QString script = QStringLiteral(R"(
from dbfread import DBF
t = DBF(%1, encoding='latin-1')
for r in t.records:
    print('|'.join(str(r[f]).rstrip() if r[f] is not None else '' for f in %2))
)")
                               .arg(QStringLiteral("'") + (folder.isEmpty() ? file(table) : folder + QLatin1Char('/') + table) +
                                        QStringLiteral("'"),
                                    QStringLiteral("['") + fields.join(QStringLiteral("','")) +
                                        QStringLiteral("']"));
    return python(script).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ObjectDataStoreTestAccess::counterName(ObjectDataStore::IdCounter counter)
{
    return storeschema::counter(counter).counter;
}

void ObjectDataStoreTestAccess::selectTag(ObjectDataStore::TableId id, const QString &tag)
{
    xbase::Table *table = handle(id);
    ASSERT_TRUE(table);
    table->selectTag(table->tagIndex(tag));
}

QString ObjectDataStoreTestAccess::selectedTag(ObjectDataStore::TableId id)
{
    const xbase::Table *table = handle(id);
    // Gives a null string when the table has no handle or no tag is selected.
    return table && table->selectedTag() >= 0 ? table->tag(table->selectedTag()).name : QString();
}
