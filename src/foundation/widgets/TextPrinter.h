#pragma once

#include <QLocale>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QRectF>

#include <memory>

class QPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;

// Prints a rich-text document page by page with fixed margins and optional header and
// footer bands, writes it as PDF and shows it in the print preview. All geometry is
// taken from the printer, so the preview shows the pages as they will be printed.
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

    // The page loops without dialogs, on the printer as it is set up. Failures are
    // reported to the user; the result tells whether all pages went out.
    bool printPages(const QTextDocument &document);
    bool writePdf(const QTextDocument &document, const QString &fileName);

    // Page geometry in the units of the given device (the printer, or a screen widget).
    QRectF paperRect(const QPaintDevice *device) const;
    QRectF contentRect(const QPaintDevice *device) const;
    QRectF headerRect(const QPaintDevice *device) const;
    QRectF footerRect(const QPaintDevice *device) const;

    // Paints one page (from 1) of a document laid out for the content rectangle.
    void paintPage(QPainter *painter, QTextDocument *document, int page) const;

    QPrinter *printer() const;

    static QPageSize::PageSizeId defaultPageSize(QLocale::Territory territory);

private:
    std::unique_ptr<QTextDocument> prepareClone(const QTextDocument &document) const;
    double boundedBandSize(double millimetres) const;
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
};
