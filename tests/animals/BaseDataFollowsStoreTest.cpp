#include "BaseDataFixture.h"

#include "ADRESSE_.h"
#include "DiskFile.h"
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
    return ObjectDataStore::instance().addHerkunft(origin, true);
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

    store().setInfo("ANY", "1"); // another group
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

// The failure is shown once by the store; the page keeps the user's values so that the save can be tried again,
// also when the writes that did succeed are announced.
TEST_F(BaseDataFollowsStore, AFailedSaveKeepsThePageEditingWithTheTypedValues)
{
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    line("name")->setText("Marla");
    line("code")->setText("ZB-9");
    ASSERT_TRUE(page.isEditing());

    xbase::DiskFile::failWriteAfter(1);
    clickSave();
    xbase::DiskFile::failWriteAfter(0);
    QCoreApplication::processEvents();

    EXPECT_TRUE(page.isEditing());
    EXPECT_EQ(line("name")->text(), "Marla");
    EXPECT_EQ(line("code")->text(), "ZB-9");
    EXPECT_EQ(m_reporter.warnings.size(), 1) << m_reporter.warnings.join('\n').toStdString();

    clickSave();
    EXPECT_FALSE(page.isEditing());
    EXPECT_EQ(store().getStammtier(key).name, "Marla");
    EXPECT_EQ(store().getStammtier(key).code, "ZB-9");
    EXPECT_EQ(m_reporter.warnings.size(), 1);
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
    store().addAbnehmer(buyer, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(items(*combo("buyer")).contains("Hof Sonne"));
    EXPECT_EQ(line("name")->text(), "Marla");
    EXPECT_TRUE(m_page->isEditing());
}
