#pragma once

#include <QAbstractScrollArea>
#include <QPoint>

class QTextDocument;
class TextPrinter;

// Shows every page of a document as the page printer will print it, one under the
// other on a dark background; zoom, drag to scroll, and page setup on the printer.
class PreviewWidget : public QAbstractScrollArea
{
    Q_OBJECT

public:
    PreviewWidget(const QTextDocument *document, TextPrinter *printer, QWidget *parent = nullptr);

    double zoom() const { return m_zoom; }
    int pageCount() const;

    // Lays the document out again for the printer's paper, margins and bands.
    void updateView();

public slots:
    void pageSetup();
    void zoomIn();
    void zoomOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void updateScrollRanges();

    QTextDocument *m_document;
    TextPrinter *m_printer;
    double m_zoom = 1.0;
    QPoint m_pressPosition;     // (0, 0): no drag
    QPoint m_scrollOrigin;
};
