/*
 * A tool-window label that shows rich text for a box, sizes itself to that text, and hides again
 * when pressed or when the pointer leaves it.
 */
#include "ToolTip.h"

ToolTip::ToolTip(QWidget *parent, const QString &text, const QRect &rect)
    : QLabel(parent, Qt::ToolTip | Qt::WindowStaysOnTopHint), m_rect(rect)
{
    setMargin(1);
    setIndent(0);
    setFrameStyle(QFrame::Plain | QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = palette();
    // A pale yellow ground with black text, set for all colour groups so it looks the same whether
    // active or not.
    p.setBrush(QPalette::All, QPalette::Window, QColor(252, 255, 217));
    p.setBrush(QPalette::All, QPalette::WindowText, Qt::black);
    p.setBrush(QPalette::All, QPalette::Text, Qt::black);
    setPalette(p);
    setTextFormat(Qt::RichText);
    setText(text);
    adjustSize();
}

void ToolTip::setTip(const QString &text, const QRect &rect)
{
    m_rect = rect;
    setText(text);
    // Resizes after the new text so the card fits it.
    adjustSize();
}

void ToolTip::mousePressEvent(QMouseEvent *)
{
    hide();
}

void ToolTip::leaveEvent(QEvent *event)
{
    hide();
    QLabel::leaveEvent(event);
}

#include "moc_ToolTip.cpp"
