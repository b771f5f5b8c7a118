/*
 * Shows the contract as read-only HTML and exports it. The buyer, the animal key and the payment
 * terms arrive through three setters. Each setter stores its part and recomposes the whole page
 * with VertragHtml, together with m_referenceWidth. savePdf and printPreview each build a portrait
 * A4 TextPrinter for the call and hand it the view's document.
 */
#include "VVorschauWidget.h"

#include "AppPaths.h"
#include "DesignFont.h"
#include "FileDialogs.h"
#include "StringTables.h"
#include "TextPrinter.h"
#include "VertragHtml.h"
#include "WaitCursor.h"

#include <QHBoxLayout>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

TextPrinter *vorschauPrinter(QObject *parent)
{
    auto *printer = new TextPrinter(parent);
    printer->setOrientation(QPageLayout::Portrait);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace

// The title picture's share is measured against the printable width of an A4
// page at screen resolution, so that the draft and the PDF give it the same room.
VVorschauWidget::VVorschauWidget(QWidget *parent) : QWidget(parent)
{
    DesignFont::substituteWindowsFonts();
    setMinimumWidth(590);
    m_view = new QTextEdit(this);
    m_view->setObjectName(QStringLiteral("contractView"));
    m_view->setReadOnly(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_view);
    // A temporary printer used only for measuring; unique_ptr deletes it when the constructor
    // ends.
    const std::unique_ptr<TextPrinter> printer(vorschauPrinter(nullptr));
    // Kept at least 1, so the width never comes out as zero.
    m_referenceWidth = std::max(1, int(std::lround(printer->contentRect(m_view).width())));
}

QStringList VVorschauWidget::animalLines(const QString &key)
{
    return VertragHtml::animalLines(key);
}

void VVorschauWidget::setTier(const QString &key)
{
    m_animal = key;
    // An empty key also drops the payment terms.
    if (key.isEmpty())
        m_terms.clear();
    updateTextView();
}

void VVorschauWidget::setAbnehmer(const QString &designation)
{
    m_buyer = designation;
    updateTextView();
}

void VVorschauWidget::setZahlModal(const ZAHLMODAL_ &terms)
{
    m_terms = terms;
    updateTextView();
}

void VVorschauWidget::updateTextView()
{
    m_view->setHtml(VertragHtml::compose({m_buyer, m_animal, m_terms, m_referenceWidth}));
}

void VVorschauWidget::savePdf()
{
    QString name = FileDialogs::getSaveFileNameUnconfirmed(nullptr, tr("PDF-Datei erstellen..."), AppPaths::instance().pdfDir(),
                                                tr("Portable Data File (*.pdf)"));
    // An empty name, as from a cancelled dialog, writes nothing.
    if (name.isEmpty())
        return;
    // The check is case-sensitive; any name without the lowercase ending gets ".pdf" appended.
    if (!name.endsWith(QLatin1String(".pdf")))
        name += QStringLiteral(".pdf");
    const std::unique_ptr<TextPrinter> printer(vorschauPrinter(this));
    printer->writePdf(*m_view->document(), name);
}

void VVorschauWidget::printPreview()
{
    // The wait cursor stays until this scope ends, for as long as the preview runs.
    WaitCursor wait;
    const std::unique_ptr<TextPrinter> printer(vorschauPrinter(this));
    printer->setFooterSize(10);
    printer->setFooterText(HtmlFooter);
    printer->preview(m_view->document(), tr("Druckvorschau..."));
}

#include "moc_VVorschauWidget.cpp"
