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

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

int fail(const QString &why)
{
    std::fprintf(stderr, "predictor screenshot: %s\n", qPrintable(why));
    return 1;
}

void useHome(const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = home + "/" + name;
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(name, dir.toLocal8Bit());
    }
}

// Neither blank nor one colour.
QString judge(const QImage &image)
{
    if (image.isNull() || image.width() < 100 || image.height() < 100)
        return QStringLiteral("no picture");
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    int largest = 0;
    for (const int n : std::as_const(counts))
        largest = std::max(largest, n);
    const double share = double(largest) / (image.width() * image.height());
    if (counts.size() < 16 || share > 0.95)
        return QStringLiteral("%1 colours, the commonest covers %2 %").arg(counts.size()).arg(share * 100, 0, 'f', 1);
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useHome(home.path());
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
        return fail("the window was never shown");
    window.findChild<QPushButton *>("calculate")->click();
    const PredictionTree &breeds = window.breedResults()->tree();
    const PredictionTree &colours = window.colourResults()->tree();
    if (breeds.model()->rowCount() < 2 || colours.model()->rowCount() < 2)
        return fail("the frames were not filled");
    window.breedResults()->openResultTypTree(breeds.model()->index(0, 0));
    window.colourResults()->openResultColorTree(colours.model()->index(0, 0));
    QTest::qWait(300);

    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!shot.save(target))
        return fail("could not save " + target);
    if (const QString wrong = judge(shot); !wrong.isEmpty())
        return fail(wrong);
    std::printf("predictor screenshot: %s (%dx%d)\n", qPrintable(target), shot.width(), shot.height());
    return herd.close() ? 0 : fail("the data folder could not be closed");
}
