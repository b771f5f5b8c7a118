#include "DesignFont.h"

#include <QStringList>

#include <array>
#include <cstdlib>
#include <utility>

namespace {
// Designs made on Windows name its fonts; where they are not installed the
// metric-compatible Liberation fonts draw them, so sheets keep their layout.
// The stored family name is left as it is.
void substituteWindowsFontsOnce()
{
    static const bool done = [] {
        const std::array<std::pair<const char *, const char *>, 6> pairs{{
            {"Arial", "Liberation Sans"},
            {"Helvetica", "Liberation Sans"},
            {"MS Sans Serif", "Liberation Sans"},
            {"Microsoft Sans Serif", "Liberation Sans"},
            {"Times New Roman", "Liberation Serif"},
            {"Courier New", "Liberation Mono"},
        }};
        for (const auto &[windows, liberation] : pairs)
            QFont::insertSubstitution(QString::fromLatin1(windows), QString::fromLatin1(liberation));
        return true;
    }();
    Q_UNUSED(done);
}

struct WeightPair
{
    int legacy;
    QFont::Weight qt;
};

constexpr std::array<WeightPair, 9> weightPairs{{
    {0, QFont::Thin},
    {12, QFont::ExtraLight},
    {25, QFont::Light},
    {50, QFont::Normal},
    {57, QFont::Medium},
    {63, QFont::DemiBold},
    {75, QFont::Bold},
    {81, QFont::ExtraBold},
    {87, QFont::Black},
}};

// The pair whose value on one scale lies nearest; ties go to the lighter one.
template<typename Distance>
const WeightPair &nearest(Distance distance)
{
    const WeightPair *best = &weightPairs.front();
    for (const WeightPair &pair : weightPairs) {
        if (distance(pair) < distance(*best))
            best = &pair;
    }
    return *best;
}
} // namespace

DesignFont DesignFont::parse(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    while (parts.size() < 4)
        parts.append(QStringLiteral("0"));
    return {parts.at(0), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt() != 0};
}

DesignFont DesignFont::fromQFont(const QFont &font)
{
    return {font.family(), font.pointSize(), legacyWeightOf(font.weight()), font.style() != QFont::StyleNormal};
}

QString DesignFont::toText() const
{
    return QStringLiteral("%1#%2#%3#%4")
        .arg(family, QString::number(pointSize), QString::number(legacyWeight), italic ? QStringLiteral("1") : QStringLiteral("0"));
}

QFont DesignFont::toQFont() const
{
    substituteWindowsFontsOnce();
    // A size of 0 or less gives the 12 points of QFont's constructor, as before.
    return QFont(family, pointSize, qtWeight(legacyWeight), italic);
}

void DesignFont::substituteWindowsFonts()
{
    substituteWindowsFontsOnce();
}

QFont::Weight DesignFont::qtWeight(int legacyWeight)
{
    // The factory designs store 1: Windows drew it as the normal face, there
    // being no lighter one, so that is what the breeder has always seen.
    if (legacyWeight == FactoryWeight)
        return QFont::Normal;
    return nearest([legacyWeight](const WeightPair &pair) { return std::abs(pair.legacy - legacyWeight); }).qt;
}

int DesignFont::legacyWeightOf(int qtWeight)
{
    return nearest([qtWeight](const WeightPair &pair) { return std::abs(int(pair.qt) - qtWeight); }).legacy;
}
