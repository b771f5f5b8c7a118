// Photographs the cash book on its overview, with the pointer's red frame on
// the animals entry, and checks that the picture is not blank.
#include "Clock.h"
#include "DataFolderBuilder.h"
#include "KassenMainView.h"
#include "MainKasseWindow.h"
#include "Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    screenshot::useHome(home.path());
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("cashbook-screenshots");
    QDir().mkpath(folder);
    Clock::setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));

    DataFolderBuilder herd;
    MainKasseWindow &kasse = MainKasseWindow::instance();
    KassenMainView *view = kasse.view();
    const QPoint animals = KassenMainView::entryRect(KassenMainView::Animals).center();
    QMouseEvent hover(QEvent::MouseMove, animals, view->mapToGlobal(animals), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &hover);
    const bool ok = screenshot::shoot(kasse, folder + "/cash-book-overview.png");
    herd.close();
    return ok ? 0 : 1;
}
