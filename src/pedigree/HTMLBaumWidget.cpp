/*
 * Shows an animal's pedigree in a dialog as a grid with one column per generation: the father's
 * ancestors fill the upper rows, the mother's the lower, and each parent pair is joined by filled
 * connector cells. place() sizes the grid, and the placeVater and placeMutter methods recurse
 * through the ancestors, putting card HTML, card fields, IDs and colours into maps keyed by column
 * and row. rowsHtml and cellAt read those maps to make an HTML string for saving and, through
 * HTMLBaumDocument, the QTextDocument that is shown, printed and exported to PDF. The normal view
 * shows cards; the overview shows IDs plus a sorted collection of every known card met while
 * placing. Each view's document and HTML are reused until the generation count or the width
 * changes.
 */
#include "HTMLBaumWidget.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "AppPaths.h"
#include "FileDialogs.h"
#include "IconButton.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PaintedSheet.h"
#include "PrintedReport.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "WaitCursor.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// In the order of the width box's items 1 to 10, which setWidth reads as index - 1.
const char *const htmlWidths[] = {"600", "800", "1000", "1200", "1400", "1600", "1800", "2000", "2500", "3000"};

// An empty ID or "n" means no animal: it is placed nowhere and adds nothing to the collection.
bool htmlTreeKnown(const QString &id) { return !id.isEmpty() && id != QLatin1String("n"); }

// The parent text holds the mother first and the father second; place keeps empty parts so that a
// missing mother still leaves the father at index 1.
QStringList splitParents(const QString &text, Qt::SplitBehavior behaviour)
{
    return text.split(QStringLiteral("§§"), behaviour);
}

QIcon normalIcon() { return themeIcon("view-list-tree", QStyle::SP_FileDialogDetailedView); }
QIcon overviewIcon() { return themeIcon("view-list-details", QStyle::SP_FileDialogListView); }

// The head of both views; the charset is declared so that a saved file shows
// its umlauts in any browser.
QString documentHead(const QString &title, const QString &width)
{
    // The table opened here is closed by the "</table>" each build appends after the rows.
    return fillTemplate(QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html bgcolor=white><head>"
                                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                                       "<title>%1</title></head><body bgcolor=white><table width=%2 border=0 "
                                       "bgcolor=#FFFFFF cellpadding=0 cellspacing=0>"),
                        {title, width});
}

} // namespace

HTMLBaumWidget::HTMLBaumWidget(QWidget *parent, const QString &animalId)
    : QDialog(parent)
    , m_animalId(animalId)
{
    setWindowTitle(tr("HTML-Stammbaum"));
    auto *layout = new QVBoxLayout(this);
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *row = new QHBoxLayout(panel);
    const auto toolButton = [&](const QIcon &icon, const QString &tip) { return IconButton::push(panel, icon, 32,
                                                                                                 tip); };
    m_overviewButton = toolButton(normalIcon(), tr("Normale Ansicht bzw. Übersicht und Datensammlung"));
    m_overviewButton->setCheckable(true);
    row->addWidget(m_overviewButton);
    row->addWidget(new QLabel(tr("Dargest. Generationen: "), panel));
    m_generationBox = new QSpinBox(panel);
    // The range ends at 12, the same cap generationDepth uses.
    m_generationBox->setRange(2, 12);
    m_generationBox->setSingleStep(1);
    m_generationBox->setValue(3);
    row->addWidget(m_generationBox);
    row->addWidget(new QLabel(tr("Breite: "), panel));
    m_widthBox = new QComboBox(panel);
    m_widthBox->setEditable(false);
    // Item 0 stands for the full page width, which setWidth turns into "100%".
    m_widthBox->addItem(tr("Seitenbreite"));
    for (const char *width : htmlWidths)
        m_widthBox->addItem(QString::fromLatin1(width));
    m_widthBox->setCurrentIndex(0);
    row->addWidget(m_widthBox);
    row->addStretch(10);
    auto *save = toolButton(themeIcon("document-save-as", QStyle::SP_DialogSaveButton), tr("&Speichern als"));
    auto *printButton = toolButton(themeIcon("document-print", QStyle::SP_FileDialogContentsView), tr("&Drucken"));
    auto *pdfButton = toolButton(themeIcon("application-pdf", QStyle::SP_FileIcon), tr("&Speichern als PDF-Dokument"));
    auto *close = toolButton(themeIcon("window-close", QStyle::SP_DialogCloseButton), tr("&Fenster schließen"));
    row->addWidget(save);
    row->addWidget(printButton);
    row->addWidget(pdfButton);
    row->addSpacing(20);
    row->addWidget(close);
    close->setDefault(true);
    close->setFocus();
    layout->addWidget(panel);
    m_browser = new QTextBrowser(this);
    layout->addWidget(m_browser);

    connect(m_overviewButton, &QPushButton::clicked, this, &HTMLBaumWidget::overview);
    connect(save, &QPushButton::clicked, this, &HTMLBaumWidget::saveAs);
    connect(printButton, &QPushButton::clicked, this, &HTMLBaumWidget::print);
    connect(pdfButton, &QPushButton::clicked, this, &HTMLBaumWidget::pdf);
    connect(close, &QPushButton::clicked, this, &HTMLBaumWidget::exitus);

    m_width = QStringLiteral("100%");
    // Made once and kept; pdf reuses it for every export and only changes the output file.
    m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageOrientation(QPageLayout::Portrait);
    m_printer->setFullPage(true);
    loadData(m_animalId);
    resize(800, 700);
    // Connected only after the first build, so that build is the only one made while the dialog is
    // set up.
    connect(m_generationBox, &QSpinBox::valueChanged, this, &HTMLBaumWidget::setValue);
    connect(m_widthBox, &QComboBox::activated, this, &HTMLBaumWidget::setWidth);
}

HTMLBaumWidget::~HTMLBaumWidget() = default;

// Same precedence as rowsHtml: a placed card's colour, else a connector colour, else white.
QString HTMLBaumWidget::cellColourAt(int column, int row) const
{
    const QString k = key(column, row);
    if (!m_cellContent.value(k).isEmpty())
        return m_cellColour.value(k);
    const QString filler = m_fillColour.value(k);
    return filler.isEmpty() ? QStringLiteral("white") : filler;
}

// The next generation of a list of IDs; IDs that are not valid animals contribute nothing, and
// parents met twice appear twice.
QStringList HTMLBaumWidget::parentsOfAll(const QStringList &ids)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QStringList parents;
    for (const QString &id : ids)
        if (store.animals().isValidTierId(id))
            parents += splitParents(store.animals().getTierElternText(id), Qt::SkipEmptyParts);
    return parents;
}

// The number of grid columns one parent's side needs, itself included, from 2 up to 12. A father
// with grandparents but no older ancestors gives 3: the list of his parents becomes the
// grandparents (depth 3), and the next step leaves it empty.
int HTMLBaumWidget::generationDepth(const QString &id)
{
    QStringList list = splitParents(ObjectDataStore::instance().animals().getTierElternText(id), Qt::SkipEmptyParts);
    int depth = 2;
    while (!list.isEmpty() && depth < 12) {
        list = parentsOfAll(list);
        if (!list.isEmpty())
            ++depth;
    }
    return depth;
}

// Both cached views are dropped, since either depends on the generation count; only the one on
// show is rebuilt now, the other when it is next chosen.
void HTMLBaumWidget::setValue(int)
{
    m_normalValid = false;
    m_overviewValid = false;
    if (m_overviewButton->isChecked())
        overview();
    else
        loadData(m_animalId);
}

// Indices outside the box's 11 items change nothing.
void HTMLBaumWidget::setWidth(int index)
{
    if (index == 0)
        m_width = QStringLiteral("100%");
    else if (index >= 1 && index <= 10)
        m_width = QString::fromLatin1(htmlWidths[index - 1]);
    else
        return;
    m_normalValid = false;
    setValue(m_generationBox->value());
}

// Toggled by the overview button: unchecked goes back to the normal view, checked shows the
// overview, built only if its cache is stale.
void HTMLBaumWidget::overview()
{
    if (!m_overviewButton->isChecked()) {
        loadData(m_animalId);
        m_overviewButton->setIcon(normalIcon());
        return;
    }
    if (m_overviewValid)
        m_browser->setDocument(m_overviewDocument);
    else
        buildOverview();
    m_overviewButton->setIcon(overviewIcon());
}

// The cached normal document is reused only for the same animal; any other ID rebuilds.
void HTMLBaumWidget::loadData(const QString &id)
{
    if (m_normalValid && id == m_animalId)
        m_browser->setDocument(m_normalDocument);
    else
        buildNormal(id);
}

// Returns the card's HTML and fills the card fields and the mother's and father's IDs of the
// animal. An unknown ID gets an empty record, so its card has empty lines.
QString HTMLBaumWidget::cellRecord(const QString &id, int column, QString *mother, QString *father,
                                   HTMLBaumDocument::Card *fields)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    ABSTAMMUNG_ record;
    if (htmlTreeKnown(id))
        record = AnimalKey::isForeign(id) ? store.foreign().getFremdtierAbstammungRecord(id) : store.stock().getStammAbstammungRecord(id);
    const bool overviewShown = m_overviewButton->isChecked();
    // With 3 generations the columns run from 0 to 2, so the marker can appear only in columns 0
    // and 1 (1 + 2 <= 3), never in column 2; the overview shows no markers.
    const QString marker = !overviewShown && column + 2 <= m_generations && (htmlTreeKnown(record.father) || htmlTreeKnown(record.mother))
                               ? QStringLiteral("<b>>>></b>")
                               : QString();
    const QString header = overviewShown ? fillTemplate(QStringLiteral("<tr><th>%1</th>"), {id.toHtmlEscaped()}) : QString();
    const QString card = fillTemplate(
        QStringLiteral("<table border=0 width=100%>%1<tr><td bgcolor=#ffffff width=90%><b>%2</b></td><td "
                       "align=\"right\" width=10%>%3</td></tr><tr><td>%4</td><td></td></tr><tr><td>%5</td><td></td>"
                       "</tr><tr><td>%6</td><td></td></tr><tr><td>%7</td><td></td></tr></table>"),
        {header, record.name.toHtmlEscaped(), marker, record.sex.toHtmlEscaped(), record.birthText.toHtmlEscaped(),
         record.colorNames.toHtmlEscaped(), record.origin.toHtmlEscaped()});
    *fields = {id, record.name, !marker.isEmpty(), record.sex, record.birthText, record.colorNames, record.origin};
    // The first time a known ID is met, its HTML card and its fields are kept under the same ID;
    // later meetings of the same ancestor add nothing.
    if (htmlTreeKnown(id) && !m_collected.contains(id)) {
        m_collected.insert(id);
        m_collectionIds.append(id);
        m_collectionCards[id] = card;
        m_collectionFields[id] = *fields;
    }
    *mother = record.mother;
    *father = record.father;
    return card;
}

// The card fields are written straight into the map entry for this cell, whose address cellAt
// later hands to the document builder.
void HTMLBaumWidget::put(int column, int row, const QString &id, const QColor &colour, QString *mother, QString *father)
{
    const QString k = key(column, row);
    m_cellContent[k] = cellRecord(id, column, mother, father, &m_cellCard[k]);
    m_cellId[k] = id;
    m_cellColour[k] = colour.name();
}

// Both row bounds are included; a cell that also holds a card keeps the card's colour, because
// content wins over filler.
void HTMLBaumWidget::fill(int column, int fromRow, int toRow, const QColor &colour)
{
    for (int row = fromRow; row <= toRow; ++row)
        m_fillColour[key(column, row)] = colour.name();
}

void HTMLBaumWidget::place()
{
    // The animal itself is not placed: column 0 holds its parents, the father at the foot of the
    // upper half and the mother at the head of the lower half.
    const QStringList parents = splitParents(ObjectDataStore::instance().animals().getTierElternText(m_animalId), Qt::KeepEmptyParts);
    const QString mother = parents.value(0);
    const QString father = parents.value(1);
    const int g = m_generations;
    const int fatherDepth = generationDepth(father);
    const int motherDepth = generationDepth(mother);
    // With 3 generations, a father depth of 3 and a mother depth of 2 there are 3 columns, 4 upper
    // rows and 2 lower rows, so the father sits in row 3 and the mother in row 4.
    m_columns = std::min(std::max(fatherDepth, motherDepth), g);
    m_upperRows = 1 << (std::min(fatherDepth, g) - 1);
    m_lowerRows = 1 << (std::min(motherDepth, g) - 1);
    placeVaterRoot(father);
    placeMutterRoot(mother);
}

void HTMLBaumWidget::placeVaterRoot(const QString &father)
{
    QString mother, grandfather;
    put(0, m_upperRows - 1, father, QColor(0xeb, 0xeb, 0xeb), &mother, &grandfather);
    const QColor next(225, 255, 255);
    if (htmlTreeKnown(mother))
        placeVaterSide(mother, 1, m_upperRows / 2, next, true);
    if (htmlTreeKnown(grandfather))
        placeVaterSide(grandfather, 1, m_upperRows, next, false);
    // With 4 upper rows the father's mother goes to (1,1) and his father to (1,3), so the fill
    // colours column 1 rows 1 to 2, of which row 2 shows the connector.
    if (htmlTreeKnown(mother) && htmlTreeKnown(grandfather))
        fill(1, m_upperRows / 2 - 1, m_upperRows - 2, QColor(0xe1, 0xff, 0xff));
}

void HTMLBaumWidget::placeVaterSide(const QString &id, int column, int row, const QColor &colour, bool isMother)
{
    // Columns run from 0 to m_generations - 1; deeper ancestors are not placed.
    if (column + 1 > m_generations)
        return;
    QString mother, father;
    // On the father's side row is one past the card's row, so an ancestor's father stays in the
    // ancestor's row.
    put(column, row - 1, id, colour, &mother, &father);
    // Each generation darkens red, and the father's line also green, by 20.
    const QColor next = isMother ? QColor(colour.red() - 20, colour.green(), colour.blue())
                                 : QColor(colour.red() - 20, colour.green() - 20, colour.blue());
    // With 4 upper rows, the father's father in column 1 is called with row 4: motherRow is
    // floor(4 - 4/4) = 3, so his mother goes to (2,2) and his father to (2,3).
    const int motherRow = int(std::floor(row - m_upperRows / std::pow(2.0, column + 1)));
    if (htmlTreeKnown(mother))
        placeVaterSide(mother, column + 1, motherRow, next, true);
    if (htmlTreeKnown(father))
        placeVaterSide(father, column + 1, row, next, false);
    if (htmlTreeKnown(mother) && htmlTreeKnown(father) && motherRow < row)
        fill(column + 1, motherRow - 1, row - 2, next);
}

void HTMLBaumWidget::placeMutterRoot(const QString &mother)
{
    QString grandmother, father;
    // On the mother's side row is the card's own row, so an ancestor's father stays in that row
    // and the mother goes below it.
    put(0, m_upperRows, mother, QColor(0xeb, 0xeb, 0xeb), &grandmother, &father);
    const QColor next(225, 255, 225);
    if (htmlTreeKnown(grandmother))
        placeMutterSide(grandmother, 1, m_upperRows + m_lowerRows / 2, next, true);
    if (htmlTreeKnown(father))
        placeMutterSide(father, 1, m_upperRows, next, false);
    if (htmlTreeKnown(grandmother) && htmlTreeKnown(father))
        fill(1, m_upperRows, m_upperRows + m_lowerRows / 2 - 1, QColor(0xe1, 0xff, 0xe1));
}

void HTMLBaumWidget::placeMutterSide(const QString &id, int column, int row, const QColor &colour, bool isMother)
{
    if (column + 1 > m_generations)
        return;
    QString mother, father;
    put(column, row, id, colour, &mother, &father);
    // Each generation lowers blue, and the father's line also green, by 20.
    const QColor next = isMother ? QColor(colour.red(), colour.green(), colour.blue() - 20)
                                 : QColor(colour.red(), colour.green() - 20, colour.blue() - 20);
    // With 4 upper and 4 lower rows, the grandmother in column 1 sits in row 6: motherRow is
    // floor(4/4 + 6) = 7, so her mother goes to (2,7), her father to (2,6), and the fill covers
    // row 6.
    const int motherRow = int(std::floor(m_lowerRows / std::pow(2.0, column + 1) + row));
    if (htmlTreeKnown(mother))
        placeMutterSide(mother, column + 1, motherRow, next, true);
    if (htmlTreeKnown(father))
        placeMutterSide(father, column + 1, row, next, false);
    if (htmlTreeKnown(mother) && htmlTreeKnown(father) && row < motherRow)
        fill(column + 1, row, motherRow - 1, next);
}

// Each placed cell counts as content, because the card HTML is never empty, even for an unknown
// ID; ids shows only the escaped ID instead of the card.
QString HTMLBaumWidget::rowsHtml(bool ids) const
{
    QString html;
    for (int row = 0; row < m_upperRows + m_lowerRows; ++row) {
        html += QLatin1String("<tr>");
        for (int column = 0; column < m_columns; ++column) {
            const QString k = key(column, row);
            const QString content = m_cellContent.value(k);
            if (!content.isEmpty()) {
                html += QLatin1String("<td bgcolor=") + m_cellColour.value(k) + QLatin1Char('>')
                        + (ids ? m_cellId.value(k).toHtmlEscaped() : content) + QLatin1String("</td>");
            } else if (const QString filler = m_fillColour.value(k); !filler.isEmpty()) {
                html += QLatin1String("<td bgcolor=") + filler + QLatin1String("></td>");
            } else {
                html += QLatin1String("<td bgcolor=white></td>");
            }
        }
        html += QLatin1String("</tr>");
    }
    return html;
}

// The card pointer points into m_cellCard and is only used while appendGrid runs, before the maps
// are cleared again.
HTMLBaumDocument::Cell HTMLBaumWidget::cellAt(int column, int row, bool ids) const
{
    const QString k = key(column, row);
    HTMLBaumDocument::Cell cell;
    if (!m_cellContent.value(k).isEmpty()) {
        cell.colour = m_cellColour.value(k);
        if (ids)
            cell.text = m_cellId.value(k);
        else
            cell.card = &*m_cellCard.constFind(k);
    } else {
        cell.colour = m_fillColour.value(k);
    }
    return cell;
}

// The new document is shown before the old one is deleted, so the browser never holds a deleted
// document; the parent ties the kept document to the browser.
void HTMLBaumWidget::showDocument(QTextDocument **kept, std::unique_ptr<QTextDocument> document)
{
    document->setParent(m_browser);
    document->setDefaultFont(m_browser->font());
    QTextDocument *old = *kept;
    *kept = document.release();
    m_browser->setDocument(*kept);
    delete old;
}

void HTMLBaumWidget::buildNormal(const QString &id)
{
    WaitCursor wait;
    m_cellContent.clear();
    m_cellCard.clear();
    m_cellColour.clear();
    m_fillColour.clear();
    m_animalId = id;
    m_generations = m_generationBox->value();
    QString html = documentHead(tr("Stammbaum"), m_width);
    // place() fills the maps that both rowsHtml and the document builder read, so the saved HTML
    // and the shown document have the same grid.
    place();
    html += rowsHtml(false);
    const QString credit = tr("<p><i>Dieser Stammbaum wurde mit Quiekbuch II erstellt.</i></p>");
    html += QLatin1String("</table><hr><p>  </p><br>") + credit + QLatin1String("\n</body>\n</html>");
    HTMLBaumDocument document(tr("Stammbaum"));
    document.appendGrid(m_width, m_columns, m_upperRows + m_lowerRows,
                        [this](int column, int row) { return cellAt(column, row, false); });
    document.appendCredit(credit);
    showDocument(&m_normalDocument, document.take());
    m_normalHtml = html;
    m_normalValid = true;
}

void HTMLBaumWidget::buildOverview()
{
    WaitCursor wait;
    m_collectionIds.clear();
    m_collected.clear();
    m_cellId.clear();
    m_generations = m_generationBox->value();
    // The ID grid is fixed-width: 60 pixels per generation, for example 180 pixels for 3.
    QString html = documentHead(tr("HTML-Stammbaum"), QString::number(m_generations * 60));
    QString collection = QStringLiteral("<table width=100% border=0 bgcolor=#FFFFFF cellpadding=3 cellspacing=0>");
    m_cellContent.clear();
    m_cellCard.clear();
    m_cellColour.clear();
    m_fillColour.clear();
    place();
    html += rowsHtml(true);
    HTMLBaumDocument document(tr("HTML-Stammbaum"));
    document.appendGrid(QString::number(m_generations * 60), m_columns, m_upperRows + m_lowerRows,
                        [this](int column, int row) { return cellAt(column, row, true); });
    if (!m_collectionIds.isEmpty()) {
        collection += QLatin1String("<tr>");
        // The HTML collection and the document's cards both follow this sorted order.
        m_collectionIds.sort();
        const QString cardCell = QStringLiteral("<td bgcolor=#FFEBE1 width=24%>");
        for (qsizetype i = 0; i < m_collectionIds.size(); ++i) {
            const QString &card = m_collectionCards.value(m_collectionIds.at(i));
            // Cards 0 to 2 of each row are followed by a grey spacer cell; a new row closes the
            // previous one and adds a grey spacer row, except before the first.
            switch (i % 4) {
            case 0:
                if (i > 0)
                    collection += QLatin1String("</tr><tr bgcolor=#dfdfdf><td width=24%></td><td width=1%></td>"
                                                "<td width=24%></td><td width=1%></td><td width=24%></td><td width=1%>"
                                                "</td><td width=24%></td></tr><tr>");
                collection += cardCell + card + QLatin1String("</td><td bgcolor=#dfdfdf width=1%></td>");
                break;
            case 1:
            case 2:
                collection += cardCell + card + QLatin1String("</td><td bgcolor=#dfdfdf width=1%></td>");
                break;
            default:
                collection += cardCell + card + QLatin1String("</td>");
                break;
            }
        }
        collection += QLatin1String("</tr>");
    }
    html += QLatin1String("</table><hr>") + collection + QLatin1String("</table></body>\n</html>");
    QList<const HTMLBaumDocument::Card *> cards;
    cards.reserve(m_collectionIds.size());
    // Each collected ID has its fields, since cellRecord stores them together with the ID.
    for (const QString &id : std::as_const(m_collectionIds))
        cards.append(&*m_collectionFields.constFind(id));
    document.appendCollection(cards);
    showDocument(&m_overviewDocument, document.take());
    m_overviewHtml = html;
    m_overviewValid = true;
}

bool HTMLBaumWidget::saveAs()
{
    QString name = FileDialogs::getSaveFileName(this, tr("Wählen Sie Dateinamen und Ablageort..."),
                                                AppPaths::instance().graphicsDir(), tr("HTML (*.htm *.html)"));
    if (name.isEmpty())
        return false;
    // Names ending in ".htm" or "html" keep their name; others get ".html" appended.
    if (!name.endsWith(QLatin1String(".htm")) && !name.endsWith(QLatin1String("html")))
        name += QStringLiteral(".html");
    // Saves the HTML string of the view on show, not the displayed document; it is written as
    // UTF-8, which the head declares.
    const QString html = m_overviewButton->isChecked() ? m_overviewHtml : m_normalHtml;
    QSaveFile file(name);
    const QByteArray bytes = html.toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, short write or failed commit leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        MessageBoxes::warning(this, tr("Fehler"), tr("Die Datei konnte nicht erstellt werden!"));
        return false;
    }
    MessageBoxes::information(this, tr("Speichern..."), tr("Die Datei konnte erfolgreich erstellt werden."));
    return true;
}

bool HTMLBaumWidget::pdf()
{
    const QString name = PaintedSheet::choosePdfFile();
    if (name.isEmpty())
        return false;
    m_printer->setFullPage(true);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(name);
    // Exports the document on show, normal view or overview.
    m_browser->document()->print(m_printer.get());
    // Counts as failed when the printer reports an error or no file appeared.
    if (m_printer->printerState() == QPrinter::Error || !QFileInfo::exists(name)) {
        MessageBoxes::warning(this, tr("Fehler"), tr("Die Datei konnte nicht erstellt werden!"));
        return false;
    }
    return true;
}

void HTMLBaumWidget::print()
{
    WaitCursor wait;
    // Previews the document on show; printing goes through the preview.
    PrintedReport::preview(this, m_browser->document());
}

// Closes the dialog with an accepted result.
void HTMLBaumWidget::exitus() { accept(); }

#include "moc_HTMLBaumWidget.cpp"
