// Shows the caption translation dialog with two captions of the breeder's own
// and saves a screenshot into the folder given as argument. Fails when the
// picture stays blank. Run under Xvfb where it is available.
#include "AppPaths.h"
#include "NachweisLabels.h"
#include "Screenshot.h"
#include "TestEnvironment.h"
#include "TransDlg.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    testenv::beginTest();
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("documents-screenshots");
    QDir().mkpath(folder);
    const QString data = testenv::home() + QStringLiteral("/Quiekhaus");
    QDir().mkpath(data);
    AppPaths::instance().init(data);
    NachweisLabels::instance().setLabel(13, QStringLiteral("Mutter"));
    NachweisLabels::instance().setLabel(14, QStringLiteral("Vater"));

    bool ok = true;
    {
        TransDlg dialog;
        dialog.resize(760, 560);
        ok = screenshot::shoot(dialog, folder + QStringLiteral("/caption-translation.png")) && ok;
    }
    testenv::endTest();
    return ok ? 0 : 1;
}
