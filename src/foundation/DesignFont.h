#pragma once

#include <QFont>
#include <QString>

// A font as the design stores keep it: "family#size#weight#italic", with the
// weight on the Qt 4 scale (50 normal, 75 bold) so that files stay readable
// by older installations.
struct DesignFont
{
    QString family = QStringLiteral("Arial");
    int pointSize = 8;
    int legacyWeight = 0;
    bool italic = false;

    bool operator==(const DesignFont &) const = default;

    // Empty parts are dropped and missing ones count as "0"; a text without
    // any part gives the default above.
    static DesignFont parse(const QString &text);
    static DesignFont fromQFont(const QFont &font);

    QString toText() const;
    // Lets Windows font names in HTML (a contract's font tags) draw with the
    // installed metric-compatible fonts; toQFont does it on its own.
    static void substituteWindowsFonts();
    QFont toQFont() const;

    // The weight the factory designs store ("Arial#8#1"); it reads as normal.
    static constexpr int FactoryWeight = 1;

    // The one mapping between the Qt 4 weight scale (0 to 99) and Qt 6's;
    // values between the named weights go to the nearest one, but for the
    // factory weight.
    static QFont::Weight qtWeight(int legacyWeight);
    static int legacyWeightOf(int qtWeight);
};
