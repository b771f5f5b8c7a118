/*
 * Builds the print preview dialog: a row of buttons over a PreviewWidget that lays the text out on
 * the given printer. Zoom and page setup go straight to the preview widget. Print and PDF both
 * accept the dialog and differ only in m_printChosen, which the caller reads through printChosen()
 * once exec() has returned Accepted. Close rejects, so the caller sees Rejected and m_printChosen
 * does not count.
 */
#include "PreviewDialog.h"
#include "ThemeIcon.h"

#include "PreviewWidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace {
// One push button with its icon, text and tooltip; the parent owns it, so nothing deletes it here.
QPushButton *button(const QString &text, const QString &toolTip, const QIcon &icon, QWidget *parent)
{
    auto *pushButton = new QPushButton(icon, text, parent);
    pushButton->setToolTip(toolTip);
    return pushButton;
}

} // namespace

PreviewDialog::PreviewDialog(const PrintText &text, TextPrinter *printer, QWidget *parent)
    : QDialog(parent)
    , m_preview(new PreviewWidget(text, printer, this))
{
    const QString zoomIn = QStringLiteral("Zoom in");
    const QString zoomOut = QStringLiteral("Zoom out");
    auto *zoomInButton = button(zoomIn, zoomIn, {}, this);
    auto *zoomOutButton = button(zoomOut, zoomOut, {}, this);
    auto *setupButton = button(tr("Seiten-Einstellung"), tr("Seiten-Einstellung"),
                               themeIcon("document-page-setup", QStyle::SP_FileDialogDetailedView), this);
    auto *printButton = button(tr("Drucken"), tr("Drucken"), themeIcon("document-print", QStyle::SP_FileIcon), this);
    auto *pdfButton = button(tr("PDF-Datei erstellen"), tr("Dokumnet als PDF-Datei abspeichern"),
                             themeIcon("application-pdf", QStyle::SP_DialogSaveButton), this);
    auto *closeButton = button(tr("Schließen"), tr("Fenster schließen"),
                               themeIcon("window-close", QStyle::SP_DialogCloseButton), this);

    // Zoom buttons, a gap, page setup, then a stretch that pushes print, PDF and close to the
    // right edge.
    auto *row = new QHBoxLayout;
    row->addWidget(zoomInButton);
    row->addWidget(zoomOutButton);
    row->addSpacing(20);
    row->addWidget(setupButton);
    row->addStretch(10);
    row->addWidget(printButton);
    row->addWidget(pdfButton);
    row->addSpacing(20);
    row->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    // The stretch factor gives the preview all the height the button row does not take.
    layout->addWidget(m_preview, 10);

    connect(zoomInButton, &QPushButton::clicked, m_preview, &PreviewWidget::zoomIn);
    connect(zoomOutButton, &QPushButton::clicked, m_preview, &PreviewWidget::zoomOut);
    connect(setupButton, &QPushButton::clicked, m_preview, &PreviewWidget::pageSetup);
    connect(printButton, &QPushButton::clicked, this, &PreviewDialog::print);
    connect(pdfButton, &QPushButton::clicked, this, &PreviewDialog::pdf);
    // Rejecting leaves m_printChosen as it is, but the caller only reads it after an accept.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 700);
}

void PreviewDialog::print()
{
    // Set before accept() so the choice is already in place when exec() returns to the caller.
    m_printChosen = true;
    accept();
}

void PreviewDialog::pdf()
{
    m_printChosen = false;
    accept();
}

#include "moc_PreviewDialog.cpp"
