/*
 * Sets up the editor of one certificate box style. The style keys are picked from the design's
 * store by box kind, and the orientation box drives the preview's text alignment.
 */
#include "ConfigAbstammWidget.h"

#include "AbsRenderArea.h"
#include "AbstammDesign.h"

#include <QComboBox>

namespace {
BoxStyleKeys configAbstammKeys(int kind, int design)
{
    AbstammDesign &store = AbstammDesign::ofDesign(design);
    // Kinds 21, 22 and 23 pick styles C, M and U; every other kind, such as 19 or 20, gets style
    // B.
    const AbstammDesign::StyleBase base = kind == 21   ? AbstammDesign::StyleC
                                          : kind == 22 ? AbstammDesign::StyleM
                                          : kind == 23 ? AbstammDesign::StyleU
                                                       : AbstammDesign::StyleB;
    // Only kind 23 gets a text key (UnknownText); every other kind passes -1.
    return {&store, base, kind == 23 ? int(AbstammDesign::UnknownText) : -1, AbstammDesign::alignmentKey(base)};
}
} // namespace

ConfigAbstammWidget::ConfigAbstammWidget(QWidget *parent, int kind, int design)
    : ConfigAbstammWidget(parent, kind, design, new AbsRenderArea(nullptr, kind, design))
{
}

ConfigAbstammWidget::ConfigAbstammWidget(QWidget *parent, int kind, int design, AbsRenderArea *preview)
    : BoxStyleEditor(parent, configAbstammKeys(kind, design), preview)
    , m_absPreview(preview)
{
    showOrientation(true);
    connect(orientationBox(), &QComboBox::activated, this, &ConfigAbstammWidget::align_select);
}

void ConfigAbstammWidget::align_select(int index)
{
    m_absPreview->setAlign(index);
}

#include "moc_ConfigAbstammWidget.cpp"
