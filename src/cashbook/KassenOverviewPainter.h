#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

#include <functional>

class QPainter;

// Paints the cash book's overview diagram in the view's own pixels: the panels
// of animals, articles, customers and dealers, the entries leading to the pages,
// the arrows between them and the red frame of the entry under the pointer.
// The picture keeps its size whatever the size of the view.
class KassenOverviewPainter
{
public:
    KassenOverviewPainter(QPainter &painter, const QFont &font, std::function<bool(int)> enabled);

    void paint(int hover);

private:
    void paintPanels();
    void paintCalculationTexts();
    int calculationLine(const QString &text, int top);
    void paintHeading();
    void paintEntry(int entry);
    void caption(int entry);
    void paintArrows();
    void arrow(const QPoint &from, const QPoint &to);
    void icon(int entry, const QPoint &topLeft, int size);

    QPainter &m_painter;
    QFont m_font;
    std::function<bool(int)> m_enabled;
};
