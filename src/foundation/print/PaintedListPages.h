#pragma once

#include "GlyphBatch.h"
#include "PaintedList.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <vector>

class QFontMetricsF;
class QPainter;
class StepProgress;

// A painted list laid out on pages of a given size: the column widths from
// the measured texts as the rich-text layout shares them (ColumnSizes), a
// cell too narrow for its text wrapped where its lines may break (LineBreaks), and as many rows on a page as fit, the first
// page under the title band, the rule and the column captions. The
// layout is made in units of a fixed resolution, so that the screen's preview
// breaks the pages where the printer does; rich-text lengths are taken as
// pixels of 96 dpi, as the rich-text layout takes them.
class PaintedListPages
{
public:
    static constexpr double Dpi = 1200.0;
    // The rows measured between two looks at the progress window.
    static constexpr int RowsPerStep = 1000;

    ~PaintedListPages();
    PaintedListPages(const PaintedListPages &) = delete;
    PaintedListPages &operator=(const PaintedListPages &) = delete;

    // The steps a layout reports to its progress window.
    static int progressSteps(const PaintedList &list);
    // The list must outlive the pages. The page is given in units of Dpi.
    // Nothing when the user cancelled the progress window (which may be none).
    static std::unique_ptr<PaintedListPages> layOut(const PaintedList &list, const QSizeF &page,
                                                    StepProgress *progress = nullptr);

    int pageCount() const { return int(m_pageStarts.size()); }
    // Paints one page (from 1) into the content rectangle of a page in the
    // painter's units, scaled from the layout's page.
    void paintPage(QPainter &painter, const QRectF &content, int page) const;
    // The text of every line the head and the cells show, row by row, to hold against the rich-text layout's.
    QStringList lines() const;

    // The first row of a page (from 1) and the number of rows on it.
    int firstRow(int page) const { return m_pageStarts.at(std::size_t(page - 1)); }
    int rowsOn(int page) const;
    // The columns' text widths in units of Dpi.
    const std::vector<double> &columnWidths() const { return m_widths; }
    // A length of the rich-text layout (pixels of 96 dpi) in units of Dpi.
    static double units(double pixels) { return pixels * Dpi / 96.0; }
    // The font at that scale in pixels of Dpi: it measures and paints alike on every device.
    static QFont sizedFont(const QFont &font, double scale, bool bold);

private:
    PaintedListPages(const PaintedList &list, const QSizeF &page);
    bool measure(StepProgress *progress);
    double textRoom() const;
    bool paginate(StepProgress *progress, int stepsBefore);
    int linesOf(const QStringList &row, const QFontMetricsF &metrics) const;
    double headHeight() const;
    void paintHead(QPainter &painter) const;
    // The row's cells into the fills and its texts into the batch.
    void placeRow(const QStringList &cells, double top, int lines, const QFontMetricsF &metrics, QList<QRectF> &fills,
                  GlyphBatch &text) const;

    const PaintedList &m_list;
    QSizeF m_page;
    QFont m_font;
    QFont m_bold;
    QFont m_titleFont;
    double m_lineHeight = 0;
    std::vector<double> m_widths;
    std::vector<double> m_longest; // by column
    std::vector<int> m_pageStarts;
    std::vector<unsigned char> m_lines; // by row, at most 255
    mutable GlyphBatch m_text;          // the texts shaped for the pages painted so far
};
