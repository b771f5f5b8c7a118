#pragma once

#include "BoxPreview.h"

// The preview of one box of the pedigree tree: the base, female or male box
// (kinds 0-2) with four sample lines, or the narrow box of unknown ancestors
// (kind 3) with its text.
class RenderArea : public BoxPreview
{
    Q_OBJECT

public:
    RenderArea(QWidget *parent, int kind);

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_kind;
};
