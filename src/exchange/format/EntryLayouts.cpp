/*
 * Builds the fixed layouts of the illness, weight and prize sections: a block tag, the line tags
 * in column order with the date tag first, the translated column headers and zero widths. Each
 * layout's headers are translated in the context of its import page, so they match that page's own
 * translations.
 */
#include "EntryLayouts.h"

#include <QCoreApplication>

namespace {

EntryLayout entryLayoutOf(const char *page, QLatin1StringView blockTag,
                          const QList<std::pair<QLatin1StringView, const char *>> &columns, bool engineDate)
{
    EntryLayout layout;
    layout.blockTag = blockTag;
    for (const auto &[tag, label] : columns) {
        layout.tags.append(tag);
        // QT_TRANSLATE_NOOP only marks the strings; the translation happens here, in the same page
        // context.
        layout.labels.append(QCoreApplication::translate(page, label));
    }
    // All widths start at 0, so nothing is cut until a page sets its own widths.
    layout.widths = QList<int>(columns.size(), 0);
    layout.engineDate = engineDate;
    return layout;
}

} // namespace

namespace EntryLayouts {

EntryLayout illness()
{
    // Illness dates are read in the receiver's date format; weight and prize dates are read as
    // engine dates.
    return entryLayoutOf("KrankImportWidget", QLatin1StringView("<ill>"),
                         {{QLatin1StringView("<date>"), QT_TRANSLATE_NOOP("KrankImportWidget", "Datum")},
                          {QLatin1StringView("<bem>"), QT_TRANSLATE_NOOP("KrankImportWidget", "Befund")},
                          {QLatin1StringView("<arzt>"), QT_TRANSLATE_NOOP("KrankImportWidget", "Arzt")},
                          {QLatin1StringView("<med>"), QT_TRANSLATE_NOOP("KrankImportWidget", "Medikation")}},
                         false);
}

EntryLayout weight()
{
    return entryLayoutOf("GewichtImportWidget", QLatin1StringView("<wei>"),
                         {{QLatin1StringView("<date>"), QT_TRANSLATE_NOOP("GewichtImportWidget", "Datum")},
                          {QLatin1StringView("<gew>"), QT_TRANSLATE_NOOP("GewichtImportWidget", "Gewicht [gr]")},
                          {QLatin1StringView("<bem>"), QT_TRANSLATE_NOOP("GewichtImportWidget", "Bemerkung")}},
                         true);
}

EntryLayout prize()
{
    // Eight columns; its "<bem>" column is labelled Bewertung here, while the illness and weight
    // layouts label it Befund and Bemerkung.
    return entryLayoutOf("PreisImportWidget", QLatin1StringView("<prizee>"),
                         {{QLatin1StringView("<date>"), QT_TRANSLATE_NOOP("PreisImportWidget", "Datum")},
                          {QLatin1StringView("<platz>"), QT_TRANSLATE_NOOP("PreisImportWidget", "Platz")},
                          {QLatin1StringView("<preis>"), QT_TRANSLATE_NOOP("PreisImportWidget", "Preis")},
                          {QLatin1StringView("<praed>"), QT_TRANSLATE_NOOP("PreisImportWidget", "Prädikat")},
                          {QLatin1StringView("<veranung>"), QT_TRANSLATE_NOOP("PreisImportWidget", "Veranstaltung")},
                          {QLatin1StringView("<veraner>"), QT_TRANSLATE_NOOP("PreisImportWidget", "Veranstalter")},
                          {QLatin1StringView("<richter>"), QT_TRANSLATE_NOOP("PreisImportWidget", "Richter")},
                          {QLatin1StringView("<bem>"), QT_TRANSLATE_NOOP("PreisImportWidget", "Bewertung")}},
                         true);
}

} // namespace EntryLayouts
