#pragma once

#include "BoxPreview.h"

class AbstammDesign;

// The preview of one certificate box style: the base box with a name or a
// relationship word, a female or male ancestor's box with five sample lines,
// or the box of unknown ancestors with its text; the text follows the style's
// alignment and side spacing.
class AbsRenderArea : public BoxPreview
{
    Q_OBJECT

public:
    // Kinds 19 (relationship word), 20 (name), 21 female, 22 male, 23 unknown;
    // design 0-2.
    AbsRenderArea(QWidget *parent, int kind, int design);

    QSize sizeHint() const override { return minimumSize(); }
    Qt::Alignment alignment() const { return m_alignment; }
    // The text area: the box between the spacings.
    QRect textArea() const;

public slots:
    void setAlign(int alignment);
    void setSpace(int spacing);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_kind;
    const AbstammDesign &m_design;
    int m_spacingKey;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    int m_leftSpacing = 0;
    int m_rightSpacing = 0;
};
