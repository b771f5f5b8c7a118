#pragma once

#include "BoxStyle.h"

#include <QImage>
#include <QString>
#include <QWidget>

class TitleDesign;

// The live preview of one title bar in the title dialog: the bar of its
// code's width at (10, 10), 40 pixels high, in the variant's box style, with
// its text and picture. It writes nothing.
class TitleRenderArea : public QWidget
{
    Q_OBJECT

public:
    TitleRenderArea(QWidget *parent, int code);

    // Reads the style and the picture keys again; the switches and the text stay.
    void reloadDesign();

    int barWidth() const { return m_width; }
    bool noTitle() const { return m_noTitle; }
    bool frameShown() const { return m_frame; }
    bool pictureShown() const { return m_picture; }
    const QString &text() const { return m_text; }
    // Where the picture stands in the widget, or an empty rectangle when none is drawn.
    QRect pictureRect() const;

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
    void setPenLine(int style);
    void setTheFont(const QFont &font);
    void setFontColor(const QColor &colour);
    void setTextFor(const QString &text);
    void setAtAll(int state);
    void setPic(int state);
    void setFrame(int state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void readPicture();
    QRect bar() const { return QRect(10, 10, m_width, 40); }
    // The picture at the size its mode gives, or a null image.
    QImage shownPicture() const;

    TitleDesign &m_design;
    int m_width;
    bool m_noTitle = false;
    bool m_frame = true;
    bool m_picture = false;
    Qt::FillRule m_fillRule = Qt::WindingFill;
    BoxStyle m_style;
    int m_textAlignment = 2;
    QString m_text;
    QString m_picturePath;
    int m_pictureAlignment = 1;
    int m_pictureSize = 1;
    QImage m_image; // the picture as loaded; null when it does not load
};
