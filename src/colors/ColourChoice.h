#pragma once

#include "COLOR_.h"

#include <functional>
#include <optional>

class QWidget;

// The breed and colour choice of the colour subsystem (its choice dialog),
// reached through one function; tests install a chooser of their own, and
// installing none puts the dialog back.
class ColourChoice
{
public:
    // The colour to start from and the hairless-loci genotype to preset (empty:
    // none); the chosen colour, or nothing when the user cancelled.
    using Chooser = std::function<std::optional<COLOR_>(QWidget *parent, const COLOR_ &colour, const QString &skin)>;

    static void install(Chooser chooser);
    static bool available();
    static std::optional<COLOR_> choose(QWidget *parent, const COLOR_ &colour, const QString &skin);
};
