/*
 * Shows the cash book's painted overview, with a stack of list pages over it; a click on one of
 * the overview's hit areas chooses an entry. List pages and the statistics callback are installed
 * later. Each installation repaints the view and emits entriesChanged, because the entry can now
 * be drawn enabled. showPage sends the animal, dealer and customer entries on as signals, runs the
 * statistics chart, hides the stack for the overview, or brings a list page to the front, which
 * reads its data on its first show. Mouse moves track the hovered entry and repaint only the areas
 * around its old and new frames.
 */
#include "KassenMainView.h"

#include "KControlUnit.h"
#include "KassenOverviewPainter.h"
#include "KassenWindows.h"
#include "ReloadWhenShown.h"
#include "ShowChart.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// One rectangle for each entry, indexed by the Page numbers 0 to 11; Overview has none. The
// corners are included, so 120..269 by 315..354 is an area of 150 x 40.
const std::array<QRect, KassenMainView::EntryCount> &hitAreas()
{
    static const std::array<QRect, KassenMainView::EntryCount> areas{{
        QRect(QPoint(120, 315), QPoint(269, 354)),
        QRect(QPoint(120, 215), QPoint(269, 254)),
        QRect(QPoint(120, 415), QPoint(269, 454)),
        QRect(QPoint(370, 315), QPoint(519, 354)),
        QRect(QPoint(370, 215), QPoint(519, 254)),
        QRect(QPoint(370, 415), QPoint(519, 454)),
        QRect(QPoint(570, 260), QPoint(719, 299)),
        QRect(QPoint(570, 370), QPoint(719, 409)),
        QRect(QPoint(245, 505), QPoint(394, 544)),
        QRect(QPoint(245, 125), QPoint(394, 164)),
        QRect(QPoint(540, 65), QPoint(689, 104)),
        QRect(QPoint(709, 65), QPoint(748, 104)),
    }};
    return areas;
}

bool isListPage(int page)
{
    // True for 1 to 7 (Sold to Orders) and for 10 (Calculation) only.
    return (page >= KassenMainView::Sold && page <= KassenMainView::Orders) || page == KassenMainView::Calculation;
}

} // namespace

KassenMainView::KassenMainView(QWidget *parent) : QFrame(parent), m_stack(new QStackedWidget(this))
{
    setMouseTracking(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    // The stack starts with an empty label and is hidden, so the painted overview shows until a
    // page is chosen.
    m_stack->addWidget(new QLabel(m_stack));
    m_stack->hide();
}

void KassenMainView::installPage(int page, QWidget *widget, ReloadWhenShown *follower)
{
    // Other page numbers and null arguments are ignored, so no entry becomes enabled without a
    // widget and a follower.
    if (!isListPage(page) || !widget || !follower)
        return;
    m_stack->addWidget(widget);
    m_pages.insert(page, ListPage{widget, follower});
    update();
    emit entriesChanged();
}

void KassenMainView::installStatistics(std::function<QString(QWidget *)> chartText)
{
    m_statistics = std::move(chartText);
    update();
    emit entriesChanged();
}

bool KassenMainView::isEntryEnabled(int entry) const
{
    switch (entry) {
    case Animals:
    case Dealers:
    case Overview:
        return true;
    case Customers:
        // Customers is usable only while the buyer directory is open.
        return KassenWindows::buyerDirectory.isOpen();
    case Statistics:
        return bool(m_statistics);
    default:
        // A list page is enabled once it is installed; any other number gives false.
        return m_pages.contains(entry);
    }
}

QRect KassenMainView::entryRect(int entry)
{
    // Numbers outside 0..11, Overview among them, give an empty rectangle.
    if (entry < 0 || entry >= EntryCount)
        return QRect();
    return hitAreas()[size_t(entry)];
}

void KassenMainView::showPage(int page)
{
    if (!isEntryEnabled(page))
        return;
    switch (page) {
    case Animals:
        emit goTierMessage();
        return;
    case Dealers:
        emit goKHerk();
        return;
    case Customers:
        emit goKAbn();
        return;
    case Statistics:
        // An empty text means the choice was cancelled, so no chart is shown.
        if (const QString text = m_statistics(this); !text.isEmpty())
            showChart(text);
        return;
    case Overview:
        showOverview();
        return;
    default:
        break;
    }
    // This point is reached only for an installed page, because the default case of isEntryEnabled
    // requires m_pages.contains, so operator[] never inserts here.
    const ListPage &shown = m_pages[page];
    // A page never shown has not read the store yet: it reads once, as it comes into view.
    if (KControlUnit::instance().firstShow(page))
        shown.follower->changed();
    m_stack->setCurrentWidget(shown.widget);
    m_stack->show();
}

void KassenMainView::the_Animal(const QString &key)
{
    emit goAnimalMain(key);
}

void KassenMainView::showOverview()
{
    m_stack->hide();
}

// At least 600 x 400, and as large as the shown page needs: a fixed minimum
// would keep the window from growing to a page's texts.
QSize KassenMainView::minimumSizeHint() const
{
    return QFrame::minimumSizeHint().expandedTo(QSize(600, 400));
}

void KassenMainView::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    KassenOverviewPainter(painter, font(), [this](int entry) { return isEntryEnabled(entry); }).paint(m_hover);
}

int KassenMainView::entryAt(const QPoint &point) const
{
    // A disabled entry gives -1 like empty space, so it gets no hover frame and no click.
    for (int entry = 0; entry < EntryCount; ++entry) {
        if (hitAreas()[size_t(entry)].contains(point) && isEntryEnabled(entry))
            return entry;
    }
    return -1;
}

void KassenMainView::mousePressEvent(QMouseEvent *event)
{
    // The hit areas do not overlap: a point leads to one entry at most.
    if (const int entry = entryAt(event->position().toPoint()); entry >= 0) {
        showPage(entry);
        // Emitted only for an enabled entry, after the page has been shown.
        emit toggleTheButton(entry);
    }
    QFrame::mousePressEvent(event);
}

void KassenMainView::mouseMoveEvent(QMouseEvent *event)
{
    const int entry = entryAt(event->position().toPoint());
    if (entry >= 0) {
        if (entry != m_hover) {
            const int former = m_hover;
            m_hover = entry;
            // The old area is widened by 10 pixels so its red frame, drawn 5 pixels out with a
            // 4-pixel pen, is cleared.
            if (former >= 0)
                update(entryRect(former).adjusted(-10, -10, 10, 10));
            update(entryRect(entry).adjusted(-5, -5, 5, 5));
        }
        // While over an entry the base handler is skipped.
        return;
    }
    if (m_hover >= 0) {
        update(entryRect(m_hover).adjusted(-10, -10, 10, 10));
        m_hover = -1;
    }
    QFrame::mouseMoveEvent(event);
}

#include "moc_KassenMainView.cpp"
