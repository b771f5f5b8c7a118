/*
 * Builds the stand-alone litter predictor dialog and carries a pair of parents from input to the
 * two result panes. The constructor lays out the menu, one coloured strip per parent, the code
 * frames and the result panes. `parentStrip` creates each parent's code edits, and `codeFrame`
 * later moves them into coloured panels, so the strips must be built first. A parent's fields and
 * `COLOR_` record are filled in one of three ways: start values, a stock animal picked in the
 * combo, or the `ColorInput` dialog. `calculate` checks that both parents have codes, validates
 * them, and then hands the codes and names to `RasseWurfTheorie` and `ColorWurfTheorie`.
 */
#include "TryWidget.h"

#include "AGenLineEdit.h"
#include "AppFonts.h"
#include "ColorBase.h"
#include "ColorInput.h"
#include "ColorWurfTheorie.h"
#include "FarbGenCheck.h"
#include "GenCodeMode.h"
#include "IconButton.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RasseGenCheck.h"
#include "RasseWurfTheorie.h"
#include "StoreColourTerms.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TemplateText.h"
#include "ThemeIcon.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace {

// Index 0 belongs to parent 1 and index 1 to parent 2; the strip, the code panels and the
// silhouette of a parent all use its shade, so each edit matches its strip.
const QColor ParentColours[2] = {QColor(249, 217, 249), QColor(217, 217, 255)};

// Autofill is required; without it the palette's Window colour is not painted behind the widget.
void fill(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// The strip's picture: a guinea-pig silhouette in the parent's shade.
QPixmap parentPicture(int parent)
{
    // On a transparent 24x24 pixmap a wide body ellipse and a smaller head ellipse overlap at the
    // top right, both drawn in the strip shade made darker by a factor of 1.6.
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ParentColours[parent].darker(160));
    painter.drawEllipse(QRectF(2, 7, 18, 12));
    painter.drawEllipse(QRectF(14, 5, 9, 9));
    return picture;
}

} // namespace

// Order matters here: the strips create the edits and combos that `codeFrame` and the `connect`
// calls use, and `setStartValues` writes into those edits.
TryWidget::TryWidget(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Quiekbuch II-Farborakel"));
    setWindowIcon(themeIcon("color-management", QStyle::SP_FileDialogInfoView));
    setMinimumWidth(950);

    // Grid rows: 0 menu, 1 and 2 parent strips, 3 separator line, 4 calculate button, 5 code
    // frames over results; each spans the three columns.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(5, 2, 5, 5);
    createMenu();
    grid->addWidget(m_menuBar, 0, 0, 1, 3);
    grid->addWidget(parentStrip(0), 1, 0, 1, 3);
    grid->addWidget(parentStrip(1), 2, 0, 1, 3);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    grid->addWidget(line, 3, 0, 1, 3);

    auto *buttons = new QHBoxLayout;
    m_calculate = new QPushButton(themeIcon("system-run", QStyle::SP_MediaPlay), tr("&Alles Berechnen"), this);
    m_calculate->setObjectName(QStringLiteral("calculate"));
    m_calculate->setToolTip(
        tr("Berechnet die Farb- und Fellvarietäten möglicher Nachkommen\naus der Verpaarung zweier Elterntiere"));
    m_calculate->setDefault(true);
    buttons->addStretch(12);
    buttons->addWidget(m_calculate);
    buttons->addStretch(12);
    grid->addLayout(buttons, 4, 0, 1, 3);

    auto *results = new QGridLayout;
    m_breedResults = new RasseWurfTheorie(this);
    m_colourResults = new ColorWurfTheorie(this);
    for (QFrame *frame : {static_cast<QFrame *>(m_breedResults), static_cast<QFrame *>(m_colourResults)})
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    results->addWidget(codeFrame(true), 0, 0);
    results->addWidget(codeFrame(false), 0, 1);
    results->addWidget(m_breedResults, 1, 0);
    results->addWidget(m_colourResults, 1, 1);
    grid->addLayout(results, 5, 0, 1, 3);

    // `textActivated` fires on a user's choice only, so the index set in `parentStrip` does not
    // load a record.
    connect(m_parents[0].stock, &QComboBox::textActivated, this, &TryWidget::e1Selected);
    connect(m_parents[1].stock, &QComboBox::textActivated, this, &TryWidget::e2Selected);
    connect(m_calculate, &QPushButton::clicked, this, &TryWidget::calculate);
    setStartValues();
    m_calculate->setFocus();
}

// Close goes through `reject`, so the dialog ends as Rejected; Open and Save As go to slots that
// read or write the input file.
void TryWidget::createMenu()
{
    m_menuBar = new QMenuBar(this);
    QMenu *file = m_menuBar->addMenu(tr("&Datei"));
    m_openAction = file->addAction(themeIcon("document-open", QStyle::SP_DialogOpenButton), tr("&Öffnen"));
    m_openAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    m_saveAction = file->addAction(themeIcon("document-save-as", QStyle::SP_DialogSaveButton), tr("&Speichern unter"));
    m_saveAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    file->addSeparator();
    m_closeAction = file->addAction(themeIcon("window-close", QStyle::SP_DialogCloseButton), tr("&Schließen"));
    m_closeAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QMenu *help = m_menuBar->addMenu(tr("&?"));
    m_aboutAction = help->addAction(tr("&Über..."));
    connect(m_openAction, &QAction::triggered, this, &TryWidget::openInput);
    connect(m_saveAction, &QAction::triggered, this, &TryWidget::saveAs);
    connect(m_closeAction, &QAction::triggered, this, &QDialog::reject);
    connect(m_aboutAction, &QAction::triggered, this, &TryWidget::about);
}

QWidget *TryWidget::parentStrip(int parent)
{
    // `parent` must be 0 or 1; it selects both the entry of `m_parents` and the shade.
    Parent &p = m_parents[size_t(parent)];
    const QString number = QString::number(parent + 1);
    auto *strip = new QFrame(this);
    strip->setFrameStyle(QFrame::Box | QFrame::Raised);
    fill(strip, ParentColours[parent]);
    auto *row = new QHBoxLayout(strip);

    auto *picture = new QLabel(strip);
    picture->setFixedWidth(26);
    picture->setPixmap(parentPicture(parent));
    row->addWidget(picture);
    auto *heading = new QLabel(parent == 0 ? tr("Elterntier 1") : tr("Elterntier 2"), strip);
    heading->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fill(heading, Qt::white);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(boldFontSized(14));
    heading->setFixedWidth(100);
    row->addWidget(heading);
    row->addSpacing(10);
    auto *label = new QLabel(tr("Rasse/Farbe:"), strip);
    label->setFont(boldFont());
    row->addWidget(label);
    p.text = new QLineEdit(strip);
    p.text->setReadOnly(true);
    p.text->setObjectName(QStringLiteral("parent%1Text").arg(number));
    row->addWidget(p.text);
    auto *choose = IconButton::push(strip, themeIcon("preferences-desktop-color", QStyle::SP_FileDialogDetailedView), 0,
                                    parent == 0 ? tr("Farb-/Fellvarietät für Elterntier 1 einfügen bzw. ändern")
                                                : tr("Farb-/Fellvarietät für Elterntier 2 einfügen bzw. ändern"),
                                    22);
    choose->setObjectName(QStringLiteral("parent%1Choose").arg(number));
    connect(choose, &QPushButton::clicked, this, parent == 0 ? &TryWidget::openColorSelector : &TryWidget::openColorSelector2);
    row->addWidget(choose);
    row->addSpacing(30);
    auto *stockLabel = new QLabel(tr("Stammtier:"), strip);
    stockLabel->setFixedWidth(60);
    row->addWidget(stockLabel);
    p.stock = new QComboBox(strip);
    p.stock->setObjectName(QStringLiteral("parent%1Stock").arg(number));
    p.stock->setEditable(false);
    p.stock->setFixedWidth(120);
    ObjectDataStore &store = ObjectDataStore::instance();
    // The empty first entry names no animal; choosing it again clears the parent's fields in
    // `selectFromStock`.
    p.stock->addItem(QString());
    // Parent 1 is offered the breeding females and parent 2 the breeding males.
    p.stock->addItems(parent == 0 ? store.zuchtWeibchenList() : store.zuchtMaennchenList());
    p.stock->setCurrentIndex(0);
    row->addWidget(p.stock);

    // These edits get the dialog as parent and are not placed in the strip; `codeFrame` later
    // moves each into its own panel.
    p.colourCode = new AGenLineEdit(this, ColourCode);
    p.colourCode->setObjectName(QStringLiteral("parent%1Colour").arg(number));
    p.breedCode = new AGenLineEdit(this, BreedCode);
    p.breedCode->setObjectName(QStringLiteral("parent%1Breed").arg(number));
    p.hairless = new QLineEdit(this);
    p.hairless->setObjectName(QStringLiteral("parent%1Hairless").arg(number));
    return strip;
}

// Each edit in a raised panel of its parent's colour.
QWidget *TryWidget::codePanel(QWidget *edit, int parent)
{
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fill(panel, ParentColours[parent]);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    // Reparenting takes the edit out of the dialog and into this panel, so it is shown inside the
    // coloured frame.
    edit->setParent(panel);
    row->addWidget(edit);
    return panel;
}

QWidget *TryWidget::codeFrame(bool breed)
{
    auto *frame = new QFrame(this);
    auto *grid = new QGridLayout(frame);
    auto *label = new QLabel(breed ? tr("Erbformel...f. Rasse:") : tr("Erbformel...f. Farbschlag:"), frame);
    label->setFont(boldFont());
    // The breed frame has two columns, the breed code and the hairless code; stretches 20 and 5
    // give them widths in a ratio of about 4:1.
    if (breed) {
        grid->addWidget(label, 0, 0, 1, 2);
        for (int parent = 0; parent < 2; ++parent) {
            grid->addWidget(codePanel(m_parents[size_t(parent)].breedCode, parent), parent + 1, 0);
            grid->addWidget(codePanel(m_parents[size_t(parent)].hairless, parent), parent + 1, 1);
        }
        grid->setColumnStretch(0, 20);
        grid->setColumnStretch(1, 5);
    } else {
        grid->addWidget(label, 0, 0);
        for (int parent = 0; parent < 2; ++parent)
            grid->addWidget(codePanel(m_parents[size_t(parent)].colourCode, parent), parent + 1, 0);
    }
    return frame;
}

void TryWidget::setStartValues()
{
    // The name service fills the term table of a new data folder on its first use.
    ColorBase::instance();
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString text = store.colourTerms().getTranslationByGer(QStringLiteral("Glatthaar")) + QStringLiteral(", ")
                         + store.colourTerms().getTranslationByGer(QStringLiteral("Goldagouti"));
    // Both parents start with the same default codes and an empty record, so `ColorInput` opened
    // now starts empty even though the fields show codes.
    for (Parent &p : m_parents) {
        p.text->setText(text);
        p.colourCode->setText(QStringLiteral("AA BB CC EE PP rnrn SS "));
        p.breedCode->setText(QStringLiteral("ChCh FzFz LL lulu MM rhrh RxRx SnSn stst "));
        p.hairless->setText(QStringLiteral("SkSk BdBd"));
        p.record = COLOR_();
    }
}

void TryWidget::e1Selected(const QString &name) { selectFromStock(0, name); }
void TryWidget::e2Selected(const QString &name) { selectFromStock(1, name); }

void TryWidget::selectFromStock(int parent, const QString &name)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = store.stockNames().getStammIdByName(name);
    // The empty entry names no animal: its record is empty and so are the fields.
    const COLOR_ record = id.isEmpty() ? COLOR_() : store.stock().getStammColor(id, false);
    Parent &p = m_parents[size_t(parent)];
    p.text->setText(record.namesText);
    p.colourCode->setText(record.fcode);
    p.breedCode->setText(record.rcode);
    p.hairless->setText(record.skin);
    // The record is replaced too, so a later `ColorInput` starts from this animal's data.
    p.record = record;
}

void TryWidget::openColorSelector() { openSelector(0); }
void TryWidget::openColorSelector2() { openSelector(1); }

void TryWidget::openSelector(int parent)
{
    Parent &p = m_parents[size_t(parent)];
    // The dialog starts from the stored record; codes typed by hand into the edits are not part of
    // it. On cancel nothing changes.
    ColorInput dialog(this, p.record);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // On accept the record and all four fields are overwritten, which discards any hand-typed
    // codes.
    p.record = dialog.colorResult();
    p.colourCode->setText(p.record.fcode);
    p.breedCode->setText(p.record.rcode);
    p.hairless->setText(p.record.skin);
    p.text->setText(p.record.namesText);
}

void TryWidget::showIncomplete(int parent)
{
    MessageBoxes::information(this, tr("Unvollständig..."),
                              parent == 0 ? tr("Die Erbformeln für Elterntier 1 sind unvollständig.\n"
                                               "Es ist keine Berechnung möglich!")
                                          : tr("Die Erbformeln für Elterntier 2 sind unvollständig.\n"
                                               "Es ist keine Berechnung möglich!"));
}

void TryWidget::calculate()
{
    // Only the colour and breed codes must be non-empty; the hairless code is not checked. The
    // first parent found empty is reported and the run stops.
    for (int parent = 0; parent < 2; ++parent) {
        const Parent &p = m_parents[size_t(parent)];
        if (p.colourCode->text().isEmpty() || p.breedCode->text().isEmpty()) {
            showIncomplete(parent);
            return;
        }
    }
    // `||` short-circuits, so parent 2 is validated only after parent 1 passes, and at most one
    // warning is shown.
    if (!validate(0) || !validate(1))
        return;
    calculateRasse();
    calculateFarbe();
}

bool TryWidget::validate(int parent)
{
    const Parent &p = m_parents[size_t(parent)];
    const QString heading = parent == 0 ? tr("ELTERNTIER 1\n\n") : tr("ELTERNTIER 2\n\n");
    const QString hint =
        tr("\n\nBitte korrigieren Sie jeden fehlerhaften Locus per Hand\noder durch Doppelklicken mit der Maus auf den Locus.");
    // A count error takes precedence over per-locus errors; the hint about correcting a locus is
    // added only to the per-locus list.
    const auto failed = [&](const GenCodeCheck &check, const QString &title) {
        if (!check.countError().isEmpty()) {
            MessageBoxes::warning(this, title, heading + check.countError());
            return true;
        }
        if (!check.errors().isEmpty()) {
            MessageBoxes::warning(this, title, heading + check.errors().join(QLatin1Char('\n')) + hint);
            return true;
        }
        return false;
    };
    // The colour code is checked before the breed code, so a colour failure hides any breed errors
    // until the colour code passes.
    if (failed(FarbGenCheck(p.colourCode->text()), tr("Farbgene...")))
        return false;
    return !failed(RasseGenCheck(p.breedCode->text()), tr("Rassegene..."));
}

void TryWidget::calculateRasse()
{
    // The breed codes of parent 1 and parent 2 go in that order; the third argument is both name
    // texts joined directly, parent 1 first.
    m_breedResults->setParents(m_parents[0].breedCode->text(), m_parents[1].breedCode->text(),
                               m_parents[0].text->text() + m_parents[1].text->text());
}

void TryWidget::calculateFarbe()
{
    // Same as `calculateRasse`, with the colour codes and the colour result pane.
    m_colourResults->setParents(m_parents[0].colourCode->text(), m_parents[1].colourCode->text(),
                                m_parents[0].text->text() + m_parents[1].text->text());
}

void TryWidget::about()
{
    MessageRequest request;
    request.icon = QMessageBox::NoIcon;
    request.title = tr("Über Meerschweinchen-Farborakel...");
    // `fillTemplate` puts the five translated strings into %1 to %5 in list order: description,
    // credits heading, two credit lines and the closing note.
    request.text = fillTemplate(
        QStringLiteral("<h2>Meerschweinchen-Farborakel</h2><p>%1</p><p>%2</p>"
                       "<table width=100% bgcolor=#e5e5e5 cellpadding=6><tr><td>%3<br>%4</td></tr></table><p>%5</p>"),
        {tr("Ein Hilfsprogramm zur Berechnung möglicher Farbschläge und Genkombinationen der Jungtiere aus der "
            "Kreuzung zweier Rassemeerschweinchen (Cavia aperea f. porcellus)"),
         tr("erstellt mit Hilfe von:"), tr("Den Züchterinnen und Züchtern der Farbschlag-Clubs"),
         tr("Den Testerinnen und Testern aller beteiligten Zuchten"),
         tr("Das Quiekbuch II-Farborakel ist ein Teil von Quiekbuch II.")});
    MessageBoxes::show(this, request);
}

#include "moc_TryWidget.cpp"
