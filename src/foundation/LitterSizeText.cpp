/*
 * Formats a litter's counts in one of four forms, picked by a program setting. The numbers are
 * filled into a translatable pattern in a single pass.
 */
#include "LitterSizeText.h"

#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct SizeTexts
{
    Q_DECLARE_TR_FUNCTIONS(LitterSizeText)
};

// One pass over the pattern, so that no filled-in value is read as a marker.
QString fill(const QString &pattern, const QList<int> &values)
{
    QStringList texts;
    for (const int v : values)
        texts.append(QString::number(v));
    QString out = pattern;
    // Qt's multi-argument arg() gives its values to the lowest markers in order. So "%2,%3,%4"
    // takes three values just as "%1 (%2,%3,%4)" takes four. The counts built below are only 3 to
    // 6.
    switch (texts.size()) {
    case 3: return out.arg(texts[0], texts[1], texts[2]);
    case 4: return out.arg(texts[0], texts[1], texts[2], texts[3]);
    case 5: return out.arg(texts[0], texts[1], texts[2], texts[3], texts[4]);
    case 6: return out.arg(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    default: return {};
    }
}

} // namespace

QString litterSizeText(bool withTotal, int total, int males, int females, int stillbornMales,
                       int stillbornFemales, int stillbornUnknown)
{
    const int stillbirths = stillbornMales + stillbornFemales + stillbornUnknown;
    const int knownStillbirths = stillbornMales + stillbornFemales;
    const int form = ProgramSettings::instance().readInt(SettingId::Wurfsermon);
    if (form < 0 || form > 3)
        return {};

    // Forms 2 and 3 subtract each sex's stillborn from males and females. Forms 1 and 2 add the
    // stillborn by sex when at least one has a known sex. Example: form 2, total 6, males 4,
    // females 2, stillborn 1 male and 1 of unknown sex gives "6 (3,2,2/1,0)".
    const bool liveOnly = form >= 2;
    const bool splitStillbirths = (form == 1 || form == 2) && knownStillbirths >= 1;
    QList<int> values{liveOnly ? males - stillbornMales : males, liveOnly ? females - stillbornFemales : females,
                      stillbirths};
    QString pattern;
    if (splitStillbirths) {
        values << stillbornMales << stillbornFemales;
        pattern = withTotal ? SizeTexts::tr("%1 (%2,%3,%4/%5,%6)") : SizeTexts::tr("%2,%3,%4 / %5,%6");
    } else {
        pattern = withTotal ? SizeTexts::tr("%1 (%2,%3,%4)") : SizeTexts::tr("%2,%3,%4");
    }
    if (withTotal)
        values.prepend(total);
    return fill(pattern, values);
}
