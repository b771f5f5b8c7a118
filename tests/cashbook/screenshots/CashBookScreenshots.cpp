// Photographs the cash book on its overview, with the pointer's red frame on
// the animals entry, and checks that the picture is not blank.
#include "AUSGABE_.h"
#include "Clock.h"
#include "EINNAHME_.h"
#include "DataFolderBuilder.h"
#include "KassenMainView.h"
#include "MainKasseWindow.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PostenSave.h"
#include "Screenshot.h"
#include "StoreCashBook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

// Exits with 0 only if all three pictures were taken. An optional first argument names the output
// folder; without it, cash-book-screenshots is used.
int main(int argc, char **argv)
{
    // The temporary home is handed to screenshot::useHome before the QApplication exists, and the
    // folder is deleted when main returns.
    QTemporaryDir home;
    screenshot::useHome(home.path());
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("cashbook-screenshots");
    QDir().mkpath(folder);
    // A fixed clock keeps the dates the same on every run; the bookings below fall in February and
    // March of that year.
    Clock::setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));

    DataFolderBuilder herd;
    MainKasseWindow &kasse = MainKasseWindow::instance();
    KassenMainView *view = kasse.view();
    const QPoint animals = KassenMainView::entryRect(KassenMainView::Animals).center();
    // The move event goes straight to the view at the centre of the animals entry with no button
    // held, so no real pointer has to move.
    QMouseEvent hover(QEvent::MouseMove, animals, view->mapToGlobal(animals), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &hover);
    // Later shots are written as shoot(...) && ok, so each picture is still taken after an earlier
    // one failed.
    bool ok = screenshot::shoot(kasse, folder + "/cash-book-overview.png");

    // The stock page with a few articles, one of them to reorder.
    ObjectDataStore &store = ObjectDataStore::instance();
    // Columns per article are designation, category, reorder flag, minimum, stock quantity and
    // stock value; Heu and Pellets carry the reorder flag.
    const struct
    {
        const char *designation, *category, *reorder, *minimum, *stock, *value;
    } articles[] = {{"Heu", "Straw/Hay", "1", "5", "3", "7.50"},
                    {"Stroh", "Straw/Hay", "0", "", "12", "18.00"},
                    {"Pellets", "Food", "1", "2", "8", "24.00"},
                    {"Entwurmung", "Vet/Medicine", "0", "", "1", "15.00"}};
    for (const auto &a : articles) {
        POSTEN_ article;
        article.bez = a.designation;
        article.kat = a.category;
        article.menge = QStringLiteral("1.00");
        article.suffix = QStringLiteral("kg");
        article.preis = QStringLiteral("2.50");
        article.nach = a.reorder;
        article.mindest = a.minimum;
        AUSGABE_ purchase;
        purchase.posid = PostenSave(ObjectDataStore::instance()).save(QString(), article).value().id;
        purchase.menge = a.stock;
        purchase.preis = a.value;
        // Only the stock row is raised, by the purchase's quantity and value; no purchase record
        // is added in this loop.
        store.cashBook().increaseBestand(purchase);
    }
    kasse.sideButtons()->button(KassenMainView::Stock)->click();
    ok = screenshot::shoot(kasse, folder + "/cash-book-stock.png") && ok;

    // The consumption page with a sale and own consumption of this year.
    for (int i = 0; i < 2; ++i) {
        EINNAHME_ booking;
        // The first booking is a Heu sale for 4.00 in February. The second is a Stroh booking of
        // 1.50 in March, marked below as own consumption.
        booking.posid = store.cashBook().getPostenIdByName(i ? QStringLiteral("Stroh") : QStringLiteral("Heu"), QStringLiteral("Straw/Hay")).trimmed();
        booking.menge = QStringLiteral("1.00");
        booking.preis = i ? QStringLiteral("1.50") : QStringLiteral("4.00");
        booking.verbrauch = i == 1;
        booking.datum = i ? QStringLiteral("02.03.2026") : QStringLiteral("01.02.2026");
        store.cashBook().addEinnahme(booking);
    }
    kasse.sideButtons()->button(KassenMainView::Consumption)->click();
    QApplication::processEvents();
    ok = screenshot::shoot(kasse, folder + "/cash-book-consumption.png") && ok;
    // The data folder built at the start is closed before main returns.
    herd.close();
    return ok ? 0 : 1;
}
