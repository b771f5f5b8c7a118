/*
 * Draws the pedigree of a test mating on one page-sized widget, used for both screen and printing.
 * setPair walks each parent's ancestry once through the store, caching every animal's parent pair
 * in m_eltern and its box text in m_boxen; painting then reads only these caches. drawChart
 * rebuilds m_drawn on every paint, and m_marks when a marking overlay is on, recursing through
 * drawParentsOf and drawAhnenBox. Blood shares are computed on the first setBlutanteil(true) and
 * kept until the next setPair. The zoom matrix is a function-local static, so all instances scale
 * together.
 */
#include "EBaumWidget.h"

#include "AhnenCalc.h"
#include "Alternating.h"
#include "CutText.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "StorePedigree.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

#include <array>

namespace {

// Box size in page units; HalfHeight lets a box be placed by its vertical centre, as boxAt does.
constexpr int BoxWidth = 170;
constexpr int BoxHeight = 27;
constexpr int HalfHeight = 13;
// Text is cut a little narrower than the box so it does not run into the frame.
constexpr int TextWidth = BoxWidth - 5;
constexpr int ShareRowHeight = 22;

// One matrix for the whole process, created on first use; zoom compounds onto it, so two zoom-ins
// give a scale of 1.1 × 1.1 = 1.21.
QTransform &sharedZoom()
{
    static QTransform matrix;
    return matrix;
}

// Marking colours indexed by registry position; inzuchtColor wraps around after the 20th.
const std::array<QColor, 20> inzuchtColors{{
    {255, 128, 128}, {255, 255, 128}, {255, 0, 0},     {128, 64, 64},   {128, 255, 128},
    {128, 255, 255}, {0, 128, 255},   {128, 128, 192}, {0, 128, 64},    {128, 128, 0},
    {0, 0, 160},     {255, 0, 128},   {255, 128, 0},   {255, 128, 255}, {64, 128, 128},
    {193, 43, 84},   {35, 180, 43},   {192, 187, 244}, {230, 235, 20},  {0, 183, 198},
}};

const QColor TestFill(192, 192, 192);
const QColor TestFrame(160, 160, 164);
const QColor FemaleFill(252, 226, 231);
const QColor FemaleFrame(215, 0, 0);
const QColor MaleFill(216, 241, 250);
const QColor MaleFrame(0, 0, 160);

// A box whose vertical centre is y; e.g. y = 100 gives a top of 87 and a bottom of 113.
QRect boxAt(int x, int y) { return QRect(x, y - HalfHeight, BoxWidth, BoxHeight); }

// Both an empty id and "n" count as no parent; such entries are neither followed nor drawn.
bool unknownParent(const QString &id) { return id.isEmpty() || id == QLatin1String("n"); }

} // namespace

EBaumWidget::EBaumWidget(QWidget *parent)
    : PaintedSheet(QPageLayout::Portrait, tr("Der Stammbaum konnte nicht gedruckt werden auf:\n%1"), parent)
{
    m_font = QFont(QStringLiteral("Arial"), 8);
    m_boldFont = m_font;
    m_boldFont.setWeight(QFont::Bold);
    const QSize page = pageSize();
    m_pageWidth = page.width();
    m_pageHeight = page.height();
    // A page shorter than 800 falls back to a fixed 522 × 931 page.
    if (m_pageHeight < 800) {
        m_pageWidth = 522;
        m_pageHeight = 931;
    }
    // The extra 250 units on the right hold the share table, which starts 20 past the page edge
    // and is 180 wide.
    setFixedSize(m_pageWidth + 250, m_pageHeight);
}

EBaumWidget::~EBaumWidget() = default;

QTransform EBaumWidget::zoomMatrix() { return sharedZoom(); }

void EBaumWidget::resetZoom() { sharedZoom() = QTransform(); }

// E.g. position 23 gives index 3.
QColor EBaumWidget::inzuchtColor(int position) { return inzuchtColors[size_t(position % int(inzuchtColors.size()))]; }

void EBaumWidget::setPair(const QString &motherId, const QString &fatherId)
{
    // Every cache is dropped, so overlays, shares and boxes of the previous pair cannot carry
    // over; shares are recomputed only when next requested.
    m_showShares = false;
    m_shareComputed = false;
    m_shareIds.clear();
    m_shares.clear();
    m_rankKeys.clear();
    m_rankIds.clear();
    // Each side gets its own budget, which limits how much of a large or deep pedigree is loaded.
    m_motherBudget = 500;
    m_fatherBudget = 500;
    m_eltern.clear();
    m_boxen.clear();
    ObjectDataStore &store = ObjectDataStore::instance();
    // The record is created once and then reused with each new pair.
    if (!m_pair)
        m_pair = std::make_unique<ParentsRecord>(store, motherId, fatherId);
    else
        m_pair->setEltern(motherId, fatherId);
    // The path set only guards the current descent; it is cleared between sides so the father's
    // walk is not blocked by the mother's ancestors.
    QSet<QString> path;
    if (!unknownParent(motherId)) {
        loadAhnen(motherId, m_motherBudget, path);
        // The parents' own box texts are stored here because loadAhnen stores boxes only for the
        // parents of each animal it visits, not for its starting animal.
        m_boxen[motherId] = store.pedigree().getAhnenBox(motherId);
    }
    path.clear();
    if (!unknownParent(fatherId)) {
        loadAhnen(fatherId, m_fatherBudget, path);
        m_boxen[fatherId] = store.pedigree().getAhnenBox(fatherId);
    }
    update();
}

// Depth-first, mother before father, within the side's budget; a key already
// on the path (a pedigree that loops) is not followed again.
void EBaumWidget::loadAhnen(const QString &id, int &budget, QSet<QString> &path)
{
    // The budget is passed by reference, so it counts calls across the whole side: starting at
    // 500, at most 501 animals get their parent pair loaded before every further branch returns
    // here.
    if (budget < 0 || path.contains(id))
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const AHNENBOX_ parents = store.pedigree().getAhnenElternPair(id);
    m_eltern[id] = parents;
    --budget;
    path.insert(id);
    for (const QString &parent : {parents.first, parents.second}) {
        if (unknownParent(parent))
            continue;
        loadAhnen(parent, budget, path);
        // The box text is fetched after the parent's subtree, even when the budget has cut that
        // subtree off, so every named parent of a loaded animal has a box.
        m_boxen[parent] = store.pedigree().getAhnenBox(parent);
    }
    // The id stays on the path only while its own ancestors are walked, so an ancestor reached
    // through two different lines is still loaded on both.
    path.remove(id);
}

void EBaumWidget::setBlutanteil(bool on)
{
    m_showShares = on;
    // Shares are computed only once per pair; turning the overlay off keeps them.
    if (on && !m_shareComputed)
        computeShares();
    update();
}

void EBaumWidget::computeShares()
{
    if (!m_pair)
        return;
    const AhnenCalc calc(m_pair->eltern.mother, m_pair->eltern.father, 5);
    const NAMEIDLISTEN_ lists = calc.blutanteilListen();
    // The list called names holds the animal ids and the list called ids holds each animal's share
    // text; the loop pairs them by index and stops at the shorter list.
    m_shareIds = lists.names;
    for (qsizetype i = 0; i < lists.names.size() && i < lists.ids.size(); ++i) {
        const QString &id = lists.names.at(i);
        const QString &text = lists.ids.at(i);
        m_shares[id] = text;
        const int value = text.toInt();
        // Only shares from 1 to 100 enter the ranking; a text toInt cannot read gives 0 and is
        // left out, though its label still shows.
        if (value > 0 && value <= 100) {
            // The share is zero-padded to four characters so plain string sorting orders
            // numerically, and the id is appended to keep equal shares apart: share "7" for id "X"
            // gives "0007X", which sorts before "0012Y".
            const QString key = text.rightJustified(4, QLatin1Char('0')) + id;
            m_rankKeys.append(key);
            m_rankIds[key] = id;
        }
    }
    // Ascending order puts the smallest share first; shareTable and drawShareTable read the list
    // backwards.
    m_rankKeys.sort();
    m_shareComputed = true;
}

QStringList EBaumWidget::shareTable() const
{
    QStringList ids;
    // Walks the sorted keys from the end, so the largest share comes first.
    for (auto key = m_rankKeys.crbegin(); key != m_rankKeys.crend(); ++key)
        ids.append(m_rankIds.value(*key));
    return ids;
}

void EBaumWidget::setGrafikInzucht(bool on)
{
    m_graphicLinks = on;
    update();
}

void EBaumWidget::setFarbInzucht(bool on)
{
    m_colouredLinks = on;
    update();
}

void EBaumWidget::zoom(int direction)
{
    // Any non-negative direction zooms in by 10 %, a negative one out by 10 %.
    const double factor = direction >= 0 ? 1.1 : 0.9;
    sharedZoom().scale(factor, factor);
    update();
}

void EBaumWidget::paintSheet(QPainter &painter, const Target &target)
{
    // Without a pair the screen shows nothing, while output still draws the page frame and the
    // test-mating box.
    if (!target.output() && !m_pair)
        return;
    painter.setWorldTransform(sharedZoom());
    if (!target.output()) {
        drawChart(painter);
        return;
    }
    // The output is laid out on the printer's page; the screen keeps its own.
    const QSize screenPage(m_pageWidth, m_pageHeight);
    // The page size is swapped for the target's while drawing and restored afterwards, since
    // drawChart lays out from m_pageWidth and m_pageHeight; update then repaints the screen at its
    // own size.
    m_pageWidth = target.page.width();
    m_pageHeight = target.page.height();
    drawChart(painter);
    m_pageWidth = screenPage.width();
    m_pageHeight = screenPage.height();
    update();
}

QString EBaumWidget::fitted(const QString &text, const QFont &font, int width) const
{
    return cutText(text, QFontMetrics(font), width);
}

void EBaumWidget::drawBoxText(QPainter &painter, const QRect &rect, const QString &line1, const QString &line2)
{
    painter.setPen(Qt::black);
    painter.setFont(m_boldFont);
    painter.drawText(QRect(rect.left(), rect.top() + 1, rect.width(), 14), Qt::AlignCenter,
                     fitted(line1, m_boldFont, TextWidth));
    painter.setFont(m_font);
    painter.drawText(QRect(rect.left(), rect.top() + 11, rect.width(), 14), Qt::AlignCenter,
                     fitted(line2, m_font, TextWidth));
}

void EBaumWidget::drawChart(QPainter &painter)
{
    // m_drawn is rebuilt on every paint, m_marks only when an overlay needs it, so otherwise it
    // keeps the content of the last marking paint.
    m_drawn.clear();
    const bool marking = m_graphicLinks || m_colouredLinks;
    if (marking)
        m_marks.clear();

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The white page frame comes first, so every later element lies on top of it.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(m_pageWidth - 1, m_pageHeight - 1)));

    // The test box sits at the left margin, centred vertically: a 931-high page puts its top at
    // 465 − 13 = 452.
    const QRect test(m_leftMargin, m_pageHeight / 2 - HalfHeight, BoxWidth, BoxHeight);
    painter.setPen(TestFrame);
    painter.setBrush(TestFill);
    painter.drawRect(test);
    drawBoxText(painter, test, tr("TESTVERPAARUNG"), tr("Fiktives Jungtier"));
    // Recorded with an empty id, which is how drawnBoxes tells the test box apart.
    m_drawn.append({QString(), test});

    if (m_pair)
        drawParentsOf(painter, test, QString(), 1);

    // Marks and the share table come after all boxes so they lie over them.
    if (marking)
        drawMarks(painter);
    if (m_showShares)
        drawShareTable(painter);
}

// Places the parents of the animal in the given box: the father above, then
// the mother below, each followed by its own ancestry.
void EBaumWidget::drawParentsOf(QPainter &painter, const QRect &child, const QString &id, int generation)
{
    // Generation 1 takes the pair directly, since the imagined young has no entry in m_eltern.
    AHNENBOX_ parents;
    if (generation == 1)
        parents = AHNENBOX_(m_pair->eltern.mother, m_pair->eltern.father);
    else
        parents = m_eltern.value(id);
    const int cy = child.center().y();
    // The upper pass draws the father (second), the lower pass the mother (first); sign turns
    // every offset upwards for the father.
    for (const bool upper : {true, false}) {
        const QString parent = upper ? parents.second : parents.first;
        const int sign = upper ? -1 : 1;
        const int edge = upper ? child.top() : child.bottom();
        QRect box;
        QList<QLine> lines;
        // Generations 1 to 3 place the parent straight above or below the child at a fixed rise;
        // e.g. in generation 1 the father's centre is 263 above the test box's centre, its left
        // edge 9 right of the box's, and its connecting line runs at 4 right of the box's left
        // edge.
        if (generation <= 3) {
            static const int anchorX[] = {0, 9, 89, 89};
            static const int rise[] = {0, 263, 128, 66};
            static const int forkX[] = {0, 4, 84, 84};
            box = boxAt(child.left() + anchorX[generation], cy + sign * rise[generation]);
            const int x0 = child.left() + forkX[generation];
            const int end = cy + sign * rise[generation];
            lines = {QLine(x0, edge, x0, end), QLine(x0, end, x0 + 5, end)};
        } else if (generation == 4) {
            const int x = child.right() + 5;
            const int end = cy + sign * 30;
            box = boxAt(child.right() + 10, end);
            lines = {QLine(child.right(), cy, x, cy), QLine(x, cy, x, end), QLine(x, end, x + 5, end)};
        } else {
            // Generation 5 places the boxes right beside the child, nearly touching: the upper
            // spans child.top() − 14 to child.top() + 12 and the lower begins at child.top() + 14.
            const int top = upper ? child.top() - 14 : child.bottom() - 12;
            box = QRect(child.right() + 5, top, BoxWidth, BoxHeight);
            const int qy = (box.top() + box.bottom()) / 2;
            lines = {QLine(child.right(), cy, child.right() + 2, cy), QLine(child.right() + 2, cy, child.right() + 2, qy),
                     QLine(child.right() + 2, qy, box.left(), qy)};
        }
        // An unknown parent gets neither box nor line, and its ancestry is not followed.
        if (!drawAhnenBox(painter, box, parent))
            continue;
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLines(lines);
        // Recursion stops after generation 5, which gives five ancestor generations.
        if (generation <= 4)
            drawParentsOf(painter, box, parent, generation + 1);
    }
}

bool EBaumWidget::drawAhnenBox(QPainter &painter, const QRect &rect, const QString &id)
{
    if (unknownParent(id))
        return false;
    const AHNENBOX_ data = m_boxen.value(id);
    const bool marking = m_graphicLinks || m_colouredLinks;
    if (marking) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
    } else if (data.third.startsWith(QLatin1String("w"))) {
        painter.setPen(QPen(FemaleFrame, 1));
        painter.setBrush(FemaleFill);
    } else {
        painter.setPen(QPen(MaleFrame, 1));
        painter.setBrush(MaleFill);
    }
    painter.drawRect(rect);
    drawBoxText(painter, rect, data.first, data.second);
    if (m_showShares) {
        // The share label overlaps the box's upper right corner and is 33 wide.
        const QRect label(QPoint(rect.right() - 30, rect.top() - 4), QPoint(rect.right() + 3, rect.top() + 15));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(label);
        painter.setFont(m_font);
        painter.drawText(label, Qt::AlignCenter, m_shares.value(id) + QStringLiteral(" %"));
    }
    // Every drawn occurrence is registered, so an ancestor drawn twice ends up with two rects.
    if (marking)
        m_marks.add(id, rect);
    m_drawn.append({id, rect});
    // true tells drawParentsOf to draw the connecting lines and go on to the next generation.
    return true;
}

void EBaumWidget::drawMarks(QPainter &painter)
{
    // save and restore keep the marking pens and brushes from affecting later drawing.
    painter.save();
    const QStringList &ids = m_marks.ids();
    for (qsizetype k = 0; k < ids.size(); ++k) {
        const QList<QRect> rects = m_marks.rectsOf(ids.at(k));
        // Only ancestors drawn more than once are marked; the colour still follows the id's
        // position k, so skipped ids still use up a colour.
        if (rects.size() < 2)
            continue;
        const QColor colour = inzuchtColor(int(k));
        painter.setPen(QPen(colour, 1));
        const QRect &first = rects.first();
        for (qsizetype r = 0; r < rects.size(); ++r) {
            const QRect &rect = rects.at(r);
            // The coloured mode frames each occurrence with a 2-wide border; both modes add a
            // 5-wide stripe at the box's left edge.
            if (m_colouredLinks) {
                painter.setPen(QPen(colour, 2, Qt::SolidLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect);
                painter.setPen(QPen(colour, 1));
            }
            painter.fillRect(QRect(rect.left(), rect.top(), 5, BoxHeight), colour);
            // The graphic mode links each later occurrence to the left middle of the first and
            // puts a dot on its centre.
            if (r > 0 && m_graphicLinks && !m_colouredLinks) {
                const QPoint centre = rect.center();
                painter.drawLine(QPoint(first.left(), first.center().y()), centre);
                painter.fillRect(QRect(centre.x() - 2, centre.y() - 2, 4, 4), colour);
            }
        }
    }
    painter.restore();
}

void EBaumWidget::drawShareTable(QPainter &painter)
{
    const QFontMetrics boldMetrics(m_boldFont);
    // Rows start 20 below the top and are 22 high, so the tenth row starts at 218.
    int y = 20;
    const int x = m_pageWidth + 20;
    // Drawn from the last rank back to the first, which is light yellow.
    Alternating<QColor> shades(QColor(255, 255, 198), QColor(217, 230, 221));
    shades.countBackFrom(m_rankKeys.size());
    for (qsizetype i = m_rankKeys.size() - 1; i >= 0; --i) {
        const QString id = m_rankIds.value(m_rankKeys.at(i));
        painter.fillRect(QRect(x, y, 180, ShareRowHeight), shades.next());
        QString name = m_boxen.value(id).first;
        // Names wider than 134 lose characters from the end until the name plus "..." fits,
        // leaving room in the 140-wide column for the leading space.
        if (boldMetrics.horizontalAdvance(name) > 134) {
            while (!name.isEmpty() && boldMetrics.horizontalAdvance(name + QStringLiteral("...")) > 134)
                name.chop(1);
            name += QStringLiteral("...");
        }
        painter.setPen(Qt::black);
        painter.setFont(m_boldFont);
        painter.drawText(QRect(x, y, 140, ShareRowHeight), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" ") + name);
        painter.setFont(m_font);
        painter.drawText(QRect(x + 140, y, 30, ShareRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         m_shares.value(id) + QStringLiteral(" %"));
        y += ShareRowHeight;
    }
}

bool EBaumWidget::printChart()
{
    return printWithDialog();
}

#include "moc_EBaumWidget.cpp"
