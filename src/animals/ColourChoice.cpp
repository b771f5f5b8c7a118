/*
 * Holds one process-wide colour-chooser callback: install replaces it, available reports whether
 * one is set, and choose calls it, or returns nullopt when none is set.
 */
#include "ColourChoice.h"

namespace {
ColourChoice::Chooser &installed()
{
    static ColourChoice::Chooser chooser;
    return chooser;
}
} // namespace

void ColourChoice::install(Chooser chooser)
{
    installed() = std::move(chooser);
}

bool ColourChoice::available()
{
    return bool(installed());
}

std::optional<COLOR_> ColourChoice::choose(QWidget *parent, const COLOR_ &colour, const QString &skin)
{
    if (!installed())
        return std::nullopt;
    return installed()(parent, colour, skin);
}
