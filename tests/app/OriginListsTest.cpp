/*
 * Checks that every combo box offering origins lists them in German collation order, and that the
 * store's own name list has the same order. SetUp stores six origins in a scrambled order. Each
 * parameter builds one window holding such a box and names the box's object name. The test then
 * compares the box's entries, minus a leading empty one, with inGermanOrder applied to the origins
 * plus MyBreeding.
 */
#include "AppFixture.h"

#include "AusKontoDlg.h"
#include "BreederSelectDlg.h"
#include "GermanCollation.h"
#include "HERKUNFT_.h"
#include "HerkListDlg.h"
#include "IMPORTZUECHTER_.h"
#include "MausData.h"
#include "MausDataDlg.h"
#include "NotInDlg.h"
#include "ObjectDataStore.h"
#include "PostenDlg.h"
#include "StoreAddresses.h"
#include "StringTables.h"
#include "WoherPage.h"

#include <QComboBox>

#include <functional>
#include <memory>

namespace {

// Byte order put the lower-case, accented and "ß" names after "Zander, Jörg".
const QStringList Origins{QStringLiteral("Zander, Jörg"), QStringLiteral("Özdemir, Ali"), QStringLiteral("ärger, Paul"),
                          QStringLiteral("straßer, Uwe"), QStringLiteral("Berger"), QStringLiteral("Uwe")};

// One window to test: name suffixes the test name, make builds the window, and box names the combo
// box to read.
struct Filler
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
    const char *box; // the combo box's object name
};

class OriginLists : public AppTest, public ::testing::WithParamInterface<Filler>
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        for (const QString &name : Origins) {
            HERKUNFT_ origin;
            origin.bez = name;
            // The origins are stored in the listed order, so any sorting seen afterwards comes
            // from the code under test.
            ObjectDataStore::instance().addresses().addHerkunft(origin, false);
        }
    }
    void TearDown() override { m_folder.close(); }

    DataFolderBuilder m_folder;
};

// The box's entries after its leading empty one.
QStringList originsIn(const QComboBox &box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries.append(box.itemText(i));
    // Only a single leading empty entry is dropped. An empty entry anywhere else stays and fails
    // the comparison.
    if (!entries.isEmpty() && entries.first().isEmpty())
        entries.removeFirst();
    return entries;
}

} // namespace

// Every box offering the origins lists them in the order a German reader looks
// them up, as the store hands them out.
TEST_P(OriginLists, OffersTheOriginsInGermanOrder)
{
    // The window is built without a parent and owned by the unique_ptr.
    const std::unique_ptr<QWidget> window = GetParam().make();
    const auto *box = window->findChild<QComboBox *>(QLatin1String(GetParam().box));
    ASSERT_NE(box, nullptr);
    // MyBreeding is offered alongside the stored origins, so it is sorted in with them.
    const QStringList expected = inGermanOrder(Origins + QStringList{MyBreeding});
    EXPECT_EQ(originsIn(*box), expected);
    EXPECT_EQ(ObjectDataStore::instance().addresses().getHerkunftNames(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fillers, OriginLists,
    ::testing::Values(
        Filler{"AnimalPage", [] { return std::make_unique<MausData>(nullptr); }, "origin"},
        Filler{"NewAnimal", [] { return std::make_unique<MausDataDlg>(nullptr); }, "origin"},
        Filler{"NewAnimalWizard", [] { return std::make_unique<WoherPage>(nullptr); }, "origin"},
        Filler{"ArticleDealer", [] { return std::make_unique<PostenDlg>(nullptr, QString()); }, "dealer"},
        Filler{"PurchaseSeller", [] { return std::make_unique<AusKontoDlg>(nullptr, QString()); }, "seller"},
        Filler{"KeeperChoice", [] { return std::make_unique<HerkListDlg>(nullptr); }, "origins"},
        Filler{"ImportedBreeder",
               [] { return std::make_unique<BreederSelectDlg>(nullptr, IMPORTZUECHTER_(), QStringLiteral("Züchter")); },
               "knownBreeders"},
        Filler{"GuestBreeder", [] { return std::make_unique<NotInDlg>(nullptr); }, "breeder"}),
    [](const auto &info) { return std::string(info.param.name); });
