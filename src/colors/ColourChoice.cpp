/*
 * Keeps one replaceable colour chooser in a function-local static that defaults to the ColorInput
 * dialog. choose forwards every call to whichever chooser is installed.
 */
#include "ColourChoice.h"

#include "ColorInput.h"

#include <memory>

namespace {

// The colour subsystem's choice dialog.
std::optional<COLOR_> chooseInDialog(QWidget *parent, const COLOR_ &colour, const QString &skin)
{
    const auto dialog = std::make_unique<ColorInput>(parent, colour);
    // An empty skin leaves the dialog's skin code as the dialog sets it.
    if (!skin.isEmpty())
        dialog->presetNacktCode(skin);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->colorResult();
}

ColourChoice::Chooser &installed()
{
    static ColourChoice::Chooser chooser = chooseInDialog;
    return chooser;
}

} // namespace

void ColourChoice::install(Chooser chooser)
{
    // Installing an empty chooser restores the dialog chooser, so choose always has a callable to
    // forward to.
    installed() = chooser ? std::move(chooser) : Chooser(chooseInDialog);
}

bool ColourChoice::available()
{
    return bool(installed());
}

std::optional<COLOR_> ColourChoice::choose(QWidget *parent, const COLOR_ &colour, const QString &skin)
{
    return installed()(parent, colour, skin);
}
