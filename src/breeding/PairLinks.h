#pragma once

#include <QString>

class QWidget;
struct HtmlLink;

// The links both pair windows follow: a breeder ("HKM" on the female side,
// "HKP" on the male side) opens the origin directory, an animal ("A", "AB",
// "AZ") is a stock or young key for the main window or a foreign-bred "u" key,
// which opens in its own entry dialog.
class PairLinks
{
public:
    static bool isOrigin(const HtmlLink &link);
    static bool isAnimal(const HtmlLink &link);
    // Runs the origin directory of the link's origin, for the female or the
    // male key; the key of the animal chosen there, empty when none was.
    static QString chooseFromOrigin(QWidget *parent, const HtmlLink &link, const QString &female,
                                    const QString &male);
    static void openForeign(QWidget *parent, const QString &key);
};
