/*
 * Draws the breeding-group manager with one group and two female members and saves the picture
 * under the build folder's screenshots. The image is then sampled to show that something was
 * drawn, in the panel's blue among other colours.
 */
#include "MatingFixture.h"
#include "StoreBreeding.h"
#include "StoreStock.h"

#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "ZLDialog.h"
#include "ZUCHTGRUPPE_.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QSet>

using GroupsScreenshotTest = MatingTest;

TEST_F(GroupsScreenshotTest, TheGroupManagerIsDrawnWithAGroupAndItsMembers)
{
    ZUCHTGRUPPE_ group;
    group.bez = QStringLiteral("Glatthaar rot");
    group.fell = QStringLiteral("Glatthaar");
    group.colours = {QStringLiteral("Rot"), QStringLiteral("Rot-Weiß")};
    group.description = QStringLiteral("Rote Glatthaar aus eigener Linie");
    // The group's id becomes each animal's linie, which makes both animals members of the group.
    const QString id = store().breeding().addZuchtgruppe(group).trimmed();
    for (const char *name : {"Dora", "Ella"}) {
        STAMMTIER_ animal;
        animal.name = QString::fromLatin1(name);
        animal.sex = QStringLiteral("weiblich");
        animal.status = QStringLiteral("1");
        animal.linie = id;
        store().stock().addStammtier(animal, COLOR_(), false);
    }

    ZLDialog dialog(nullptr);
    dialog.groupBox()->setCurrentIndex(1);
    dialog.zlChanged(group.bez);
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    // mkpath creates the folder if it is missing, so the save can succeed on a fresh build tree.
    const QString folder = QStringLiteral(QUIEK_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + "/breeding-groups.png"));
    QSet<QRgb> colours;
    // Only every second pixel in each direction is sampled. More than 8 distinct colours rules out
    // a blank or single-colour grab.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
    EXPECT_TRUE(colours.contains(qRgb(189, 212, 255))) << "the panel's blue";
}
