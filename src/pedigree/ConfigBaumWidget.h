#pragma once

#include "BoxStyleEditor.h"

// The editor page of one box style of the pedigree sheet: kinds 0-3 edit the
// tree's base, female, male and unknown-ancestor boxes with a preview; the
// title kinds (10, 12, 21-23, 100, 101, 200-202, 1000) edit a title bar or
// breeder block with its text alignment and no preview of their own.
class ConfigBaumWidget : public BoxStyleEditor
{
    Q_OBJECT

public:
    ConfigBaumWidget(QWidget *parent, int kind);

    int kind() const { return m_kind; }
    static bool isTitleKind(int kind);

private:
    int m_kind;
};
