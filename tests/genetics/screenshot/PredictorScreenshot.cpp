// Opens the colour predictor on a real X server (run under xvfb-run), fills
// both result frames, opens a row of each, photographs the window and checks
// the picture.
#include "ColorWurfTheorie.h"
#include "DataFolderBuilder.h"
#include "ProgramSettings.h"
#include "RasseWurfTheorie.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "TryWidget.h"

#include "AGenLineEdit.h"
#include "Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    screenshot::useHome(home.path());
    QApplication app(argc, argv);
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("predictor-window.png");
    DataFolderBuilder herd;
    herd.addSampleHerd();
    ProgramSettings::instance().writeInt(SettingId::Whichlist, 0); // the German list

    TryWidget window(nullptr);
    window.findChild<AGenLineEdit *>("parent1Colour")->setText("Aa Bb CC Ee PP rnrn SS");
    window.findChild<AGenLineEdit *>("parent2Colour")->setText("Aa bb CC ee PP rnrn SS");
    window.findChild<AGenLineEdit *>("parent1Breed")->setText("Chch FzFz Ll lulu MM rhrh Rxrx SnSn stst");
    window.findChild<AGenLineEdit *>("parent2Breed")->setText("ChCh FzFz Ll lulu MM rhrh RxRx SnSn Stst");
    window.resize(1000, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return screenshot::fail("the window was never shown");
    window.findChild<QPushButton *>("calculate")->click();
    const PredictionTree &breeds = window.breedResults()->tree();
    const PredictionTree &colours = window.colourResults()->tree();
    if (breeds.model()->rowCount() < 2 || colours.model()->rowCount() < 2)
        return screenshot::fail("the frames were not filled");
    window.breedResults()->openResultTypTree(breeds.model()->index(0, 0));
    window.colourResults()->openResultColorTree(colours.model()->index(0, 0));
    QTest::qWait(300);

    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    // Both frames are filled, so the background may cover at most 95 %.
    if (!screenshot::keep(shot, target, 0.95))
        return 1;
    return herd.close() ? 0 : screenshot::fail("the data folder could not be closed");
}
