#pragma once

#include "BoxStyleEditor.h"

class AbsRenderArea;

// The editor page of one certificate box style (kinds 19-23 of design 0-2):
// the pedigree sheet's page with the text alignment, which its preview follows.
class ConfigAbstammWidget : public BoxStyleEditor
{
    Q_OBJECT

public:
    ConfigAbstammWidget(QWidget *parent, int kind, int design);

    AbsRenderArea *absPreview() const { return m_absPreview; }

public slots:
    void align_select(int index) override;

private:
    ConfigAbstammWidget(QWidget *parent, int kind, int design, AbsRenderArea *preview);

    AbsRenderArea *m_absPreview;
};
