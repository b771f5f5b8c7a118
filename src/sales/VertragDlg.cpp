/*
 * Builds the contract dialog, with the live draft on the left and a tool row, a line and the input
 * widget stacked on the right. The input widget's four signals go straight to the preview's slots,
 * so every change made on the right rebuilds the draft. save writes the preview's current HTML to
 * a .html file. The PDF and print buttons pass their work to the preview, and the close button
 * accepts the dialog.
 */
#include "VertragDlg.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "HtmlText.h"
#include "IconButton.h"
#include "MessageBoxes.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"
#include "VInputWidget.h"
#include "VVorschauWidget.h"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QTextEdit>

VertragDlg::VertragDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Vertragserstellung...."));
    m_preview = new VVorschauWidget(this);
    m_input = new VInputWidget(this);
    auto *tools = new QFrame(this);
    auto *save = IconButton::push(tools, themeIcon("document-save", QStyle::SP_DialogSaveButton), 22,
                                  tr("Vertrag speichern"));
    auto *pdf = IconButton::push(tools, themeIcon("application-pdf", QStyle::SP_FileIcon), 22,
                                 tr("Speichern als PDF-Dokument"));
    auto *print = IconButton::push(tools, themeIcon("document-print", QStyle::SP_FileDialogDetailedView), 22,
                                   tr("Vertrag drucken"));
    auto *close = IconButton::push(tools, themeIcon("window-close", QStyle::SP_DialogCloseButton), 22,
                                   tr("Fenster schließen"));
    auto *row = new QHBoxLayout(tools);
    row->addWidget(save);
    row->addWidget(pdf);
    row->addWidget(print);
    // The large stretch pushes the close button to the far right, away from the three document
    // actions.
    row->addStretch(400);
    row->addWidget(close);
    connect(save, &QPushButton::clicked, this, &VertragDlg::save);
    connect(pdf, &QPushButton::clicked, this, &VertragDlg::saveAs);
    connect(print, &QPushButton::clicked, this, &VertragDlg::print);
    // Closing accepts rather than rejects, since there is nothing left to keep or throw away.
    connect(close, &QPushButton::clicked, this, &VertragDlg::ok_pressed);

    auto *grid = new QGridLayout(this);
    // The preview spans rows 0 to 3. Row 3 on the right is empty and takes the spare height, so
    // the tools and the input stay at the top, and the column stretch gives the preview the spare
    // width.
    grid->addWidget(m_preview, 0, 0, 4, 1);
    grid->addWidget(tools, 0, 1);
    grid->addWidget(SunkenLine::create(this), 1, 1);
    grid->addWidget(m_input, 2, 1);
    grid->setRowStretch(3, 20);
    grid->setColumnStretch(0, 20);

    // These connections are the only path from the input to the draft; a signal left unconnected
    // here would leave its change unseen in the preview.
    connect(m_input, &VInputWidget::newTier, m_preview, &VVorschauWidget::setTier);
    connect(m_input, &VInputWidget::newAbnehmer, m_preview, &VVorschauWidget::setAbnehmer);
    connect(m_input, &VInputWidget::updateView, m_preview, &VVorschauWidget::updateTextView);
    connect(m_input, &VInputWidget::newZModal, m_preview, &VVorschauWidget::setZahlModal);
    resize(950, 690);
    // Builds a first draft with an empty buyer and animal, so the view is not blank before any
    // input arrives.
    m_preview->updateTextView();
}

void VertragDlg::ok_pressed()
{
    accept();
}

bool VertragDlg::save()
{
    // The file dialog does not ask about overwriting, because the name may still gain ".html"; the
    // question below is asked about the final name.
    QString name = FileDialogs::getSaveFileNameUnconfirmed(nullptr, tr("Vertrag speichern unter..."),
                                                           AppPaths::instance().htmlDir(),
                                                           tr("Html-Dokument (*.html)"));
    if (name.isEmpty())
        return false;
    // For example, "vertrag" becomes "vertrag.html". The check is case-sensitive, so
    // "vertrag.HTML" becomes "vertrag.HTML.html".
    if (!name.endsWith(QLatin1String(".html")))
        name += QStringLiteral(".html");
    // Only the first button ("Ja") lets the write go ahead; any other result cancels it and
    // returns false.
    if (QFile::exists(name) &&
        MessageBoxes::information(this, tr("Überschreiben?"),
                                  tr("Ein Vertrag dieses Namens existiert bereits.<br>Soll dieser überschrieben "
                                     "werden?"),
                                  {tr("&Ja"), tr("&Nein")}) != 0)
        return false;
    const QByteArray bytes = utf8Html(m_preview->textView()->toHtml());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing contract as it was.
    QSaveFile file(name);
    // The write counts as a failure when it stores fewer bytes than the encoded HTML holds.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        MessageBoxes::information(nullptr, tr("Fehler"), tr("Das Speichern des Vertrags war nicht möglich!"));
        return false;
    }
    return true;
}

void VertragDlg::saveAs()
{
    m_preview->savePdf();
}

void VertragDlg::print()
{
    m_preview->printPreview();
}

#include "moc_VertragDlg.cpp"
