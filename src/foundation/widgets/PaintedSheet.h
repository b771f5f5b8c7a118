#pragma once

#include <QPageLayout>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QPainter;
class QPrinter;

// A page the program paints itself on A4, in portrait or landscape: one paint
// routine serves the screen (where the widget is the page's preview), the
// printer and PDF files. The sheet keeps a 96-dpi, full-page A4
// printer of its own that fixes the page size on screen and serves the default
// printer and PDF output. Every output that fails is reported with "Fehler"
// and the sheet's own text.
class PaintedSheet : public QWidget
{
    Q_OBJECT

public:
    // Where a paint goes. On output the rectangles are the page's printable area
    // and its whole paper, in the device pixels of the printer.
    struct Target
    {
        enum Kind { Screen, Printer, Pdf };
        Kind kind = Screen;
        QRect page;
        QRect paper;
        bool output() const { return kind != Screen; }
    };

    // The page is laid out in pixels of this resolution on every machine,
    // whatever the screen's: an A4 page is 794 x 1123 pixels.
    static constexpr int Dpi = 96;

    ~PaintedSheet() override;

    // The save dialog for a PDF file in the PDF folder; the name ends in ".pdf",
    // or is empty when the user cancelled.
    static QString choosePdfFile();
    // A4 in the orientation as the default printer lays it out, margins
    // included, for a sheet that sizes its content to the printable area.
    static QPageLayout defaultLayout(QPageLayout::Orientation orientation);

    // On a printer the caller set up (a device or a PDF file), after setting A4
    // and the sheet's orientation again; false (with a message) when it failed.
    bool printTo(QPrinter &printer);
    // Offers a fresh A4 printer in the print dialog; false when cancelled or failed.
    bool printWithDialog();
    // On the system's default printer, without a dialog.
    bool printOnDefaultPrinter();
    // Asks for a PDF file and writes the page into it; false when cancelled or failed.
    bool savePdf();
    bool writePdf(const QString &fileName);

protected:
    // The failure text gets the printer's name or the file's path for %1.
    PaintedSheet(QPageLayout::Orientation orientation, const QString &failureText, QWidget *parent = nullptr,
                 Qt::WindowFlags flags = {});

    // The page size of the sheet's own printer, in screen pixels.
    QSize pageSize() const;
    QPageLayout::Orientation orientation() const { return m_orientation; }

    virtual void paintSheet(QPainter &painter, const Target &target) = 0;

    void paintEvent(QPaintEvent *event) override;

private:
    QPrinter &ownPrinter() const;
    bool paintOn(QPrinter &printer, Target::Kind kind);

    const QPageLayout::Orientation m_orientation;
    const QString m_failureText;
    mutable std::unique_ptr<QPrinter> m_printer;
};
