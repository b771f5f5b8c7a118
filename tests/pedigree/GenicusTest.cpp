/*
 * Tests for Genicus, which lays out boxes for an animal's known parents and grandparents and
 * reacts to clicks and pointer moves over them. It also writes images for stock and young animals
 * to Genicus::imagePath(). Each test loads the fixture's family, paints the widget once through
 * grab, and then reads boxRects and boxIds, caught signals, the application override cursor or
 * pixels. The screen chart is 710 × 460. The saved images use their own layout with 160 × 90
 * boxes, which the image tests check apart from the screen.
 */
#include "DataFolderBuilder.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "Genicus.h"
#include "ObjectDataStore.h"
#include "StoredParents.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StorePedigree.h"
#include "StoreStock.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Kira's parents Mona and Fritz are known, and so are all four grandparents;
// the father's mother is a foreign-bred animal.
class GenicusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kira = m_folder.addStammtier("Kira", "weiblich");
        m_mona = m_folder.addStammtier("Mona", "weiblich");
        m_fritz = m_folder.addStammtier("Fritz", "männlich");
        m_mm = m_folder.addStammtier("Oma Mona", "weiblich");
        m_mv = m_folder.addStammtier("Opa Mona", "männlich");
        m_vm = m_folder.addFremdtier("Oma Fritz", "weiblich");
        m_vv = m_folder.addStammtier("Opa Fritz", "männlich");
        storeParents(m_mona, m_fritz, m_kira);
        storeParents(m_mm, m_mv, m_mona);
        storeParents(m_vm, m_vv, m_fritz);
        // Makes Kira the current stock animal.
        ObjectDataStore::instance().stock().loadCurrentStammtier(m_kira);
        m_chart.resize(710, 460);
    }
    void TearDown() override
    {
        // Override cursors stack, so each one a failed hover test left set is removed one by one.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        m_folder.close();
    }

    // A pointer move without a button, as mouse tracking delivers it.
    void moveTo(const QPoint &pos)
    {
        // Mapping to global keeps the event's global position consistent with the local one.
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), m_chart.mapToGlobal(QPointF(pos)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_chart, &move);
    }

    // Paints once, as the screen would.
    QImage painted()
    {
        return m_chart.grab().toImage();
    }

    DataFolderBuilder m_folder;
    QString m_kira, m_mona, m_fritz, m_mm, m_mv, m_vm, m_vv;
    Genicus m_chart;
};

// On screen the father's group stands above the mother's. Each parent box at x 229 is followed by
// its mother and then its father at x 478, so the father's mother sits below the father's father.
TEST_F(GenicusTest, boxesStandAtTheirPlaces)
{
    m_chart.loadTier(m_kira);
    painted();
    const QList<QRect> expected = {QRect(229, 75, 230, 100),  QRect(478, 130, 230, 100), QRect(478, 20, 230, 100),
                                   QRect(229, 291, 230, 100), QRect(478, 346, 230, 100), QRect(478, 236, 230, 100)};
    EXPECT_EQ(m_chart.boxRects(), expected);
    EXPECT_EQ(m_chart.boxIds(), QList<QString>({m_fritz, m_vm, m_vv, m_mona, m_mm, m_mv}));
    // The right centre of a rect is (left + width − 1, top + height / 2) = (10 + 200 − 1, 218 + 30
    // / 2) = (209, 233).
    EXPECT_EQ(Genicus::rectRightCenter(QRect(10, 218, 200, 30)), QPoint(209, 233));
}

// With no father stored, his place takes a smaller box without a key, and no grandparents are
// drawn on his side.
TEST_F(GenicusTest, unknownFatherDrawsTheUnknownBoxAndNoGrandparents)
{
    storeParents(m_mona, "", m_kira);
    m_chart.loadTier(m_kira);
    const QImage image = painted();
    EXPECT_EQ(m_chart.boxIds(), QList<QString>({m_mona, m_mm, m_mv}));
    // The smaller "unbekannt" box: (229, 100), 190 x 50, in the box fill.
    EXPECT_EQ(image.pixelColor(235, 105), QColor(255, 233, 205));
    // 229 + 190 = 419, so x 425 lies outside the smaller box.
    EXPECT_NE(image.pixelColor(425, 105), QColor(255, 233, 205)); // beyond its 190 pixels
}

// A left click opens only a stock animal: the father's father (box at 478, 20) is opened, the
// foreign father's mother (478, 130) is not. A right click always emits popMe, with an empty key
// over empty space.
TEST_F(GenicusTest, clicksOpenStockAnimalsOnly)
{
    m_chart.loadTier(m_kira);
    painted();
    QSignalSpy open(&m_chart, &Genicus::openStammtierByOVT);
    QSignalSpy pop(&m_chart, &Genicus::popMe);
    QTest::mouseClick(&m_chart, Qt::LeftButton, {}, QPoint(500, 40)); // father's father
    QTest::mouseClick(&m_chart, Qt::LeftButton, {}, QPoint(500, 150)); // foreign father's mother
    QTest::mouseClick(&m_chart, Qt::RightButton, {}, QPoint(100, 400)); // empty space
    QTest::mouseClick(&m_chart, Qt::RightButton, {}, QPoint(240, 300)); // mother
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.at(0).at(0).toString(), m_vv);
    ASSERT_EQ(pop.size(), 2);
    EXPECT_EQ(pop.at(0).at(1).toString(), QString());
    EXPECT_EQ(pop.at(1).at(1).toString(), m_mona);

    // After clearTier the old boxes no longer react to a click.
    m_chart.clearTier();
    painted();
    QTest::mouseClick(&m_chart, Qt::LeftButton, {}, QPoint(500, 40));
    EXPECT_EQ(open.size(), 1);
}

// The hand cursor is set only while the pointer is over a stock animal's box. It is removed over
// empty space, over the foreign box, and when the pointer leaves the widget.
TEST_F(GenicusTest, hoverShowsTheHandOnlyOverAStockBox)
{
    m_chart.loadTier(m_kira);
    painted();
    // Moves along y 100 inside the father's box (229, 75, 230, 100).
    for (int x = 240; x < 260; ++x)
        moveTo(QPoint(x, 100));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    moveTo(QPoint(100, 400));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    moveTo(QPoint(500, 150)); // the foreign grandmother
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    moveTo(QPoint(240, 300));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&m_chart, &leave);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The stock image is always 460 × 730 whatever the widget's size. Its layout places the parents,
// grandparents and the known great-grandparents.
TEST_F(GenicusTest, stockImageIs460By730)
{
    Genicus chart;
    chart.resize(470, 740);
    ASSERT_TRUE(chart.saveImage(m_kira));
    EXPECT_EQ(QImageReader(Genicus::imagePath()).size(), QSize(460, 730));
    // Parents, grandparents and the great-grandparents that are known.
    EXPECT_EQ(chart.boxRects().first(), QRect(19, 137, 160, 90));
    EXPECT_TRUE(chart.boxRects().contains(QRect(133, 44, 160, 90)));
    EXPECT_TRUE(chart.boxRects().contains(QRect(133, 578, 160, 90)));
    EXPECT_TRUE(chart.boxRects().contains(QRect(19, 485, 160, 90)));
}

// For a young animal from a litter without a father, the parents row is written with the mother's
// key and the father stored as "n". The father's place is drawn as a box without a key, so the
// first box key is the mother's.
TEST_F(GenicusTest, youngImageIs460By848AndStoresTheLitterParentsWithAnUnknownFather)
{
    const QString litter = m_folder.addWurf(m_kira, "", "01.03.2026");
    const QString young = m_folder.addJungtier(litter, "1", "Krümel", "weiblich");
    Genicus chart;
    chart.resize(600, 1500);
    ASSERT_TRUE(chart.saveJungImage(young));
    EXPECT_EQ(QImageReader(Genicus::imagePath()).size(), QSize(460, 848));
    const ELTERN_ row = ObjectDataStore::instance().pedigree().getEltern(young);
    EXPECT_EQ(row.mother, m_kira);
    EXPECT_EQ(row.father, "n");
    EXPECT_EQ(chart.boxIds().first(), m_kira); // the father's box is the unknown one
}

// The first save replaces a parents row that differs from the litter's parents. A second save with
// a matching row writes nothing, so no recordsChanged is emitted.
TEST_F(GenicusTest, youngImageRewritesTheParentsRowOnlyWhenItDiffers)
{
    const QString litter = m_folder.addWurf(m_kira, m_fritz, "01.03.2026");
    const QString young = m_folder.addJungtier(litter, "1", "Krümel", "weiblich");
    storeParents(m_mona, m_fritz, young); // a stale row
    {
        Genicus chart;
        chart.resize(600, 1500);
        ASSERT_TRUE(chart.saveJungImage(young));
    }
    EXPECT_EQ(ObjectDataStore::instance().pedigree().getEltern(young).mother, m_kira);

    // Lets pending events from the first save run before the spy is attached, so only the second
    // save can be counted.
    QCoreApplication::processEvents();
    QSignalSpy written(&ObjectDataStore::instance(), &ObjectDataStore::recordsChanged);
    {
        Genicus chart;
        chart.resize(600, 1500);
        ASSERT_TRUE(chart.saveJungImage(young));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(written.size(), 0);
}

// With SpSimple "1" the screen fills the father's box with the Minnen colour and the mother's box
// with the Cinnen colour. The saved image keeps its standard fill.
TEST_F(GenicusTest, designLookOnScreenOnly)
{
    ProgramSettings::instance().writeString(SettingId::SpSimple, "1");
    ProgramSettings::instance().writeString(SettingId::Cinnen, "#00ff00");
    ProgramSettings::instance().writeString(SettingId::Minnen, "#0000ff");
    m_chart.loadTier(m_kira);
    const QImage screen = painted();
    EXPECT_EQ(screen.pixelColor(232, 78), QColor(0, 0, 255));  // father: other fill
    EXPECT_EQ(screen.pixelColor(232, 294), QColor(0, 255, 0)); // mother: female fill

    Genicus chart;
    chart.resize(470, 740);
    ASSERT_TRUE(chart.saveImage(m_kira));
    const QImage image(Genicus::imagePath());
    // The sample lies 4 pixels inside the box corner, which in the 460 × 730 image sits 10 pixels
    // up and left of the box's rect: (13, 131).
    const QColor fill = image.pixelColor(19 - 10 + 4, 137 - 10 + 4);
    EXPECT_NEAR(fill.red(), 255, 8); // the standard fill, whatever the design
    EXPECT_NEAR(fill.green(), 233, 8);
    EXPECT_NEAR(fill.blue(), 205, 8);
}

} // namespace
