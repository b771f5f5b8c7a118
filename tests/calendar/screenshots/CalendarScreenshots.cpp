// Photographs the month and the year calendar, the diary and the notebook, with cages to clean, a litter, a hand-over and
// an appointment, and checks that the picture is not blank.
#include "ABGABE_.h"
#include "AllYearCalendarDlg.h"
#include "AppPaths.h"
#include "BECKEN_.h"
#include "CalendarExtDlg.h"
#include "Clock.h"
#include "DIARY_.h"
#include "DataFolderBuilder.h"
#include "DiaryWidget.h"
#include "NOTIZ_.h"
#include "NotizWindow.h"
#include "ObjectDataStore.h"
#include "Screenshot.h"
#include "StoreCages.h"
#include "StoreCalendar.h"
#include "StoreSales.h"
#include "TERMIN_.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    // The home folder exists before the application starts and is removed when main returns, so
    // the pictures never see the real settings.
    QTemporaryDir home;
    screenshot::useHome(home.path());
    QApplication app(argc, argv);
    // The first argument, if given, names the output folder; otherwise the pictures go to
    // "calendar-screenshots" below the working directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("calendar-screenshots");
    QDir().mkpath(folder);
    // The clock is fixed at 10 March 2021, so the litter, the cleaning, the appointment and the
    // hand-over below all fall in that March.
    Clock::setNow(QDateTime(QDate(2021, 3, 10), QTime(10, 0)));

    DataFolderBuilder herd;
    // The pictures the program puts into the icons folder when it starts.
    QDir().mkpath(AppPaths::instance().iconsDir());
    // Only .png and .xpm files are copied; QFile::copy leaves in place a file that is already
    // there.
    QDir pictures(QStringLiteral(QUIEK_PICTURES));
    for (const QString &name : pictures.entryList({"*.png", "*.xpm"}, QDir::Files))
        QFile::copy(pictures.filePath(name), AppPaths::instance().iconsDir() + name);
    ObjectDataStore &store = ObjectDataStore::instance();
    // The trimmed IDs serve as the litter's parents, the diary's animal and the hand-over's
    // animal.
    const QString bella = herd.addStammtier("Bella", "weiblich", "Rex", "rot").trimmed();
    const QString bruno = herd.addStammtier("Bruno", "männlich", "Rex", "rot").trimmed();
    herd.addWurf(bella, bruno, "04.03.2021");
    BECKEN_ cage;
    cage.bez = "Stall 1";
    cage.cleanedText = "08.03.2021";
    // Cleaned on 08.03.2021 with a cycle of 7 days, so the next cleaning is due on 15.03.2021.
    cage.cycle = "7";
    cage.nextCleanText = "15.03.2021";
    store.cages().addBecken(cage);
    TERMIN_ appointment;
    appointment.prio = "4";
    appointment.kat = "Disease";
    appointment.dateText = "18.03.2021";
    appointment.time = "09:30";
    appointment.kurz = "Impfung";
    store.calendar().addTermin(appointment);
    ABGABE_ handOver;
    handOver.id = bruno;
    handOver.dateText = "26.03.2021";
    store.sales().addAbgabe(handOver);

    CalendarExtDlg calendar(nullptr);
    calendar.resize(900, 700);
    // shoot is called ahead of the && on every later line, so each picture is taken even after one
    // has failed, and ok records whether any failed.
    bool ok = screenshot::shoot(calendar, folder + "/month-calendar.png");
    {
        // Each later window lives in its own block, so it is destroyed before the next one is
        // built.
        AllYearCalendarDlg year(nullptr);
        year.resize(1000, 420);
        ok = screenshot::shoot(year, folder + "/year-calendar.png") && ok;
    }
    DIARY_ entry;
    entry.dateText = "01.03.2021";
    entry.tg = bella;
    entry.desc = "Erster Auslauf im Garten";
    // The diary entry is added after the two calendar pictures, so it appears only in the diary
    // picture.
    store.calendar().addDiary(QString(), entry);
    {
        DiaryWidget diary(nullptr, bella);
        diary.resize(760, 600);
        ok = screenshot::shoot(diary, folder + "/diary.png") && ok;
    }
    NOTIZ_ note;
    note.book = "0";
    note.chapter = "Schmerzmittel";
    note.small = "Metacam 0,1 ml";
    note.bem = "<p>Nach dem <b>Füttern</b> geben.</p>";
    store.calendar().addNotiz(note);
    {
        NotizWindow notebook;
        notebook.openNotiz("Schmerzmittel");
        ok = screenshot::shoot(notebook, folder + "/notebook.png") && ok;
    }
    // The herd is closed before exit; the exit code is 1 if any picture failed.
    herd.close();
    return ok ? 0 : 1;
}
