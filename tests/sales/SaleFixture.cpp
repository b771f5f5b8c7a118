/*
 * Sets up the data folder and helpers each sale test uses. SetUp builds a fresh folder through the
 * builder and installs a message box hook that records each request in m_shown and answers with
 * the first queued value of m_answers. It then adds two stock animals, their litter and one buyer,
 * keeping each key simplified. TearDown removes the hook and expects the builder to close. The
 * young, buyer and reservation helpers write through the store singleton, while dbfRows and tables
 * flush the store first so the files on disk hold what it has in memory.
 */
#include "SaleFixture.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"

#include "ADRESSE_.h"
#include "AppPaths.h"
#include "COLOR_.h"
#include "DbfRows.h"
#include "JUNGTIER_.h"
#include "RESERVIERUNG_.h"

#include <QDir>
#include <QFile>

void SaleTest::SetUp()
{
    m_builder = std::make_unique<DataFolderBuilder>();
    // The lambda captures this, which is why TearDown replaces it with an empty hook before the
    // fixture goes away.
    MessageBoxes::setHook([this](const MessageRequest &request) {
        m_shown.append(request);
        // takeFirst consumes the answers in order: with {1, 0} queued, the first box gets 1, the
        // second 0, and any later box 0.
        return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    });
    m_bella = m_builder->addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich"), QStringLiteral("Glatthaar"),
                                      QStringLiteral("schwarz"))
                  .simplified();
    m_bruno = m_builder->addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich"), QStringLiteral("Rex"),
                                      QStringLiteral("rot"))
                  .simplified();
    m_litter = m_builder->addWurf(m_bella, m_bruno, QStringLiteral("01.03.2025")).simplified();
    m_meier = addBuyer(QStringLiteral("Meier"));
}

void SaleTest::TearDown()
{
    MessageBoxes::setHook({});
    EXPECT_TRUE(m_builder->close());
}

QString SaleTest::addYoung(int number, const QString &name, const QString &sex, const QString &birth)
{
    // The number goes to the builder as text; the colour is then set through the store under the
    // key the builder returned, giving every young made here Bella's breed and colour.
    const QString key = m_builder->addJungtier(m_litter, QString::number(number), name, sex, birth);
    COLOR_ colour;
    colour.rasse = QStringLiteral("Glatthaar");
    colour.farbe = QStringLiteral("schwarz");
    store().litters().addJungtierColor(key, colour);
    return key;
}

QString SaleTest::addBuyer(const QString &designation)
{
    ADRESSE_ buyer;
    buyer.bez = designation;
    // The returned key is simplified, like the keys SetUp keeps, so the two can be compared
    // directly.
    return store().addresses().addAbnehmer(buyer, true).simplified();
}

void SaleTest::reserve(const QString &young, double payment, const QString &buyerId)
{
    // Every reservation made here is marked reserved and has the same appointment and remark; only
    // the young, the buyer and the payment vary.
    RESERVIERUNG_ reservation;
    reservation.animal = young;
    reservation.buyer = buyerId;
    reservation.reserved = true;
    reservation.payment = payment;
    reservation.appointmentText = QStringLiteral("15.05.2025");
    reservation.remark = QStringLiteral("holt selbst ab");
    store().sales().modReservierung(reservation);
}

QStringList SaleTest::dbfRows(const QString &table, const QStringList &fields) const
{
    // The store is flushed first and the result checked, so dbfRowsOf reads the table as the store
    // now holds it.
    EXPECT_TRUE(bool(store().flushDatabase()));
    return dbfRowsOf(AppPaths::instance().basePath() + table, fields);
}

QMap<QString, QByteArray> SaleTest::tables() const
{
    EXPECT_TRUE(bool(store().flushDatabase()));
    QMap<QString, QByteArray> files;
    const QDir folder(AppPaths::instance().basePath());
    // Only plain files are read, and a file that cannot be opened is left out of the map rather
    // than failing the test.
    for (const QString &name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

QStringList SaleTest::shownTitles() const
{
    QStringList titles;
    for (const MessageRequest &request : m_shown)
        titles.append(request.title);
    return titles;
}

bool SaleTest::onOffer(const QString &young)
{
    // Each listed id is simplified before the comparison, so the young must be passed in
    // simplified form to match; an empty list gives false.
    for (const QString &key : store().litters().getVerfuegbareJungtierIds()) {
        if (key.simplified() == young)
            return true;
    }
    return false;
}
