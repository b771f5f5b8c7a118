/*
 * Shows Qt's colour or font dialog, unless a test hook is set, in which case the hook answers from
 * the initial value and no window opens. Setting a non-empty hook also registers a reset with
 * SingletonRegistry that empties it again.
 */
#include "ChartDialogs.h"

#include "SingletonRegistry.h"

#include <QColorDialog>
#include <QFontDialog>

namespace {
ChartDialogs::ColorHook &colorHook()
{
    static ChartDialogs::ColorHook hook;
    return hook;
}

ChartDialogs::FontHook &fontHook()
{
    static ChartDialogs::FontHook hook;
    return hook;
}
} // namespace

std::optional<QColor> ChartDialogs::chooseColor(const QColor &initial, QWidget *parent)
{
    if (colorHook())
        return colorHook()(initial);
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // The Qt colour dialog reports a cancel as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> ChartDialogs::chooseFont(const QFont &initial, QWidget *parent)
{
    if (fontHook())
        return fontHook()(initial);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return chosen;
}

// A test's answers end with the test.
void ChartDialogs::setColorHook(ColorHook hook)
{
    colorHook() = std::move(hook);
    if (colorHook())
        SingletonRegistry::add([] { colorHook() = {}; });
}

void ChartDialogs::setFontHook(FontHook hook)
{
    fontHook() = std::move(hook);
    if (fontHook())
        SingletonRegistry::add([] { fontHook() = {}; });
}
