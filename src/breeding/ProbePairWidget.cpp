/*
 * Sets up the trial-pairing window: a coloured row with a list and a list-kind button for each
 * partner, a panel for each partner, a view list on the left and a stack of result pages. The
 * stack's pages are added in the order of the View enum, so a View value is also its page index;
 * reportOf maps the first four to PairReports views, which compute on demand. Each Side holds one
 * partner's widgets, its list kind and its chosen key, and both partner rows, their lists and the
 * young's row are built before any partner is loaded. A young key given to the constructor puts
 * that young on its sex's side. The view list stays disabled until both sides have keys.
 */
#include "ProbePairWidget.h"

#include "AppFonts.h"
#include "ListKindIcon.h"
#include "ObjectDataStore.h"
#include "StoreForeign.h"
#include "ThemeIcon.h"
#include "WurfDaten.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The bold X between the two partners, used once in the left column and once between the panels.
QLabel *crossLabel(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("<html><h2>X</h2></html>"), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A boxed frame filled with the given background; the palette must be set on the frame itself for
// autoFillBackground to paint it.
QFrame *colouredRow(QWidget *parent, const QColor &background)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, background);
    frame->setPalette(palette);
    return frame;
}

// The partner rows' labels share one width: 60 pixels, or what the widest of
// them needs in the bold font.
QLabel *rowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(boldFont());
    const QFontMetrics metrics(label->font());
    // Example: if "Männchen:" needs 70 pixels and the label margin is 0, the width becomes 70 + 0
    // + 4 = 74, above the 60-pixel floor.
    int width = 60;
    for (const QString &caption : {ProbePairWidget::tr("Weibchen:"), ProbePairWidget::tr("Männchen:"),
                                   ProbePairWidget::tr("Jungtier:")})
        width = std::max(width, metrics.horizontalAdvance(caption) + 2 * label->margin() + 4);
    label->setFixedWidth(width);
    return label;
}
} // namespace

ProbePairWidget::ProbePairWidget(QWidget *parent, int, int, const QString &youngKey)
    : QDialog(parent), m_youngKey(youngKey.trimmed())
{
    // The sides' sexes must be set before buildWindow, because fillList, called while each row is
    // built, picks the female or male list from them.
    m_femaleSide.female = true;
    m_maleSide.female = false;
    setWindowTitle(tr("Squeakbook II"));
    buildWindow();
    resize(1000, 600);

    connect(m_femaleSide.list, &QComboBox::textActivated, this, &ProbePairWidget::loadFrau);
    connect(m_maleSide.list, &QComboBox::textActivated, this, &ProbePairWidget::loadMann);
    connect(m_femaleSide.button, &QToolButton::clicked, this, &ProbePairWidget::setStammOldie_Weiblich);
    connect(m_maleSide.button, &QToolButton::clicked, this, &ProbePairWidget::setStammOldie_Maennlich);
    connect(m_viewList, &QListWidget::itemClicked, this, &ProbePairWidget::getListedWidget);
    // These browsers exist only after buildWindow, which creates the panels and, through
    // buildViews, the reports.
    for (QTextBrowser *links : {m_femaleSide.panel, m_maleSide.panel, browser(InbreedingView), browser(BloodShareView)})
        connect(links, &QTextBrowser::anchorClicked, this, &ProbePairWidget::openLink);
    // Entries chosen from the breeding statistics go to the same link handler as the panels.
    connect(m_statistics, &WurfDaten::openMaeuser, this, &ProbePairWidget::openLink);

    // The young is loaded after the window is built, since loading moves its row into the grid and
    // fills its side's panel.
    if (!m_youngKey.isEmpty())
        loadJunges();
    // The intro page is shown and the view list stays disabled until a complete pair makes the
    // results meaningful.
    m_pages->setCurrentIndex(IntroView);
    m_viewList->setEnabled(false);
}

ProbePairWidget::~ProbePairWidget() = default;

void ProbePairWidget::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    // The grid is kept so that loadJunges can later put the young's row into a partner's grid
    // cell.
    m_upper = new QGridLayout;
    QGridLayout *upper = m_upper;
    auto *heading = new QLabel(tr("Testverpaarungen zwischen: "), this);
    heading->setFont(boldFontSized(14));
    upper->addWidget(heading, HeadingRow, 0);
    upper->addWidget(partnerRow(m_femaleSide, tr("Weibchen:"), QColor(255, 181, 145)), FemaleRow, 0);
    upper->addWidget(crossLabel(this), CrossRow, 0);
    upper->addWidget(partnerRow(m_maleSide, tr("Männchen:"), QColor(179, 217, 255)), MaleRow, 0);

    // A young animal's pairing: its row takes the place of its own sex's row.
    m_youngRow = colouredRow(this, QColor(255, 255, 198));
    auto *youngLayout = new QHBoxLayout(m_youngRow);
    youngLayout->addWidget(rowLabel(tr("Jungtier:"), m_youngRow));
    m_youngName = new QLineEdit(m_youngRow);
    m_youngName->setReadOnly(true);
    youngLayout->addWidget(m_youngName, 10);
    m_youngRow->hide();

    // The panels have no parent layout yet; they are placed in the grid below.
    m_femaleSide.panel = new QTextBrowser(this);
    m_maleSide.panel = new QTextBrowser(this);
    for (QTextBrowser *panel : {m_femaleSide.panel, m_maleSide.panel})
        panel->setOpenLinks(false);
    // Each panel spans all four rows of the left column, with the second cross between them.
    upper->addWidget(m_femaleSide.panel, 0, 1, 4, 1);
    upper->addWidget(crossLabel(this), 0, 2, 4, 1);
    upper->addWidget(m_maleSide.panel, 0, 3, 4, 1);
    upper->setColumnStretch(1, 5);
    upper->setColumnStretch(3, 5);
    layout->addLayout(upper);

    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(buildViews(), 10);
}

QFrame *ProbePairWidget::partnerRow(Side &side, const QString &label, const QColor &background)
{
    // The button must exist before fillList, which sets its icon from the side's list kind.
    side.row = colouredRow(this, background);
    auto *row = new QHBoxLayout(side.row);
    row->addWidget(rowLabel(label, side.row));
    side.list = new QComboBox(side.row);
    side.list->setEditable(false);
    row->addWidget(side.list, 10);
    side.button = new QToolButton(side.row);
    side.button->setFixedSize(20, 20);
    side.button->setToolTip(
        tr("Liste aller aktuellen Stammtiere (<b>S</b>) bzw. bekannter Tiere aus Fremdzucht (<b>F</b>)"));
    row->addWidget(side.button);
    fillList(side);
    return side.row;
}

QWidget *ProbePairWidget::buildViews()
{
    auto *lower = new QWidget(this);
    auto *row = new QHBoxLayout(lower);
    row->setContentsMargins(0, 0, 0, 0);
    m_viewList = new QListWidget(lower);
    m_viewList->setFixedWidth(150);
    m_viewList->setIconSize(QSize(32, 32));
    // The entries are in View order, so an item's row is the View value and the page index it
    // stands for.
    const struct
    {
        const char *icon;
        QStyle::StandardPixmap fallback;
        QString text;
    } entries[] = {
        {"color-management", QStyle::SP_DesktopIcon, tr("  Wurftheorie")},
        {"accessories-calculator", QStyle::SP_FileDialogInfoView, tr("  Inzuchtkoeffizient")},
        {"list-remove", QStyle::SP_TrashIcon, tr("  Ahnenverlust")},
        {"office-chart-pie", QStyle::SP_FileDialogContentsView, tr("  Blutanteil")},
        {"view-statistics", QStyle::SP_FileDialogDetailedView, tr("  Statistik")},
        {"view-list-tree", QStyle::SP_FileDialogListView, tr("  Stammbaum")},
    };
    for (const auto &entry : entries)
        new QListWidgetItem(themeIcon(entry.icon, entry.fallback), entry.text, m_viewList);
    // At least 150 pixels, and room for the longest entry with its icon.
    m_viewList->setFixedWidth(std::max(150, m_viewList->sizeHintForColumn(0) + 2 * m_viewList->frameWidth() + 4));
    row->addWidget(m_viewList);

    m_pages = new QStackedWidget(lower);
    // The report widgets become children of the stack, which owns them from then on.
    m_reports = std::make_unique<PairReports>(m_pages);
    m_statistics = new WurfDaten(m_pages);
    // The addWidget order fixes the page indexes: prediction 0, inbreeding 1, ancestor loss 2,
    // blood share 3, statistics 4, pedigree 5, intro 6, matching the View enum.
    m_pages->addWidget(m_reports->widget(PairReports::Prediction));
    m_pages->addWidget(m_reports->widget(PairReports::Inbreeding));
    m_pages->addWidget(m_reports->widget(PairReports::AncestorLoss));
    m_pages->addWidget(m_reports->widget(PairReports::BloodShare));
    m_pages->addWidget(m_statistics);
    // An empty label fills the pedigree page so that the intro keeps index IntroView.
    m_pages->addWidget(new QLabel(m_pages));
    m_intro = new QLabel(tr("<qt><blockquote><h2> Testverpaarungen...</h2><br><p><hr><ul><li>die Ergebnisse lassen "
                            "sich erst aufrufen wenn zwei Tiere ausgewählt wurden</li></ul></qt>"),
                         m_pages);
    m_intro->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pages->addWidget(m_intro);
    row->addWidget(m_pages, 10);
    return lower;
}

void ProbePairWidget::fillList(Side &side)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The button's icon shows which list the side currently offers.
    side.button->setIcon(side.stock ? ListKindIcon::stock() : ListKindIcon::foreign());
    side.list->clear();
    // The leading empty entry is selected after every refill, so no animal is chosen until the
    // user picks one.
    side.list->addItem(QString());
    if (side.stock)
        side.list->addItems(side.female ? store.zuchtWeibchenList() : store.zuchtMaennchenList());
    else
        side.list->addItems(side.female ? store.foreign().getFremdtierWeibchenTexts() : store.foreign().getFremdtierMaennchenTexts());
    side.list->setCurrentIndex(0);
}

// Statistics, pedigree, intro and any other value map to ViewCount, which callers read as "no
// report view".
PairReports::View ProbePairWidget::reportOf(int view)
{
    switch (view) {
    case TheoryView:
        return PairReports::Prediction;
    case InbreedingView:
        return PairReports::Inbreeding;
    case AncestorLossView:
        return PairReports::AncestorLoss;
    case BloodShareView:
        return PairReports::BloodShare;
    default:
        return PairReports::ViewCount;
    }
}

QTextBrowser *ProbePairWidget::browser(View view) const
{
    const PairReports::View report = reportOf(view);
    // Views without a report, and the prediction, which has no browser, give null.
    return report == PairReports::ViewCount ? nullptr : m_reports->browser(report);
}

bool ProbePairWidget::computed(View view) const
{
    // The statistics page is not a report view, so its state is kept in its own flag.
    if (view == StatisticsView)
        return m_statisticsDone;
    const PairReports::View report = reportOf(view);
    return report != PairReports::ViewCount && m_reports->computed(report);
}

#include "moc_ProbePairWidget.cpp"
