// Shows the caption translation dialog with two captions of the breeder's own,
// the title-bar dialog of design I with its preview,
// the certificate pages of designs I and III of an animal with three and four
// ancestor generations, the certificate dialog around it, the cover sheet's
// window, the certificate's box-style editor and its ancestor-row dialog, and saves screenshots into the folder given as argument. Fails when a
// picture stays blank. Run under Xvfb where it is available.
#include "AbsBaumConfDialog.h"
#include "AbstammDreiWidget.h"
#include "AhnenConfigDlg.h"
#include "AbstammWidget.h"
#include "AppPaths.h"
#include "CoverWidget.h"
#include "DataFolderBuilder.h"
#include "NachweisLabels.h"
#include "NachweisWidget.h"
#include "Screenshot.h"
#include "StaKaWidget.h"
#include "TestEnvironment.h"
#include "TitleBaumDlg.h"
#include "TransDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTabWidget>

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
    {
        AbsBaumConfDialog dialog(nullptr, 0);
        dialog.tabs()->setCurrentIndex(1);
        ok = screenshot::shoot(dialog, folder + QStringLiteral("/certificate-box-styles.png")) && ok;
        AhnenConfigDlg rows(nullptr, 2);
        rows.generationButton(1)->click();
        ok = screenshot::shoot(rows, folder + QStringLiteral("/certificate-ancestor-rows.png")) && ok;
        TitleBaumDlg title(nullptr, 10);
        title.resize(770, 300);
        ok = screenshot::shoot(title, folder + QStringLiteral("/title-bar-dialog.png")) && ok;
    }
    {
        DataFolderBuilder herd;
        const QString zora = herd.addStammtier(QStringLiteral("Zora vom Rosenhang"), QStringLiteral("weiblich"),
                                               QStringLiteral("Glatthaar"), QStringLiteral("schwarz"))
                                 .trimmed();
        herd.addAncestors(zora, QStringLiteral("Ahne "), 3);
        AbstammWidget page;
        page.loadAnimal(zora);
        // The page is larger than the offscreen screen: its own painting, as in its scroll area.
        ok = screenshot::keep(page.grab().toImage(), folder + QStringLiteral("/certificate-design1.png")) && ok;
        NachweisWidget dialog(nullptr, zora, false);
        ok = screenshot::shoot(dialog, folder + QStringLiteral("/certificate-dialog.png")) && ok;
        herd.addAncestors(zora, QStringLiteral("Ahne "), 4);
        AbstammDreiWidget three;
        three.loadAnimal(zora);
        ok = screenshot::keep(three.grab().toImage(), folder + QStringLiteral("/certificate-design3.png")) && ok;
        CoverWidget cover(nullptr, zora, false);
        ok = screenshot::shoot(cover, folder + QStringLiteral("/cover-sheet.png")) && ok;
        herd.addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich"), QStringLiteral("Rex"),
                          QStringLiteral("rot"));
        StaKaWidget cards;
        cards.resize(1280, 700);
        ok = screenshot::shoot(cards, folder + QStringLiteral("/stable-cards.png")) && ok;
        cards.tabs()->setCurrentIndex(StaKaWidget::PaintedTab);
        ok = screenshot::shoot(cards, folder + QStringLiteral("/stable-cards-painted.png")) && ok;
        herd.close();
    }
    testenv::endTest();
    return ok ? 0 : 1;
}
