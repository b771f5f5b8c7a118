#include "BaseDataFixture.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"
#include "StoreStock.h"

#include "ADRESSE_.h"
#include "COLOR_.h"
#include "HERKUNFT_.h"
#include "STAMMTIER_.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace {
using BaseDataFollowsStore = BaseDataTest;

QString addOrigin(const QString &designation)
{
    HERKUNFT_ origin;
    origin.bez = designation;
    return ObjectDataStore::instance().addresses().addHerkunft(origin, true);
}

QStringList items(const QComboBox &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}
} // namespace

// An origin stored by another window reaches the box at once while the page is
// shown, and once when it is shown again after changes made while it was hidden.
TEST_F(BaseDataFollowsStore, TheOriginBoxReloadsWhenShownAndOnceAfterBeingHidden)
{
    const QString key = addAnimal("Mara", "weiblich");
    openPage(key);
    QCoreApplication::processEvents();
    QSignalSpy reloads(combo("origin")->model(), &QAbstractItemModel::rowsRemoved); // each reload empties the box first

    addOrigin("Waldrand");
    EXPECT_FALSE(items(*combo("origin")).contains("Waldrand")) << "not while the store's operation runs";
    QCoreApplication::processEvents();
    EXPECT_TRUE(items(*combo("origin")).contains("Waldrand"));
    EXPECT_EQ(reloads.count(), 1);
    EXPECT_EQ(combo("origin")->currentText(), "Sonnenhof") << "the animal's origin stays shown";

    m_page->hide();
    addOrigin("Bergwiese");
    QCoreApplication::processEvents();
    addOrigin("Talgrund");
    QCoreApplication::processEvents();
    EXPECT_EQ(reloads.count(), 1);
    m_page->show();
    EXPECT_EQ(reloads.count(), 2);
    EXPECT_TRUE(items(*combo("origin")).contains("Talgrund"));

    store().info().setInfo("ANY", "1"); // another group
    QCoreApplication::processEvents();
    EXPECT_EQ(reloads.count(), 2);
}

TEST_F(BaseDataFollowsStore, TheOriginTypedDuringAnEditStaysWhenTheBoxReloads)
{
    const QString key = addAnimal("Mara", "weiblich");
    openPage(key);
    combo("origin")->setEditText("Neuland");
    ASSERT_TRUE(m_page->isEditing());
    addOrigin("Waldrand");
    QCoreApplication::processEvents();
    EXPECT_TRUE(items(*combo("origin")).contains("Waldrand"));
    EXPECT_EQ(combo("origin")->currentText(), "Neuland");
    EXPECT_TRUE(m_page->isEditing());
}

// Each write of the page's save failing in turn: the failure is shown once by
// the store, every file stays as it was, and the page keeps editing with the
// user's values; the save that gets through stores them once, the new origin too.
TEST_F(BaseDataFollowsStore, EachFailedWriteKeepsThePageEditingAndTheFilesAsTheyWere)
{
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    line("name")->setText("Marla");
    line("code")->setText("ZB-9");
    combo("origin")->setEditText("Neuland");
    ASSERT_TRUE(page.isEditing());

    const int failed = saveWithEachWriteFailing([&] {
        EXPECT_EQ(line("name")->text(), "Marla");
        EXPECT_EQ(line("code")->text(), "ZB-9");
        EXPECT_EQ(combo("origin")->currentText(), "Neuland");
    });
    EXPECT_GT(failed, 2);
    EXPECT_FALSE(page.isEditing());
    EXPECT_EQ(store().stock().getStammtier(key).name, "Marla");
    EXPECT_EQ(store().stock().getStammtier(key).code, "ZB-9");
    const QString neuland = store().addresses().getHerkunftIdByName("Neuland").trimmed();
    EXPECT_EQ(store().stock().getStammtier(key).herkunft.trimmed(), neuland);
    EXPECT_EQ(dbfRows("origin.dbf", {"BEZ"}).filter("Neuland").size(), 1);
}

// What other windows store reaches the boxes; the values typed and the editing stay.
TEST_F(BaseDataFollowsStore, AChangeElsewhereKeepsTheEditInProgress)
{
    const QString key = addAnimal("Mara", "weiblich");
    openPage(key);
    line("name")->setText("Marla");
    ASSERT_TRUE(m_page->isEditing());
    ADRESSE_ buyer;
    buyer.bez = "Hof Sonne";
    store().addresses().addAbnehmer(buyer, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(items(*combo("buyer")).contains("Hof Sonne"));
    EXPECT_EQ(line("name")->text(), "Marla");
    EXPECT_TRUE(m_page->isEditing());
}

namespace {
// Another window changes one field of the page's animal through the store, the
// user types into another one, before or after that change.
struct ElsewhereCase
{
    const char *name;
    const char *changedColumn; // "name" or "code": what the other window writes
    bool typedFirst;
};

void changeElsewhere(const QString &key, const QString &column, const QString &value)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    STAMMTIER_ animal = store.stock().getStammtier(key);
    animal.becken = store.stock().getStammField(key, 14); // not part of the record read
    (column == "name" ? animal.name : animal.code) = value;
    store.stock().modStammtier(animal, store.stock().getStammColor(key, false));
}
} // namespace

// The page shows a change made elsewhere as soon as it is idle, and a save writes only
// what the user typed: the change made elsewhere survives it, also during an edit.
TEST_F(BaseDataFollowsStore, ASaveKeepsWhatAnotherWindowChangedMeanwhile)
{
    const QList<ElsewhereCase> cases = {
        {"name changed elsewhere, then code typed", "name", false},
        {"code typed, then name changed elsewhere", "name", true},
        {"code changed elsewhere, then name typed", "code", false},
        {"name typed, then code changed elsewhere", "code", true},
    };
    for (const ElsewhereCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString elsewhere = c.changedColumn;
        const QString typed = elsewhere == "name" ? "code" : "name";
        const QString original = QStringLiteral("Ur%1").arg(&c - cases.data());
        const QString key = addAnimal(original, "weiblich");
        const QString changedValue = elsewhere == "name" ? original + "-Neu" : "ZB-99";
        const QString typedValue = typed == "name" ? original + "-Getippt" : "ZB-42";
        openPage(key);
        QCoreApplication::processEvents();
        auto type = [&] { line(typed.toLatin1().constData())->setText(typedValue); };

        if (c.typedFirst)
            type();
        changeElsewhere(key, elsewhere, changedValue);
        QCoreApplication::processEvents();
        if (!c.typedFirst) {
            EXPECT_EQ(line(elsewhere.toLatin1().constData())->text(), changedValue) << "the idle page shows the change";
            type();
        }
        ASSERT_TRUE(m_page->isEditing());
        clickSave();
        EXPECT_FALSE(m_page->isEditing());

        const STAMMTIER_ stored = store().stock().getStammtier(key);
        EXPECT_EQ(elsewhere == "name" ? stored.name : stored.code, changedValue);
        EXPECT_EQ(typed == "name" ? stored.name : stored.code, typedValue);
        EXPECT_EQ(stored.birthText, "01.02.2020");
        EXPECT_EQ(store().stock().getStammColor(key, false).farbe, "Schwarz");
    }
}
