#pragma once

#include "BoxStyle.h"

#include <QRect>
#include <QString>
#include <QWidget>

class DesignStore;
class QPainter;

// The live preview of one box style: it starts from the stored style and then
// follows the editor page's controls through its slots.
class BoxPreview : public QWidget
{
    Q_OBJECT

public:
    const BoxStyle &style() const { return m_style; }
    const QRect &box() const { return m_box; }
    const QString &text() const { return m_text; }

public slots:
    void setFillRule(Qt::FillRule rule);
    void setShape(int rounded, int roundness);
    void setRound(int roundness);
    void setGradient(int kind);
    void setFillGradient(const QColor &first, const QColor &second);
    void setDensity(int pattern);
    void setGradPos(int direction);
    void setPenWidth(int width);
    void setPenColor(const QColor &colour);
    void setPenLine(int line);
    void setTheFont(const QFont &font);
    void setFontColor(const QColor &colour);
    void setTheText(const QString &text);

protected:
    // Reads the twelve values from base on; a null store leaves the defaults.
    BoxPreview(QWidget *parent, const QRect &box, const DesignStore *store, int base);

    // Fills the box in its style; a linear gradient runs from the preview's
    // origin across the box's width or height, a radial one around the box's
    // centre with the box's width as radius.
    void paintBox(QPainter &painter) const;
    // White over the area from the origin, the box, then the style's text pen and font.
    void paintSample(QPainter &painter, const QSize &area) const;

    BoxStyle m_style;
    QRect m_box;
    QString m_text;
    Qt::FillRule m_fillRule = Qt::WindingFill;
};

// The style whose twelve keys start at base, read from any design store.
BoxStyle readBoxStyle(const DesignStore &store, int base);

// A 38 × 20 picture of a box in the style, for the tabs of the design dialogs.
QIcon boxStyleIcon(const BoxStyle &style);
