#pragma once

#include <QLabel>
#include <QRect>

// The information card of an overview-tree box, shown beside the pointer; it
// belongs to the box's rectangle and hides when pressed or left.
class ToolTip : public QLabel
{
    Q_OBJECT

public:
    ToolTip(QWidget *parent, const QString &text, const QRect &rect);

    void setTip(const QString &text, const QRect &rect);
    QRect tipRect() const { return m_rect; }

public slots:
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect m_rect;
};
