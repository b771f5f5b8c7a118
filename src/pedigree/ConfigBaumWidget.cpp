/*
 * Maps a numeric kind to the store keys and preview that the shared box style editor uses. Kinds
 * 0-3 use the tree design store at base 12 × kind, with kind 3 also editing the text at key 48.
 * Each listed title kind uses its own title store at base 0, with alignment at key 12. Any other
 * kind gets empty keys and edits nothing.
 */
#include "ConfigBaumWidget.h"

#include "BaumDesign.h"
#include "RenderArea.h"
#include "TitleDesign.h"

namespace {
constexpr int ConfigBaumUnknownText = 48;
constexpr int ConfigBaumTitleAlign = 12;

TitleDesign *configBaumTitleStore(int kind)
{
    switch (kind) {
    case 10: return &TitleDesign::baumTitle();
    case 12: return &TitleDesign::baumZuchter();
    case 21: return &TitleDesign::absTitle();
    case 22: return &TitleDesign::abs2Title();
    case 23: return &TitleDesign::abs3Title();
    case 100: return &TitleDesign::deckblattTitle();
    case 101: return &TitleDesign::deckblattSubTitle();
    case 200: return &TitleDesign::absZuchter();
    case 201: return &TitleDesign::abs2Zuchter();
    case 202: return &TitleDesign::abs3Zuchter();
    case 1000: return &TitleDesign::deckblattZuchter();
    default: return nullptr;
    }
}

BoxStyleKeys configBaumKeys(int kind)
{
    // Kind 2, for example, gives base 24 and keys 24-35.
    if (kind >= 0 && kind <= 3)
        return {&BaumDesign::instance(), 12 * kind, kind == 3 ? ConfigBaumUnknownText : -1, -1};
    if (TitleDesign *title = configBaumTitleStore(kind))
        return {title, 0, -1, ConfigBaumTitleAlign};
    return {};
}
} // namespace

bool ConfigBaumWidget::isTitleKind(int kind)
{
    return configBaumTitleStore(kind) != nullptr;
}

// Only kinds 0-3 get a RenderArea preview. Title kinds get a sunken box frame and a visible
// orientation row.
ConfigBaumWidget::ConfigBaumWidget(QWidget *parent, int kind)
    : BoxStyleEditor(parent, configBaumKeys(kind), kind >= 0 && kind <= 3 ? new RenderArea(nullptr, kind) : nullptr)
    , m_kind(kind)
{
    const bool title = isTitleKind(kind);
    if (title)
        setFrameStyle(QFrame::Box | QFrame::Sunken);
    showOrientation(title);
}

#include "moc_ConfigBaumWidget.cpp"
