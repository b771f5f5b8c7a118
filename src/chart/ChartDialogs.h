#pragma once

#include <QColor>
#include <QFont>

#include <functional>
#include <optional>

class QWidget;

// The colour and font dialogs of the chart viewer; tests answer them instead
// of a window. No value means the user cancelled.
class ChartDialogs
{
public:
    using ColorHook = std::function<std::optional<QColor>(const QColor &initial)>;
    using FontHook = std::function<std::optional<QFont>(const QFont &initial)>;

    static std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent);
    static std::optional<QFont> chooseFont(const QFont &initial, QWidget *parent);

    // Test seams; an empty hook shows the real dialog.
    static void setColorHook(ColorHook hook);
    static void setFontHook(FontHook hook);
};
