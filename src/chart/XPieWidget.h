#pragma once

#include "ChartPalette.h"
#include "ChartWidget.h"
#include "PieLayout.h"

#include <QFont>

#include <memory>
#include <optional>

class PieData;

// A pie of labelled values with titles, segment labels, an optional legend on
// the left or right and an optional gap between the segments.
class XPieWidget : public ChartWidget
{
    Q_OBJECT

public:
    // The flag word holds one bit of each group of PieLayout::Flag.
    XPieWidget(QWidget *parent, Qt::WindowFlags flags, std::unique_ptr<PieData> data, int legendBit, int labelBit,
               int gapBit);
    ~XPieWidget() override;

    void setTitle(const QString &text, const QFont &font);
    void setSubTitle(const QString &text, const QFont &font);
    void setFooter(const QString &text, const QFont &font);
    void setLegendTitle(const QString &text, const QFont &font);
    void setLabelFont(const QFont &font);
    void setLegendFont(const QFont &font);
    void refresh();

    int flags() const { return m_flags; }
    const PieLayout::Geometry &geometry() const { return m_geometry; }
    const PieData &data() const { return *m_data; }

    void draw(QPainter &painter) override;

public slots:
    void legendsAlignFlag(int bit);
    void showFlag(int bit);
    void explodeFlag(int bit);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout();
    void drawTitles(QPainter &painter);
    void drawSegments(QPainter &painter);
    void drawLabels(QPainter &painter);
    void drawLegend(QPainter &painter);
    QStringList labelTexts(int slice) const;

    // A text with its own font; without one the painter's font is used.
    struct Caption
    {
        QString text;
        std::optional<QFont> font;
    };
    void drawCaption(QPainter &painter, const QRect &rect, int alignment, const Caption &caption);

    std::unique_ptr<PieData> m_data;
    Caption m_title;
    Caption m_subTitle;
    Caption m_footer;
    Caption m_legendTitle;
    std::optional<QFont> m_labelFont;
    std::optional<QFont> m_legendFont;
    PieLayout::Geometry m_geometry;
    int m_flags;
    ChartPalette m_palette;
};
