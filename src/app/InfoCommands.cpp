/*
 * Builds the main window's help and information boxes: the symbol legend, the database figures,
 * about, thanks and hints. Each is an HTML string assembled from translated texts and shown with
 * m_parent as parent; all but the hints go through showAbout, which drops the box's icon, while
 * the hints use an information box. Nothing is kept between calls, and the database figures are
 * read afresh from the store each time.
 */
#include "InfoCommands.h"

#include "AppPaths.h"
#include "Clock.h"
#include "DateArithmetic.h"
#include "DesktopUrls.h"
#include "InfoKeys.h"
#include "MausMain.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreInfo.h"
#include "StoreStockNames.h"
#include "SupportAddress.h"
#include "SystemInfo.h"

#include <QFileInfo>
#include <QUrl>

namespace {

void showAbout(QWidget *parent, const QString &title, const QString &text)
{
    MessageRequest request;
    request.icon = QMessageBox::NoIcon;
    request.title = title;
    request.text = text;
    MessageBoxes::show(parent, request);
}

QString symbolRow(const QString &picture, const QString &explanation)
{
    // The icons folder is HTML-escaped before the picture name is appended, so a path with & or
    // quotes still gives a valid src; the explanation goes in unescaped, as callers pass markup
    // such as <br>.
    return QStringLiteral("<tr><td><img src=\"%1\"></td><td>%2</td></tr>")
        .arg(AppPaths::instance().iconsDir().toHtmlEscaped() + picture, explanation);
}

QString infoRow(const QString &colour, const QString &label, const QString &value)
{
    // All three values go in as given; callers escape store texts before passing them.
    return QStringLiteral("<tr bgcolor=\"%1\"><td><b>%2</b></td><td align=\"center\">%3</td></tr>")
        .arg(colour, label, value);
}

// A full-width rule row that separates the groups of the database table.
const QString RuleRow = QStringLiteral("<tr><td colspan=\"2\"><hr></td></tr>");

// How long ago the last backup was made; from the ninth day on, and for a
// date that cannot be read, the day count stands out in bold red.
QString backupAgeText(const QString &lastBackup)
{
    if (lastBackup.isEmpty())
        return InfoCommands::tr("kein Datum verfügbar");
    // The stored value's first ten characters are taken as the date, in the same dd.MM.yyyy form
    // as today's.
    const int days = daysBetween(lastBackup.left(10), Clock::today().toString(QStringLiteral("dd.MM.yyyy")));
    // For example 8 days stays plain and 9 turns red; a negative count, such as for a backup dated
    // after today, is red too.
    if (days > 8 || days < 0)
        return InfoCommands::tr("und damit vor <b><font color=\"red\">%2 Tagen</font></b>").arg(days);
    return InfoCommands::tr("und damit vor %2 Tagen").arg(days);
}

} // namespace

void InfoCommands::helpMe()
{
    // basePath is joined straight to the file name, so it has to end in a separator.
    const QString file = AppPaths::instance().basePath() + QStringLiteral("sqbk.chm");
    // An absent help file does nothing, with no message.
    if (QFileInfo::exists(file))
        DesktopUrls::openUrl(QUrl::fromLocalFile(file));
}

void InfoCommands::infoStatus()
{
    // One table holds both legends: the status symbols, a blank row, then the litter symbols.
    QString text = QStringLiteral("<table border=\"0\" width=\"80%\" cellpadding=\"2\">");
    text += QStringLiteral("<tr><td colspan=\"2\"><h3>%1</h3><hr></td></tr>").arg(tr("Statussymbole:"));
    text += symbolRow(QStringLiteral("zucht1_pic.xpm"), tr("Zur Zucht"));
    text += symbolRow(QStringLiteral("normal1_pic.xpm"), tr("Gleichgeschlechtliche Haltung"));
    text += symbolRow(QStringLiteral("gestorben_pic.xpm"), tr("Verstorben"));
    text += symbolRow(QStringLiteral("zuabgeb_pic.xpm"), tr("zur Abgabe"));
    text += symbolRow(QStringLiteral("abgegeben1_pic.xpm"), tr("Abgegeben"));
    text += symbolRow(QStringLiteral("abgegebentod_pic.xpm"), tr("Abgegeben/dort verstorben"));
    text += QStringLiteral("<tr><td colspan=\"2\">&nbsp;</td></tr>");
    text += QStringLiteral("<tr><td colspan=\"2\"><h3>%1</h3><hr></td></tr>").arg(tr("Wurfsymbole:"));
    text += symbolRow(QStringLiteral("kinder_punkt.xpm"), tr("Jungtier"));
    text += symbolRow(QStringLiteral("kinder_punkt_stamm.xpm"), tr("Junges jetzt Stammtier"));
    text += symbolRow(QStringLiteral("resno_pic.xpm"), tr("Tier abgabefähig und verfügbar"));
    text += symbolRow(QStringLiteral("back_mini_pic.xpm"), tr("Tier abgabefähig, wurde zurückgenommen/-gekauft"));
    text += symbolRow(QStringLiteral("res_pic.xpm"),
                      tr("Reserviertes Tier, der Abnehmer kann, muß aber nicht angegeben sein"));
    text += symbolRow(QStringLiteral("res_anf_pic.xpm"),
                      tr("Reserviertes Tier aufgrund einer Anfrage.<br>Der Abnehmer ist natürlich identisch mit dem "
                         "Anfragenden"));
    text += symbolRow(QStringLiteral("cash_pic.xpm"), tr("Reserviertes und voll bezahltes Tier"));
    text += symbolRow(QStringLiteral("teilcash_pic.xpm"), tr("Reserviertes und angezahltes Tier"));
    text += symbolRow(QStringLiteral("abgabe_mini.xpm"), tr("Abgegebenes Tier"));
    text += QStringLiteral("</table>");
    showAbout(m_parent, tr("Verschiedene Symbole..."), text);
}

void InfoCommands::infotainment()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Read once and used twice: as the shown date and for the age line below it.
    const QString lastBackup = store.info().getInfo(infokey::BackupLast);
    QString text = QStringLiteral("<h2>%1</h2><hr><table border=\"0\" width=\"100%\" cellpadding=\"2\">")
                       .arg(tr("Datenbank-Informationen:"));
    // Stock animals are counted from the name list, foreign and young animals by their tables'
    // record counts.
    text += infoRow(QStringLiteral("#FFFF97"), tr("Stammtiere:"), QString::number(store.stockNames().countStammtiere()));
    text += infoRow(QStringLiteral("#FFFFB3"), tr("Fremdzuchttiere:"),
                    QString::number(store.countRecords(ObjectDataStore::TableId::Genealani)));
    text += infoRow(QStringLiteral("#FFFFB3"), tr("Jungtiere:"),
                    QString::number(store.countRecords(ObjectDataStore::TableId::Litanim)));
    text += RuleRow;
    // An empty backup date shows the unknown text; a present one is escaped like every other store
    // text here.
    text += infoRow(QStringLiteral("#F1C2C0"), tr("Letzte Sicherungskopie:"),
                    lastBackup.isEmpty() ? tr("unbekannt (noch nie?)") : lastBackup.toHtmlEscaped());
    text += QStringLiteral("<tr bgcolor=\"#F1C2C0\"><td colspan=\"2\" align=\"center\">%1</td></tr>")
                .arg(backupAgeText(lastBackup));
    text += RuleRow;
    text += infoRow(QStringLiteral("#E0E0E0"), tr("Letzte Neueingabe:"),
                    store.info().getInfo(infokey::LastNew).toHtmlEscaped());
    text += infoRow(QStringLiteral("#E0E0E0"), tr("Letzte Stammsatzänderung:"),
                    store.info().getInfo(infokey::LastMod).toHtmlEscaped());
    text += QStringLiteral("</table>");
    showAbout(m_parent, tr("DB-Informationen"), text);
}

void InfoCommands::about()
{
    // %1 appears three times and the multi-string arg fills every occurrence with the product
    // name; only the operating system's name is escaped.
    const QString text =
        QStringLiteral("<h2>%1</h2><p>%2</p><hr><hr><p>%1 Release 2.04-2 (0108-10), %3<br>%4 *Rosette*<br>%5 %6</p>"
                       "<p>%7</p>")
            .arg(MausMain::ProductName, tr("Eine Zuchtdatenbank für Meerschweinchen"), tr("Linux-Version"),
                 tr("Releasename:"), tr("aktuelles Betriebssystem:"), windowsVersionName().toHtmlEscaped(),
                 tr("%1 hilft Ihnen, Ihre Zucht über Jahre lückenlos zu dokumentieren.").arg(MausMain::ProductName));
    showAbout(m_parent, tr("Über %1...").arg(MausMain::ProductName), text);
}

// Only groups are thanked: the program names no people.
void InfoCommands::thanksTo()
{
    // Each row shows a bold group name followed by the quoted reason.
    const QString row = QStringLiteral("<tr><td><b>%1</b> \"%2\"</td></tr>");
    const QString text =
        QStringLiteral("<h2>%1</h2><p>%2</p><table>%3</table><p>%4</p><table>%5</table><p>%6</p>")
            .arg(MausMain::ProductName, tr("erstellt unter Mithilfe von:"),
                 row.arg(tr("Den Testerinnen und Testern"), tr("aller beteiligten Zuchten")),
                 tr("ein Dankeschön geht auch an:"),
                 row.arg(tr("Alle Anwenderinnen und Anwender"), tr("für Fehlerberichte und Anregungen")),
                 tr("Vielen Dank!"));
    showAbout(m_parent, tr("Danksagungen zu %1...").arg(MausMain::ProductName), text);
}

void InfoCommands::hints()
{
    // Escaped once and used in two of the hint texts.
    const QString contact = SupportAddress.toHtmlEscaped();
    // The markers run from %1 to %12 and are filled in order by the single arg call, the two-digit
    // ones included.
    const QString text =
        QStringLiteral("<h3>%1</h3><ol>"
                       "<li>%2<ul><li>%3</li></ul></li>"
                       "<li>%4<ul><li>%5</li><li>%6</li></ul></li>"
                       "<li>%7<ul><li>%8</li></ul></li>"
                       "<li>%9<ul><li>%10</li></ul></li>"
                       "</ol><p>%11</p><p style=\"margin-left:40px\">%12</p>")
            .arg(tr("Einige Hinweise"), tr("Sie haben einen Fehler entdeckt? Das Programm stürzt ab?"),
                 tr("Schreiben Sie bitte an %1, damit alle Anwender ein korrigiertes Update erhalten.").arg(contact),
                 tr("Probleme und Hinweise hinsichtlich Rassen/Farben:"),
                 tr("Leider kann ich es in dieser Hinsicht nicht jedem recht machen..."),
                 tr("Schicken Sie doch einfach Korrekturen und/oder Änderungen..."),
                 tr("Haben Sie Ideen, Vorschläge, Anregungen?"), tr("Nichts wie her damit: ") + contact,
                 tr("Versteckte Funktionalität?"),
                 tr("Häufig finden sich erweiterte Funktionen und Features in versteckten Menüs, die durch ein "
                    "Klicken mit der rechten Maustaste in ein Fenster erst sichtbar werden. Fazit: Immer mal mit "
                    "rechts in ein Fenster klicken, z.B. Inhaltsverzeichnis, Stammbaum, Würfe..."),
                 tr("Viel Spaß wünscht,"), tr("das %1-Team").arg(MausMain::ProductName));
    // Unlike the other boxes, the hints show with the information icon.
    MessageBoxes::information(m_parent, tr("Wichtige Hinweise..."), text);
}
