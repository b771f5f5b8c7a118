/*
 * Holds one row of texts for each order-book page, indexed by AuftragsPages::Page, and hands them
 * out. Titles and descriptions are marked for translation under the AuftragsDlg context and are
 * translated when asked for. The picture is a plain Latin-1 file name.
 */
#include "AuftragsPages.h"

#include <QCoreApplication>

#include <array>

namespace {

struct PageSpec
{
    const char *title;
    const char *picture;
    const char *description;
};

// The rows must stay in the order of the Page enum; the array size ties their count to PageCount.
const std::array<PageSpec, AuftragsPages::PageCount> pages{{
    {QT_TRANSLATE_NOOP("AuftragsDlg", "Abgabetiere"), "abt_pic.xpm",
     QT_TRANSLATE_NOOP("AuftragsDlg", "Alle Tiere, die noch nicht abgegeben, übernommen oder verstorben sind: die "
                                      "Jungtiere und die Stammtiere mit dem Status \"zur Abgabe\". Hier wird "
                                      "reserviert, bezahlt und abgegeben.")},
    {QT_TRANSLATE_NOOP("AuftragsDlg", "Anfragen"), "anf_pic.xpm",
     QT_TRANSLATE_NOOP("AuftragsDlg", "Die Anfragen Ihrer Abnehmer nach einem Tier. Zu jeder Anfrage lassen sich die "
                                      "passenden Abgabetiere suchen und reservieren.")},
    {QT_TRANSLATE_NOOP("AuftragsDlg", "Reservierungen"), "reservi_pic.xpm",
     QT_TRANSLATE_NOOP("AuftragsDlg", "Alle reservierten Tiere mit Abnehmer, Termin und Bemerkungen.")},
    {QT_TRANSLATE_NOOP("AuftragsDlg", "Abnehmer"), "abby_pic.xpm",
     QT_TRANSLATE_NOOP("AuftragsDlg", "Die Daten Ihrer Abnehmer mit ihren Tieren; hier werden auch die "
                                      "Abgabeblätter ausgegeben.")},
    {QT_TRANSLATE_NOOP("AuftragsDlg", "Abgaben"), "abab_pic.xpm",
     QT_TRANSLATE_NOOP("AuftragsDlg", "Alle abgegebenen Tiere, nach Jahren geordnet.")},
    {QT_TRANSLATE_NOOP("AuftragsDlg", "Info"), "quest_pic.xpm",
     QT_TRANSLATE_NOOP("AuftragsDlg", "Diese Seite: was die Fenster und die Symbole des Auftragsbuchs bedeuten.")},
}};

} // namespace

// page must be a real page below PageCount, because it indexes the array directly.
QString AuftragsPages::title(Page page) { return QCoreApplication::translate("AuftragsDlg", pages[page].title); }

QString AuftragsPages::picture(Page page) { return QString::fromLatin1(pages[page].picture); }

QString AuftragsPages::description(Page page)
{
    return QCoreApplication::translate("AuftragsDlg", pages[page].description);
}
