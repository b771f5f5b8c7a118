/*
 * Builds the rich-text summary of the automatic backup's settings. fill reads the switches, the
 * period and the target folder from ProgramSettings and puts them into the numbered placeholders
 * of a format string; hintText supplies the fixed layout.
 */
#include "BackupSummary.h"

#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QCoreApplication>

namespace {
// The translation context of this file's texts, named so that lupdate finds it.
struct SummaryTexts
{
    Q_DECLARE_TR_FUNCTIONS(BackupSummary)
};
} // namespace

namespace BackupSummary {

QString fill(const QString &format)
{
    const ProgramSettings &settings = ProgramSettings::instance();
    const auto on = [&](SettingId key) { return settings.readSystemInt(key) != 0; };
    // Gives "inklusive" or "ohne" for one of the file switches.
    const auto included = [&](SettingId key) { return on(key) ? SummaryTexts::tr("inklusive") : SummaryTexts::tr("ohne"); };
    const int period = settings.readSystemInt(SettingId::Frequenz);
    // The arguments are in placeholder order: %1 status, %2 empty, %3 period name, %4 to %6
    // pictures, graphics and designs, %7 storage, %8 target. The target is HTML-escaped because it
    // appears in rich text, so an "&" shows as it is.
    return format.arg(on(SettingId::Backup) ? SummaryTexts::tr("<b><font color=#00A400>aktiviert</font></b>")
                                            : SummaryTexts::tr("<b><font color=#FF0000>deaktiviert</font></b>"),
                      QString(), BackupFrequencyNames.value(period), included(SettingId::Picsave),
                      included(SettingId::GraSave), included(SettingId::DesignSave),
                      on(SettingId::Backover) ? SummaryTexts::tr("immer als neue Datei") : SummaryTexts::tr("überschreiben"),
                      settings.readSystemString(SettingId::Targetpath).toHtmlEscaped());
}

QString hintText()
{
    // %2 follows %1 directly and adds nothing; %7 and %8 come before %4 to %6 in the layout.
    return fill(SummaryTexts::tr("<qt bgcolor=#E1E1E1><font size=+1><b>Aktuelle Konfiguration</b></font><ul><li>Automatische "
                          "Sicherung %1 %2</li><li>Ablage: %3</li><li>Speichern: %7</li><li>Zielverzeichnis: <font "
                          "color=#0000CC><b>%8</b></font></li><li>%4 Bilder, %5 Grafiken, %6 Designs</li></ul></qt>"));
}

} // namespace BackupSummary
