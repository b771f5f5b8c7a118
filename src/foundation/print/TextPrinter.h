#pragma once

#include "PagedText.h"

#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QRectF>

#include <memory>

class ProgressAction;
class QPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;

// Prints a rich-text document (or the parts of a long one, PagedText) page by
// page with fixed margins and optional header and footer bands, writes it as
// PDF and shows it in the print preview. All geometry is taken from the
// printer, so the preview shows the pages as they will be printed.
class TextPrinter : public QObject
{
    Q_OBJECT

public:
    explicit TextPrinter(QObject *parent = nullptr);
    ~TextPrinter() override;

    void setPageSize(const QPageSize &size);
    void setOrientation(QPageLayout::Orientation orientation);
    void setHeaderSize(double millimetres);
    void setFooterSize(double millimetres);
    void setHeaderText(const QString &html);
    void setFooterText(const QString &html);

    // With dialogs; the document itself is never changed, a null document does nothing.
    void print(const QTextDocument *document, const QString &caption = {});
    void exportPdf(const QTextDocument *document, const QString &caption = {},
                   const QString &defaultFileName = {});
    void preview(const QTextDocument *document, const QString &caption = {});
    void print(const PrintText &text, const QString &caption = {});
    void exportPdf(const PrintText &text, const QString &caption = {}, const QString &defaultFileName = {});
    // The action the user's click made, if any, shows the layout's steps in
    // its window, which goes for good when the preview opens; after a cancel
    // there no preview opens.
    void preview(const PrintText &text, const QString &caption = {}, ProgressAction *action = nullptr);

    // The page loops without dialogs, on the printer as it is set up, under a
    // progress window that can be cancelled. Failures are reported to the user;
    // the result tells whether all pages went out. A cancelled print is
    // aborted, a cancelled PDF file is not written (a file of that name stays
    // as it was).
    bool printPages(const PrintText &text);
    bool writePdf(const PrintText &text, const QString &fileName);

    // Page geometry in the units of the given device (the printer, or a screen widget).
    QRectF paperRect(const QPaintDevice *device) const;
    QRectF contentRect(const QPaintDevice *device) const;
    QRectF headerRect(const QPaintDevice *device) const;
    QRectF footerRect(const QPaintDevice *device) const;

    // Paints a page: the bands, and the slice of a document (in its units) at
    // the top of the content rectangle, at the scale, times the device's
    // scale from the units the document was laid out in.
    void paintPage(QPainter *painter, QTextDocument *document, const QRectF &slice, qreal scale,
                   const QSizeF &deviceScale = QSizeF(1, 1)) const;
    // Paints a page's header and footer bands.
    void paintBands(QPainter *painter) const;

    QPrinter *printer() const;

private:
    // With a layout made before (by the preview): used where it fits the printer as it is now.
    void print(const PrintText &text, const QString &caption, std::unique_ptr<PagedText> laidOut);
    void exportPdf(const PrintText &text, const QString &caption, const QString &defaultFileName,
                   std::unique_ptr<PagedText> laidOut);
    bool printPages(const PrintText &text, std::unique_ptr<PagedText> laidOut);
    bool writePdf(const PrintText &text, const QString &fileName, std::unique_ptr<PagedText> laidOut);
    // The layout made before where it fits the printer, else a new one; nothing when the user cancelled.
    std::unique_ptr<PagedText> laidOutOnPrinter(const PrintText &text, std::unique_ptr<PagedText> laidOut) const;
    // Paints the pages; false when the user cancelled.
    bool paintPages(QPainter &painter, const PagedText &paged, const QList<int> &pages);
    double boundedBandSize(double millimetres) const;
    struct Band;
    static QTextDocument *bandDocument(std::unique_ptr<Band> &band, const QString &html, QPaintDevice *device,
                                       double width);
    void paintHeader(QPainter *painter) const;
    void paintFooter(QPainter *painter) const;
    bool stopped() const;
    void reportPrintFailure() const;
    void reportPdfFailure(const QString &fileName) const;

    QPointer<QWidget> m_parentWidget;
    std::unique_ptr<QPrinter> m_printer;
    const double m_leftMargin = 15.0;
    const double m_rightMargin = 15.0;
    const double m_topMargin = 15.0;
    const double m_bottomMargin = 15.0;
    const double m_spacing = 5.0;
    double m_headerSize = 0.0;
    const bool m_headerRule = true;
    QString m_headerText;
    double m_footerSize = 0.0;
    const bool m_footerRule = true;
    QString m_footerText;
    mutable std::unique_ptr<Band> m_headerBand;
    mutable std::unique_ptr<Band> m_footerBand;
};
