/*
 * Draws the mating list page and two breeding dialogs for a small herd, saves each picture under
 * the build folder and checks it is not blank by counting its colours.
 */
#include "MatingFixture.h"

#include "DeckDateDlg.h"
#include "PaarWurfWidget.h"
#include "ZuchtInDlg.h"

#include <QDir>
#include <QImage>
#include <QSet>

namespace {

// Saves the picture under the build folder; the number of colours it holds.
int photograph(QWidget &window, const QString &name)
{
    // The window must be shown for grab to render it, and it is hidden again afterwards.
    window.show();
    const QImage shot = window.grab().toImage();
    const QString folder = QStringLiteral(QUIEK_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + "/" + name));
    QSet<QRgb> colours;
    // Only every second pixel in each direction is sampled; a 900 by 600 grab gives 450 by 300, or
    // 135000 points.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    window.hide();
    return int(colours.size());
}

using MatingScreenshotTest = MatingTest;

} // namespace

TEST_F(MatingScreenshotTest, TheMatingWindowsAreDrawn)
{
    buildPair();
    const QString litter = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified();
    addPairing(m_max, m_dora, "26.02.2008", "01.03.2008", litter, "ruhig");
    // A pairing with the foreign male and no dates gives the list a row without dates beside the
    // dated one.
    addPairing(m_fritz, m_dora, "", "");
    makeCurrent(m_dora);

    PaarWurfWidget page;
    page.resize(900, 600);
    page.loadAnimal(m_dora);
    // More than eight distinct colours shows that more than a plain background was drawn.
    EXPECT_GT(photograph(page, "mating-list.png"), 8);

    DeckDateDlg dates(nullptr, false, "01.03.2008");
    EXPECT_GT(photograph(dates, "breeding-dates.png"), 8);

    ZuchtInDlg entry(nullptr, QString(), QString());
    EXPECT_GT(photograph(entry, "mating-entry.png"), 8);
}
