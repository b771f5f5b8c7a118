#include "AppFixture.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AbnehmerDlg.h"
#include "AbtierAbDlg.h"
#include "AllYearCalendarDlg.h"
#include "AntragsDlg.h"
#include "AuftragsDlg.h"
#include "AusKontoDlg.h"
#include "BestandDlg.h"
#include "BestellDlg.h"
#include "BezahlDlg.h"
#include "CalendarExtDlg.h"
#include "Clock.h"
#include "ClippedTexts.h"
#include "CoverWidget.h"
#include "DIARY_.h"
#include "DataSelectDlg.h"
#include "DateDeleteDlg.h"
#include "DateWidgetDlg.h"
#include "DiaryDlg.h"
#include "DiaryWidget.h"
#include "DoorInstalls.h"
#include "FREMDTIER_.h"
#include "ExportDlg.h"
#include "GlobalAdressViewer.h"
#include "InKontoDlg.h"
#include "KassenMainView.h"
#include "MainKasseWindow.h"
#include "NOTTIERDATEN_.h"
#include "NZInput.h"
#include "NotAffairsDlg.h"
#include "NotInDlg.h"
#include "NachweisWidget.h"
#include "NotizWindow.h"
#include "ObjectDataStore.h"
#include "OverOPW.h"
#include "PflegeDlg.h"
#include "PostenDlg.h"
#include "StaKaWidget.h"
#include "StatSelectDialog.h"
#include "StoreAddresses.h"
#include "StoreCalendar.h"
#include "StoreForeign.h"
#include "TransDlg.h"
#include "VAddressDlg.h"
#include "VTextDlg.h"
#include "VTierDlg.h"
#include "VTitleDlg.h"
#include "VZahlDlg.h"
#include "VertragDlg.h"

#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

// Every window of the order book, contracts, report sheets, calendar, diary,
// notebook, certificates, stable cards, data exchange, cash book and guest
// animals, shown at the size it opens with: no label, button, choice, field or
// list cell cuts its text, and the cash book's painted overview draws no
// picture or frame over a caption.
class ClippedTextsTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        Clock::setToday(QDate(2025, 9, 14)); // the longest month name in the month boxes
        DoorInstalls::installAll();
        bella = herd.addStammtier("Bella", "weiblich").trimmed();
        const QString litter = herd.addWurf(bella, herd.addStammtier("Bruno", "männlich"), "01.03.2025");
        young = herd.addJungtier(litter, "1", "Anna", "weiblich", "01.03.2025");
        ADRESSE_ buyer;
        buyer.bez = QStringLiteral("Familie Meier");
        buyer.telp = QStringLiteral("0711 / 123 456 789");
        buyer.teld = QStringLiteral("0711 / 987 654 321");
        ObjectDataStore::instance().addresses().addAbnehmer(buyer, false);
        DIARY_ entry;
        entry.dateText = QStringLiteral("14.12.2025");
        entry.tg = bella;
        entry.desc = QStringLiteral("Gewogen");
        ObjectDataStore::instance().calendar().addDiary(QString(), entry);
        guest = addGuest();
    }

    // A minimum that grows climbs the layouts one parent a round, and a window's
    // new size comes back from the platform: the window shows what it settles on.
    static void settle()
    {
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
    }

    // A guest staying from the 14th to the 28th of December.
    static QString addGuest()
    {
        ObjectDataStore &store = ObjectDataStore::instance();
        store.openNottierTables();
        FREMDTIER_ animal;
        animal.name = QStringLiteral("Krümel");
        animal.sex = QStringLiteral("weiblich");
        animal.art = NotInDlg::Guest;
        NOTTIERDATEN_ stay;
        stay.id = store.foreign().addNottier(animal).trimmed();
        stay.fromText = QStringLiteral("14.12.2025");
        stay.untilText = QStringLiteral("28.12.2025");
        store.foreign().addNottierDaten(stay);
        return stay.id;
    }

    // The texts cut in the window and, for a tab widget, in each of its tabs;
    // with cells, those of its lists too. A window the program does not size
    // itself opens at its size hint, as on a desktop of today; the test
    // platform's small screen would cut it to two thirds.
    static QStringList clippedIn(QWidget &window, bool cells = false)
    {
        const auto cut = [&window, cells] { return clippedTexts(window) + (cells ? clippedCells(window) : QStringList()); };
        if (!window.testAttribute(Qt::WA_Resized))
            window.resize(window.sizeHint());
        window.show();
        settle();
        QStringList clipped = cut();
        for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
            for (int tab = 1; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                settle();
                clipped += cut();
            }
        }
        window.hide();
        clipped.removeDuplicates();
        return clipped;
    }

    DataFolderBuilder herd;
    QString bella, young, guest;
};

} // namespace

TEST_F(ClippedTextsTest, EveryWindowShowsItsTextsWhole)
{
    using Make = std::function<std::unique_ptr<QWidget>()>;
    struct Window
    {
        const char *name;
        Make make;
        bool cells = false; // the cells of its lists checked too
    };
    const Window windows[] = {
        {"AuftragsDlg", [] { return std::make_unique<AuftragsDlg>(nullptr); }},
        {"AntragsDlg", [] { return std::make_unique<AntragsDlg>(nullptr, QString()); }},
        {"BezahlDlg", [this] { return std::make_unique<BezahlDlg>(false, nullptr, young, true); }},
        {"AbtierAbDlg", [this] { return std::make_unique<AbtierAbDlg>(nullptr, false, young, QString()); }},
        {"AbnehmerDlg", [] { return std::make_unique<AbnehmerDlg>(nullptr, QStringLiteral("Familie Meier"), QString()); }},
        {"GlobalAdressViewer", [] { return std::make_unique<GlobalAdressViewer>(nullptr); }},
        {"VertragDlg", [] { return std::make_unique<VertragDlg>(nullptr); }},
        {"VAddressDlg breeder", [] { return std::make_unique<VAddressDlg>(nullptr, true); }},
        {"VAddressDlg buyer", [] { return std::make_unique<VAddressDlg>(nullptr, false); }},
        {"VTierDlg", [] { return std::make_unique<VTierDlg>(nullptr); }},
        {"VZahlDlg", [] { return std::make_unique<VZahlDlg>(nullptr); }},
        {"VTextDlg", [] { return std::make_unique<VTextDlg>(nullptr, true); }},
        {"VTitleDlg", [] { return std::make_unique<VTitleDlg>(nullptr); }},
        {"PflegeDlg", [] { return std::make_unique<PflegeDlg>(nullptr, QString()); }},
        {"OverOPW", [] { return std::make_unique<OverOPW>(nullptr, true); }},
        {"CalendarExtDlg", [] { return std::make_unique<CalendarExtDlg>(nullptr); }},
        {"AllYearCalendarDlg", [] { return std::make_unique<AllYearCalendarDlg>(nullptr); }},
        {"DateWidgetDlg", [] { return std::make_unique<DateWidgetDlg>(nullptr, QString(), QDate(2025, 12, 14)); }},
        {"DateDeleteDlg", [] { return std::make_unique<DateDeleteDlg>(nullptr, QDate(2025, 12, 14)); }},
        {"DataSelectDlg", [] { return std::make_unique<DataSelectDlg>(nullptr); }},
        {"DiaryWidget", [this] { return std::make_unique<DiaryWidget>(nullptr, bella); }},
        {"DiaryDlg", [this] { return std::make_unique<DiaryDlg>(nullptr, QString(), bella); }},
        {"NotizWindow", [] { return std::make_unique<NotizWindow>(nullptr); }},
        {"NZInput", [] { return std::make_unique<NZInput>(nullptr, 0, QString()); }},
        {"NachweisWidget", [this] { return std::make_unique<NachweisWidget>(nullptr, bella, false); }},
        {"TransDlg", [] { return std::make_unique<TransDlg>(nullptr); }},
        {"CoverWidget", [this] { return std::make_unique<CoverWidget>(nullptr, bella, false); }},
        {"StaKaWidget", [] { return std::make_unique<StaKaWidget>(nullptr); }},
        {"ExportDlg", [this] { return std::make_unique<ExportDlg>(nullptr, bella, false); }},
        {"InKontoDlg", [] { return std::make_unique<InKontoDlg>(nullptr, QString()); }},
        {"AusKontoDlg", [] { return std::make_unique<AusKontoDlg>(nullptr, QString()); }},
        {"PostenDlg", [] { return std::make_unique<PostenDlg>(nullptr, QString()); }},
        {"BestandDlg", [] { return std::make_unique<BestandDlg>(nullptr, QString()); }},
        {"BestellDlg", [] { return std::make_unique<BestellDlg>(nullptr, QString()); }},
        {"StatSelectDialog", [] { return std::make_unique<StatSelectDialog>(nullptr); }},
        {"NotAffairsDlg", [] { return std::make_unique<NotAffairsDlg>(nullptr); }, true},
        {"NotInDlg", [this] {
             auto dialog = std::make_unique<NotInDlg>(nullptr);
             dialog->loadAnimal(guest);
             return dialog;
         }},
    };
    // A desktop's font somewhat larger than the test platform's, then the platform's
    // own; the cash book, made once a run, is made in the first.
    const QFont platformFont = QApplication::font();
    QFont desktopFont = platformFont;
    desktopFont.setPointSizeF(11);
    for (const QFont &font : {desktopFont, platformFont}) {
        SCOPED_TRACE(font.pointSizeF());
        QApplication::setFont(font);
        for (const auto &[name, make, cells] : windows) {
            SCOPED_TRACE(name);
            const std::unique_ptr<QWidget> window = make();
            const QStringList clipped = clippedIn(*window, cells);
            EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
        }
        MainKasseWindow &cashBook = MainKasseWindow::instance();
        for (const int page : {0, 1, 2, 3, 4, 5, 6, 7, 10, 12}) { // 8, 9 and 11 open windows of their own
            SCOPED_TRACE(page);
            cashBook.view()->showPage(page);
            QStringList clipped = clippedIn(cashBook);
            if (page == KassenMainView::Overview) // painted, with the entries' pictures beside their captions
                clipped += paintedTextsCovered(*cashBook.view());
            EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
        }
    }
}
