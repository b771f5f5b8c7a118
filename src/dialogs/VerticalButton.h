#pragma once

#include <QPushButton>

// A push button whose text and icon can be painted turned: orientation 2 reads
// from top to bottom (mirrored: from bottom to top), orientation 1 mirrored is
// upside down.
class VerticalButton : public QPushButton
{
public:
    enum Orientation { Horizontal = 1, Vertical = 2 };

    VerticalButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    void setOrientation(int orientation);
    void setMirrored(bool mirrored);
    int orientation() const { return m_orientation; }
    bool isMirrored() const { return m_mirrored; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The push button's own hints, never turned (its minimum hint asks sizeHint()).
    QSize horizontalHint(bool minimum) const;

    int m_orientation = Horizontal;
    mutable bool m_askingBase = false;
    bool m_mirrored = false;
};
