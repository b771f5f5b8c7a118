/*
 * Builds a bar of print, PDF and close buttons above a read-only text pane, and hands the pane's
 * document to its own TextPrinter. print() goes through PrintedReport's preview, and exportPDF()
 * sets the footer text before writing the PDF. The close button only emits sendClose(), and the
 * holder decides what closing means; OP_Dlg accepts itself.
 */
#include "OPWidget.h"

#include "IconButton.h"
#include "PrintedReport.h"
#include "StringTables.h"
#include "TextPrinter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

OPWidget::OPWidget(QWidget *parent, bool portrait)
    : QWidget(parent)
    , m_text(new QTextEdit(this))
    , m_printer(new TextPrinter(this))
{
    // The orientation is set once here from the constructor's flag, and both printing and the PDF
    // use it.
    m_printer->setOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    m_printer->setFooterSize(10.0);
    m_text->setReadOnly(true);
    // A column too narrow for a word widens rather than break it, as on paper.
    m_text->setWordWrapMode(QTextOption::WordWrap);

    auto *bar = new QFrame(this);
    // Each button takes the desktop theme's icon of that name, or the style's standard icon when
    // the theme has none.
    const auto outputButton = [bar](const char *icon, QStyle::StandardPixmap fallback, const QString &tip) {
        return IconButton::push(bar, QIcon::fromTheme(QLatin1String(icon), QApplication::style()->standardIcon(fallback)),
                                32, tip);
    };
    auto *printButton = outputButton("document-print", QStyle::SP_FileIcon, tr("Dokument drucken"));
    auto *pdfButton = outputButton("application-pdf", QStyle::SP_DialogSaveButton,
                                   tr("Das aktuelle Dokument als PDF-Dokument speichern"));
    m_closeButton = outputButton("window-close", QStyle::SP_DialogCloseButton, tr("Das Ausgabefenster schließen"));
    auto *row = new QHBoxLayout(bar);
    // The stretch pushes the buttons to the right end of the bar.
    row->addStretch(20);
    row->addWidget(printButton);
    row->addWidget(pdfButton);
    row->addSpacing(10);
    row->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(m_text);

    connect(printButton, &QPushButton::clicked, this, &OPWidget::print);
    connect(pdfButton, &QPushButton::clicked, this, &OPWidget::exportPDF);
    connect(m_closeButton, &QPushButton::clicked, this, &OPWidget::closeWidget);
}

void OPWidget::setText(const QString &html)
{
    m_text->setText(html);
}

void OPWidget::print()
{
    PrintedReport::preview(*m_printer, m_text->document());
}

void OPWidget::exportPDF()
{
    m_printer->setFooterText(HtmlFooter);
    m_printer->exportPdf(m_text->document(), tr("PDF-Datei erstellen..."), QString());
}

void OPWidget::closeWidget()
{
    emit sendClose();
}

#include "moc_OPWidget.cpp"
