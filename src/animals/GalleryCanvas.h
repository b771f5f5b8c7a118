#pragma once

#include <QFrame>

// The ground of the photo gallery inside its scroll area: 640 pixels wide and
// 250 pixels high for each row of frames.
class GalleryCanvas : public QFrame
{
public:
    static constexpr int RowHeight = 250;
    static constexpr int Width = 640;

    explicit GalleryCanvas(QWidget *parent);

    void setRowCount(int rows);
    QSize sizeHint() const override { return {Width, m_height}; }

private:
    int m_height = RowHeight;
};
