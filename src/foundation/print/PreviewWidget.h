#pragma once

#include "PagedText.h"

#include <QAbstractScrollArea>
#include <QPoint>

#include <memory>

class TextPrinter;

// Shows every page of a document as the page printer will print it, one under the
// other on a dark background; zoom, drag to scroll, and page setup on the printer.
// Only the pages in view are painted.
class PreviewWidget : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // The text is laid out again whenever the page setup changes: it must
    // outlive the widget. Its documents are never changed.
    PreviewWidget(const PrintText &text, TextPrinter *printer, QWidget *parent = nullptr);
    ~PreviewWidget() override;

    double zoom() const { return m_zoom; }
    int pageCount() const;
    // False when the user cancelled the layout of the text's parts.
    bool isLaidOut() const { return m_paged != nullptr; }
    // The pages shown, laid out on the printer, for the print or PDF file the
    // user chose; the widget shows nothing after.
    std::unique_ptr<PagedText> takeLayout() { return std::move(m_paged); }

    // Lays the text out again for the printer's paper, margins and bands; a
    // layout the user cancels keeps the pages as they were.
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

    PrintText m_text;
    TextPrinter *m_printer;
    std::unique_ptr<PagedText> m_paged;
    double m_zoom = 1.0;
    QPoint m_pressPosition;     // (0, 0): no drag
    QPoint m_scrollOrigin;
};
