/*
 * Dialog for choosing a male and a female from the current stock or from foreign-bred lists, a
 * mode (the male's own parents, the female's, or the offspring of both) and a depth. It shows the
 * pair as an inbreeding report, a loss of ancestors, blood shares, or a pedigree preview opened as
 * its own dialog. Each change goes through loadPair or calculatePair, which mark all views stale
 * and compute only the view that is selected. The other views are computed when their list row is
 * clicked. The ancestor-loss and blood-share views share one AhnenCalc result, so whichever is
 * opened second is only rendered. A link to an own-stock ancestor can close the dialog with
 * m_chosenId set.
 */
#include "MainInzuchtDlg.h"

#include "AhnenCalc.h"
#include "AnimalKey.h"
#include "AppFonts.h"
#include "DialogButtons.h"
#include "ExpBaumWidget.h"
#include "HtmlLink.h"
#include "IconButton.h"
#include "InzReportDocument.h"
#include "ListKindIcon.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "PureInzCalc.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "WaitCursor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Builds a grey boxed strip with an icon and a fixed-width bold title. The strip's row layout is
// returned through the reference, so the caller can add its own controls after the title.
QFrame *panel(QWidget *parent, const QIcon &icon, const QString &title, QHBoxLayout *&row)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(205, 205, 205));
    frame->setPalette(palette);
    row = new QHBoxLayout(frame);
    auto *picture = new QLabel(frame);
    picture->setPixmap(icon.pixmap(25, 25));
    picture->setFixedWidth(27);
    row->addWidget(picture);
    auto *label = new QLabel(title, frame);
    label->setFixedWidth(150);
    label->setFont(boldFont());
    row->addWidget(label);
    return frame;
}

} // namespace

MainInzuchtDlg::MainInzuchtDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Ermittlung des Inzuchtkoeffizienten"));
    setMinimumSize(400, 650);
    ObjectDataStore &store = ObjectDataStore::instance();
    auto *layout = new QVBoxLayout(this);

    QHBoxLayout *row = nullptr;
    // Each panel call resets row, so the widgets added below go into the panel created last.
    layout->addWidget(panel(this, themeIcon("system-users", QStyle::SP_DirIcon), tr("  Auswahl:  "), row));
    auto *maleLabel = new QLabel(tr("Männchen:"), this);
    maleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(maleLabel);
    m_maleBox = new QComboBox(this);
    m_maleBox->setEditable(false);
    m_maleBox->setMinimumWidth(100);
    m_maleBox->addItems(store.zuchtMaennchenList());
    row->addWidget(m_maleBox, 2);
    const QString listTip = tr("Liste aller aktuellen Stammtiere (<b>S</b>) bzw. bekannter Tiere aus Fremdzucht (<b>F</b>)");
    m_maleButton = IconButton::push(this, ListKindIcon::stock(), 0, listTip, 20);
    row->addWidget(m_maleButton);
    row->addSpacing(20);
    auto *femaleLabel = new QLabel(tr("Weibchen:"), this);
    femaleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(femaleLabel);
    m_femaleBox = new QComboBox(this);
    m_femaleBox->setEditable(false);
    m_femaleBox->setMinimumWidth(100);
    m_femaleBox->addItems(store.zuchtWeibchenList());
    row->addWidget(m_femaleBox, 2);
    m_femaleButton = IconButton::push(this, ListKindIcon::stock(), 0, listTip, 20);
    row->addWidget(m_femaleButton);

    layout->addWidget(panel(this, themeIcon("view-list-tree", QStyle::SP_FileDialogListView), tr(" Berechnung für:  "), row));
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    const QStringList modes = {tr("Männchen    "), tr("Weibchen    "), tr("beider Nachkommen ")};
    // The button ids are the mode values: 0 is the male, 1 the female and 2 the offspring of both.
    // loadPair and calculatePair compare against these ids.
    for (int id = 0; id < modes.size(); ++id) {
        auto *button = new QRadioButton(modes.at(id), this);
        m_modeGroup->addButton(button, id);
        row->addWidget(button);
    }
    m_modeGroup->button(2)->setChecked(true);

    layout->addWidget(panel(this, themeIcon("go-down", QStyle::SP_ArrowDown), tr(" Stammbaumtiefe f. Ber.:  "), row));
    m_depthGroup = new QButtonGroup(this);
    m_depthGroup->setExclusive(true);
    const QStringList depths = {tr("5 Generationen    "), tr("10 Generationen    "), tr("soweit wie möglich ")};
    // The ids 0, 1 and 2 become the depths 5, 10 and 50 in generaButtonClicked.
    for (int id = 0; id < depths.size(); ++id) {
        auto *button = new QRadioButton(depths.at(id), this);
        m_depthGroup->addButton(button, id);
        row->addWidget(button);
    }
    m_depthGroup->button(0)->setChecked(true);

    m_heading = new QLabel(this);
    m_heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_heading->setLineWidth(2);
    m_heading->setFixedHeight(35);
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setFont(boldFontSized(12));
    m_heading->setAutoFillBackground(true);
    QPalette headingPalette = m_heading->palette();
    headingPalette.setColor(QPalette::Window, QColor(245, 241, 158));
    m_heading->setPalette(headingPalette);
    // Resizing the heading refits its text through eventFilter.
    m_heading->installEventFilter(this);
    layout->addWidget(m_heading);

    auto *views = new QHBoxLayout;
    m_viewList = new QListWidget(this);
    m_viewList->setIconSize(QSize(25, 25));
    m_viewList->setFixedWidth(130);
    new QListWidgetItem(themeIcon("accessories-calculator", QStyle::SP_FileDialogInfoView), tr("  Inzuchtkoeff."), m_viewList);
    new QListWidgetItem(themeIcon("list-remove", QStyle::SP_TrashIcon), tr("  Ahnenverlust"), m_viewList);
    new QListWidgetItem(themeIcon("office-chart-pie", QStyle::SP_FileDialogContentsView), tr("  Blutanteil"), m_viewList);
    new QListWidgetItem(themeIcon("view-list-tree", QStyle::SP_FileDialogDetailedView), tr(" Stammbaum"), m_viewList);
    views->addWidget(m_viewList);
    m_stack = new QStackedWidget(this);
    m_stack->setMinimumSize(500, 400);
    // Only three browsers go into the stack. The fourth list row opens the preview dialog instead,
    // so the stack index equals the list row only for rows 0 to 2.
    for (QTextBrowser **browser : {&m_inzBrowser, &m_verlustBrowser, &m_blutBrowser}) {
        *browser = new QTextBrowser(m_stack);
        (*browser)->setOpenLinks(false);
        (*browser)->setOpenExternalLinks(false);
        m_stack->addWidget(*browser);
    }
    views->addWidget(m_stack, 20);
    layout->addLayout(views);

    layout->addSpacing(5);
    // This dialog's close button carries an icon and no shortcut letter.
    auto *bottom = new DialogButtons(this);
    QPushButton *close = bottom->addButton(themeIcon("window-close", QStyle::SP_DialogCloseButton), tr("Schließen"));
    layout->addWidget(bottom);

    m_viewList->setCurrentRow(0);
    m_stack->setCurrentIndex(0);
    // These lookups assume stock lists. loadPair reads both IDs again through idOfEntry before it
    // computes anything.
    m_femaleId = store.stockNames().getStammIdByName(m_femaleBox->currentText());
    m_maleId = store.stockNames().getStammIdByName(m_maleBox->currentText());
    loadPair();

    // The activated text is passed to loadPair, which ignores it and reads the boxes itself.
    connect(m_maleBox, &QComboBox::textActivated, this, &MainInzuchtDlg::loadPair);
    connect(m_femaleBox, &QComboBox::textActivated, this, &MainInzuchtDlg::loadPair);
    connect(close, &QPushButton::clicked, this, &MainInzuchtDlg::closeMe);
    connect(m_maleButton, &QPushButton::clicked, this, &MainInzuchtDlg::setStammOldie_Maennlich);
    connect(m_femaleButton, &QPushButton::clicked, this, &MainInzuchtDlg::setStammOldie_Weiblich);
    connect(m_modeGroup, &QButtonGroup::idClicked, this, &MainInzuchtDlg::radioButtonClicked);
    connect(m_depthGroup, &QButtonGroup::idClicked, this, &MainInzuchtDlg::generaButtonClicked);
    connect(m_viewList, &QListWidget::itemClicked, this, &MainInzuchtDlg::raiseTheWidget);
    connect(m_inzBrowser, &QTextBrowser::anchorClicked, this, &MainInzuchtDlg::openLink);
    connect(m_blutBrowser, &QTextBrowser::anchorClicked, this, &MainInzuchtDlg::openLink);
}

MainInzuchtDlg::~MainInzuchtDlg()
{
    // The report goes before the browser that shows it: give the browser a document of its own.
    m_inzBrowser->setDocument(nullptr);
}

QRadioButton *MainInzuchtDlg::modeButton(int id) const { return qobject_cast<QRadioButton *>(m_modeGroup->button(id)); }

QRadioButton *MainInzuchtDlg::depthButton(int id) const { return qobject_cast<QRadioButton *>(m_depthGroup->button(id)); }

// A stock entry is a name, looked up among the stock names. A foreign entry carries its ID after
// the last "- ", so "Name - X12" gives "X12". A foreign entry without that separator keeps the
// previous ID.
QString MainInzuchtDlg::idOfEntry(const QComboBox *box, bool stock, const QString &previous) const
{
    const QString text = box->currentText();
    if (stock)
        return ObjectDataStore::instance().stockNames().getStammIdByName(text);
    const qsizetype at = text.lastIndexOf(QLatin1String("- "));
    if (at < 0)
        return previous;
    return text.mid(at + 2).trimmed();
}

void MainInzuchtDlg::loadPair(const QString &)
{
    m_femaleId = idOfEntry(m_femaleBox, m_femaleStock, m_femaleId);
    m_maleId = idOfEntry(m_maleBox, m_maleStock, m_maleId);
    // An empty box, as from an empty list, stops before any parent lookup or calculation.
    if (m_femaleBox->currentText().isEmpty() || m_maleBox->currentText().isEmpty())
        return;
    // In the male or female mode, the chosen animal's own parents become the pair. The text holds
    // the mother and the father around "§§", so the left part is the female and the right part the
    // male; without the separator both become empty.
    if (m_mode == 0 || m_mode == 1) {
        const QString parents = ObjectDataStore::instance().animals().getTierElternText(m_mode == 0 ? m_maleId : m_femaleId);
        const qsizetype at = parents.indexOf(QStringLiteral("§§"));
        m_femaleId = at < 0 ? QString() : parents.left(at);
        m_maleId = at < 0 ? QString() : parents.mid(at + 2);
    }
    calculatePair(m_femaleId, m_maleId);
}

void MainInzuchtDlg::closeMe() { reject(); }

void MainInzuchtDlg::toggleList(bool male)
{
    bool &stock = male ? m_maleStock : m_femaleStock;
    QComboBox *box = male ? m_maleBox : m_femaleBox;
    QPushButton *button = male ? m_maleButton : m_femaleButton;
    ObjectDataStore &store = ObjectDataStore::instance();
    box->clear();
    // The flag says whether the box shows the stock list. It is flipped only after the box is
    // refilled, so loadPair then reads the new entries with the matching flag.
    if (stock) {
        box->addItems(male ? store.foreign().getFremdtierMaennchenTexts() : store.foreign().getFremdtierWeibchenTexts());
        button->setIcon(ListKindIcon::foreign());
    } else {
        box->addItems(male ? store.zuchtMaennchenList() : store.zuchtWeibchenList());
        button->setIcon(ListKindIcon::stock());
    }
    stock = !stock;
    loadPair();
}

void MainInzuchtDlg::setStammOldie_Maennlich() { toggleList(true); }

void MainInzuchtDlg::setStammOldie_Weiblich() { toggleList(false); }

void MainInzuchtDlg::radioButtonClicked(int id)
{
    m_mode = id;
    loadPair();
}

void MainInzuchtDlg::generaButtonClicked(int id)
{
    // The third choice, as far as possible, is passed to the calculation as 50 generations.
    m_depth = id == 0 ? 5 : id == 1 ? 10 : 50;
    // Keeps the pair last resolved and does not read the boxes again.
    calculatePair(m_femaleId, m_maleId);
}

QString MainInzuchtDlg::depthText() const
{
    switch (m_depthGroup->checkedId()) {
    case 0:
        return tr("max. 5 Gen.");
    case 1:
        return tr("max. 10 Gen.");
    default:
        return tr("unbegrenzt");
    }
}

void MainInzuchtDlg::calculatePair(const QString &femaleId, const QString &maleId)
{
    // Every view is marked stale before the empty check, so switching views later recomputes it.
    m_inzDone = m_verlustDone = m_blutDone = false;
    if (m_femaleBox->currentText().isEmpty() || m_maleBox->currentText().isEmpty())
        return;
    const int mode = m_modeGroup->checkedId();
    // In the male or female mode, the heading names the chosen box entry. For offspring, it names
    // both parents from the store.
    if (mode == 1 || mode == 0) {
        m_fullHeading = fillTemplate(tr("Berechnung für %1 - (%2)"),
                                     {(mode == 1 ? m_femaleBox : m_maleBox)->currentText(), depthText()});
    } else {
        ObjectDataStore &store = ObjectDataStore::instance();
        m_fullHeading = fillTemplate(tr("Berechnung für die Nachkommen von %1 und %2 - (%3)"),
                                     {store.animals().getTierName(maleId), store.animals().getTierName(femaleId), depthText()});
    }
    fitHeading();

    WaitCursor wait;
    switch (m_viewList->currentRow()) {
    case 0:
        computeInz();
        break;
    case 1:
        computeAhnen(m_verlustBrowser);
        break;
    case 2:
        computeAhnen(m_blutBrowser);
        break;
    case 3:
        // The wait cursor ends before the modal preview, so the cursor is normal while the preview
        // is open.
        wait.end();
        showPreview();
        break;
    default:
        break;
    }
}

// Cut in steps of three characters to the label's width; refitted whenever
// the label changes its width, so the heading is fitted to the laid-out label.
void MainInzuchtDlg::fitHeading()
{
    // Measures with the dialog's font, made bold and 2 points larger. A font sized in pixels
    // (pointSizeF not above 0) keeps its size.
    QFont font = this->font();
    font.setWeight(QFont::Bold);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 2);
    const QFontMetrics metrics(font);
    QString text = m_fullHeading;
    bool cut = false;
    // Chops three characters at a time until the text is at most the label width less 30 pixels.
    // The "..." is appended after this check and is not measured.
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > m_heading->width() - 30) {
        text.chop(3);
        cut = true;
    }
    if (cut)
        text += QStringLiteral("...");
    m_heading->setText(text);
}

bool MainInzuchtDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Only reacts to resizes of the heading, and only once a heading text exists.
    if (watched == m_heading && event->type() == QEvent::Resize && !m_fullHeading.isEmpty())
        fitHeading();
    return QDialog::eventFilter(watched, event);
}

void MainInzuchtDlg::computeInz()
{
    m_inzBrowser->clear();
    // The calculator is created on first use and reused after that, with only the pair replaced.
    if (!m_inzCalc)
        m_inzCalc = std::make_unique<PureInzCalc>(m_femaleId, m_maleId);
    else
        m_inzCalc->setPair(m_femaleId, m_maleId);
    setInzText();
    m_inzDone = true;
}

void MainInzuchtDlg::computeAhnen(QTextBrowser *browser)
{
    browser->clear();
    if (!m_ahnenCalc)
        m_ahnenCalc = std::make_unique<AhnenCalc>(m_femaleId, m_maleId, unsigned(m_depth));
    else
        m_ahnenCalc->calculate(m_femaleId, m_maleId, unsigned(m_depth));
    // The browser passed in decides which of the two views is rendered and marked done.
    if (browser == m_verlustBrowser) {
        setVerlustText();
        m_verlustDone = true;
    } else {
        setBlutText();
        m_blutDone = true;
    }
}

void MainInzuchtDlg::showPreview()
{
    // The preview is a local dialog. When the m_showPreview hook is set, the preview is handed to
    // it instead of running modally.
    ExpBaumWidget preview(this, m_femaleId, m_maleId);
    if (m_showPreview)
        m_showPreview(preview);
    else
        preview.exec();
}

void MainInzuchtDlg::raiseTheWidget(QListWidgetItem *)
{
    const int row = m_viewList->currentRow();
    WaitCursor wait;
    // A view is only computed when stale. For rows 1 and 2, a fresh result of the other view means
    // the shared AhnenCalc result is current, so the view is only rendered.
    if (row == 0 && !m_inzDone) {
        computeInz();
    } else if (row == 1 && !m_verlustDone) {
        if (m_blutDone) {
            setVerlustText();
            m_verlustDone = true;
        } else {
            computeAhnen(m_verlustBrowser);
        }
    } else if (row == 2 && !m_blutDone) {
        if (m_verlustDone) {
            setBlutText();
            m_blutDone = true;
        } else {
            computeAhnen(m_blutBrowser);
        }
    } else if (row == 3) {
        wait.end();
        showPreview();
    }
    // Row 3 leaves the stack on the view shown before.
    if (row >= 0 && row < 3)
        m_stack->setCurrentIndex(row);
}

void MainInzuchtDlg::setInzText()
{
    std::unique_ptr<QTextDocument> report;
    // Without path pairs, the report is the short HTML block. Otherwise it is the document built
    // table by table.
    if (m_inzCalc->pairs().isEmpty()) {
        report = std::make_unique<QTextDocument>();
        report->setHtml(m_inzCalc->htmlReport());
    } else {
        report = InzReportDocument::build(*m_inzCalc);
    }
    // The report takes the browser's font as its default, so both kinds of report look alike.
    report->setDefaultFont(m_inzBrowser->font());
    // The browser does not own a document that has no parent, so the dialog keeps it in
    // m_inzDocument, and the destructor detaches it first.
    m_inzBrowser->setDocument(report.get());
    // The browser's own first document stays with it; a report shown before goes.
    m_inzDocument = std::move(report);
    WaitCursor::endLatest();
}

void MainInzuchtDlg::setVerlustText()
{
    m_verlustBrowser->setHtml(m_ahnenCalc->ahnenverlustHtml());
    WaitCursor::endLatest();
}

void MainInzuchtDlg::setBlutText()
{
    m_blutBrowser->setHtml(m_ahnenCalc->blutanteilHtml());
    WaitCursor::endLatest();
}

void MainInzuchtDlg::openLink(const QUrl &url)
{
    const HtmlLink link = HtmlLink::from(url);
    // Only "A", "AB" and "AZ" links name an animal. Any other link clears the choice and does
    // nothing.
    if (!link.is(QStringLiteral("A")) && !link.is(QStringLiteral("AB")) && !link.is(QStringLiteral("AZ"))) {
        m_chosenId.clear();
        return;
    }
    if (AnimalKey::isForeign(link.key)) {
        // A foreign-bred ancestor opens in its entry dialog; this dialog stays open.
        m_chosenId.clear();
        OldieInDlg::editAnimal(this, link.key);
        return;
    }
    const int answer = MessageBoxes::information(
        this, tr("Wechseln?"),
        tr("Wollen Sie die Verpaarungsübersicht verlassen und zum ausgewählten Stammtier\nin die Hauptansicht wechseln?"),
        {tr("&Ja"), tr("&Nein")}, 0);
    // Button 0 is "Ja". The dialog is accepted with the chosen key left in m_chosenId for the
    // caller; any other answer leaves the dialog open with no choice.
    if (answer == 0) {
        m_chosenId = link.key;
        accept();
    } else {
        m_chosenId.clear();
    }
}

#include "moc_MainInzuchtDlg.cpp"
