/*
 * Fills each door the lower libraries declare with a function that builds the matching dialog or
 * sheet, runs it modally and turns its outcome into the plain values that door returns. Every
 * dialog lives on the stack, so its results are copied out before the function returns and nothing
 * outlives the call. installAll fills each door once and keeps no state of its own; several
 * functions share AbnehmerDlg, and showCertificate serves two doors.
 */
#include "DoorInstalls.h"

#include "ADlg.h"
#include "AbnehmerDlg.h"
#include "AbtierAbDlg.h"
#include "BezahlDlg.h"
#include "BreedingGroupSheets.h"
#include "CalendarWindows.h"
#include "CleanDlg.h"
#include "ExportDlg.h"
#include "ForeignWindows.h"
#include "GuestWindows.h"
#include "HealthNotes.h"
#include "HealthReports.h"
#include "IllSheetParser.h"
#include "KassenWindows.h"
#include "LitterSheets.h"
#include "MedParser.h"
#include "NZInput.h"
#include "NachweisWidget.h"
#include "NotizBooks.h"
#include "PflegeDlg.h"
#include "PreBaumWidget.h"
#include "PrintedReport.h"
#include "SheetTitleDialogs.h"
#include "StatusWindows.h"
#include "TGBuchParser.h"
#include "TitleBaumDlg.h"
#include "WaitCursor.h"
#include "WeightSheetParser.h"
#include "WurfSheetParser.h"
#include "YoungDataPageParser.h"
#include "YoungExport.h"
#include "YoungSales.h"
#include "ZLDlg.h"
#include "ZuchterConfDialog.h"
#include "ZuGruParser.h"

namespace {

// Status, initial status and buyer are read from the dialog even when it was cancelled; only
// accepted tells the caller whether they count.
YoungSales::Payment pay(QWidget *parent, const QString &young, bool withReservation)
{
    BezahlDlg dialog(false, parent, young, withReservation);
    YoungSales::Payment result;
    result.accepted = dialog.exec() == QDialog::Accepted;
    result.status = dialog.bezahlStatus();
    result.initialStatus = dialog.initialBezahlStatus();
    result.buyer = dialog.abnehmer();
    return result;
}

// The fourth argument is passed empty as it stands; boughtBack is read whether or not the dialog
// was accepted.
YoungSales::HandOver giveAway(QWidget *parent, const QString &young, bool modify)
{
    AbtierAbDlg dialog(parent, modify, young, QString());
    YoungSales::HandOver result;
    result.accepted = dialog.exec() == QDialog::Accepted;
    result.boughtBack = dialog.boughtBack();
    return result;
}

bool careContract(QWidget *parent, const QString &guest)
{
    PflegeDlg dialog(parent, guest);
    return dialog.exec() == QDialog::Accepted;
}

// The new group's name, or empty on cancel; an accepted dialog with an empty name also gives
// empty, so the caller cannot tell the two apart.
QString newBreedingGroup(QWidget *parent)
{
    ZLDlg dialog(parent, QString());
    return dialog.exec() == QDialog::Accepted ? dialog.nameText() : QString();
}

// The id the cage editor saved under, empty on cancel.
QString newCage(QWidget *parent)
{
    CleanDlg editor(parent, QString());
    return editor.exec() == QDialog::Accepted ? editor.savedBeckenId() : QString();
}

void exportYoung(QWidget *parent, const QString &young)
{
    ExportDlg dialog(parent, young, true);
    dialog.exec();
}

void pedigreeSheet(QWidget *parent, const QString &key)
{
    PreBaumWidget preview(parent, key);
    preview.exec();
}

// The sheet is built under the wait cursor; the preview ends it.
template <typename Build>
void previewSheet(QWidget *parent, Build build)
{
    WaitCursor wait;
    // build() runs first, as the argument, so the parser's whole HTML is ready before the preview
    // appears.
    PrintedReport::preview(parent, build());
}

void litterSheet(QWidget *parent, const QString &litterId)
{
    // The lambda captures the key by reference; that holds because previewSheet calls build before
    // it returns.
    previewSheet(parent, [&] { return WurfSheetParser(-1, litterId).htmlText(); });
}

void youngSheet(QWidget *parent, const QString &young)
{
    // Here the key comes first and -1 second, the reverse of the other parsers' argument order.
    previewSheet(parent, [&] { return YoungDataPageParser(young, -1).htmlText(); });
}

void weightSheet(QWidget *parent, const QString &animal)
{
    previewSheet(parent, [&] { return WeightSheetParser(-1, animal).htmlText(); });
}

void sickRecord(QWidget *parent, const QString &animal)
{
    previewSheet(parent, [&] { return IllSheetParser(-1, animal).htmlText(); });
}

void groupSheet(QWidget *parent, const QString &group)
{
    previewSheet(parent, [&] { return ZuGruParser(-1, group).htmlText(); });
}

void medicationPlan(QWidget *parent)
{
    // The medication plan needs no key, so its lambda captures nothing.
    previewSheet(parent, [] { return MedParser(-1).htmlText(); });
}

// Even a cancelled directory yields its trimmed chosen key; accepted is what tells the cash book
// whether to use it.
KassenWindows::Answer cashBookBuyers(QWidget *parent)
{
    AbnehmerDlg directory(parent, QString(), QString());
    KassenWindows::Answer answer;
    answer.accepted = directory.exec() == QDialog::Accepted;
    answer.animalKey = directory.chosenTier.trimmed();
    return answer;
}

// Only an accepted directory yields the chosen animal, trimmed; otherwise the result is empty.
QString calendarBuyer(QWidget *parent, const QString &designation)
{
    AbnehmerDlg directory(parent, designation, QString());
    return directory.exec() == QDialog::Accepted ? directory.chosenTier.trimmed() : QString();
}

// Only builds and returns the diary page's HTML; nothing is shown here.
QString diaryPage(const QString &rows)
{
    return TGBuchParser(-1, rows).htmlText();
}

// The medicine's short text from the note input, or empty on cancel.
QString newMedicine(QWidget *parent)
{
    NZInput input(parent, NotizBooks::Medicine, QString());
    return input.exec() == QDialog::Accepted ? input.shortText() : QString();
}

// Unlike calendarBuyer, the young animal's key goes along as the directory's third argument.
QString litterBuyer(QWidget *parent, const QString &designation, const QString &young)
{
    AbnehmerDlg directory(parent, designation, young);
    return directory.exec() == QDialog::Accepted ? directory.chosenTier.trimmed() : QString();
}

// The same function fills both the foreign-animal and the litter certificate doors.
void showCertificate(QWidget *parent, const QString &key)
{
    NachweisWidget dialog(parent, key, false);
    dialog.exec();
}

// The directory is opened only to look: its result is dropped.
void showBuyer(QWidget *parent, const QString &designation)
{
    AbnehmerDlg directory(parent, designation, QString());
    directory.exec();
}

// The pedigree sheet's own title bar and breeder block have code 0.
template <typename Dialog> bool sheetTitleDialog(QWidget *parent)
{
    // One template serves both title doors, named once per dialog type as TitleBaumDlg and
    // ZuchterConfDialog.
    Dialog dialog(parent, 0);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// Every door here is a different one, so the order of the installs carries no meaning.
void DoorInstalls::installAll()
{
    YoungSales::pay.install(pay);
    YoungSales::giveAway.install(giveAway);
    YoungExport::exportYoung.install(exportYoung);
    // The new-buyer door takes ADlg::enterNew directly, with no wrapper in this file.
    StatusWindows::newBuyer.install(&ADlg::enterNew);
    StatusWindows::newBreedingGroup.install(newBreedingGroup);
    StatusWindows::newCage.install(newCage);
    ForeignWindows::pedigreeSheet.install(pedigreeSheet);
    LitterSheets::litterSheet.install(litterSheet);
    LitterSheets::youngSheet.install(youngSheet);
    BreedingGroupSheets::groupSheet.install(groupSheet);
    HealthReports::weightSheet.install(weightSheet);
    HealthReports::sickRecord.install(sickRecord);
    HealthReports::medicationPlan.install(medicationPlan);
    KassenWindows::buyerDirectory.install(cashBookBuyers);
    CalendarWindows::buyerDirectory.install(calendarBuyer);
    CalendarWindows::diaryPage.install(diaryPage);
    HealthNotes::newMedicine.install(newMedicine);
    StatusWindows::showBuyer.install(showBuyer);
    YoungSales::buyerDirectory.install(litterBuyer);
    ForeignWindows::certificate.install(showCertificate);
    GuestWindows::careContract.install(careContract);
    LitterSheets::certificate.install(showCertificate);
    // A function template is installed by naming one instantiation for each dialog.
    SheetTitleDialogs::titleBar.install(sheetTitleDialog<TitleBaumDlg>);
    SheetTitleDialogs::breederBlock.install(sheetTitleDialog<ZuchterConfDialog>);
}
