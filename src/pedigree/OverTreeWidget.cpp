/*
 * Draws a pedigree as boxes and links under a zoom transform shared by every instance, and keeps a
 * history for walking through it. rebuild asks a layout chosen by the view mode for box
 * rectangles, ids, paths and link ends, copies them, reads names and sexes once, then places
 * markers: a branch triangle for each last-generation animal with parents in the store, two add
 * fields for one without, and a back marker beside the root when the history holds more than one
 * id. buildTree starts a new history, followBranch pushes onto it and goBack pops it, the latter
 * two emitting pleaseCenter with the zoomed root rectangle. paintEvent only draws what rebuild
 * stored.
 */
#include "OverTreeWidget.h"

#include "AnimalKey.h"
#include "FREMDTIER_.h"
#include "ObjectDataStore.h"
#include "OvtLayoutHorizontal.h"
#include "OvtLayoutVertical.h"
#include "OvtLayoutVerticalReversed.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SexWords.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "ToolTip.h"
#include "WaitCursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {
// A function-local static: one transform, created on first use, is shared by all instances; zoom
// and resetZoom change it for every widget.
QTransform &overZoom()
{
    static QTransform matrix;
    return matrix;
}

const QColor RootFill(255, 198, 140);
const QColor ForeignFill(215, 215, 255);
const QColor StockFill(215, 255, 215);

// Integer middle of the inclusive edges, e.g. left 10 and right 29 give 19.
int midX(const QRect &r) { return (r.left() + r.right()) / 2; }
int midY(const QRect &r) { return (r.top() + r.bottom()) / 2; }
// Both corners are inclusive, so corners(0, 0, 17, 17) is 18 by 18 pixels.
QRect corners(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }
// Outline inside the rectangle's pixels.
QRect outline(const QRect &r) { return r.adjusted(0, 0, -1, -1); }
} // namespace

OverTreeWidget::OverTreeWidget(QWidget *parent) : QWidget(parent)
{
    const ProgramSettings &settings = ProgramSettings::instance();
    // The legend is on when the StCheck setting is nonzero.
    m_view = settings.readInt(SettingId::Fullmodus);
    m_legend = settings.readInt(SettingId::StCheck) != 0;
    // Mouse-move events then arrive without a pressed button.
    setMouseTracking(true);
    createActions();
}

OverTreeWidget::~OverTreeWidget() = default;

const QTransform &OverTreeWidget::zoomMatrix() { return overZoom(); }

QColor OverTreeWidget::bandColor(int generation)
{
    // Generation 1 is 110 percent as light as the grey and each further generation adds 10, so
    // generation 3 uses lighter(130).
    return QColor(150, 150, 150).lighter(110 + 10 * (generation - 1));
}

// The path is a string of 'v' and 'm' steps; only a final 'm' gives the female word, any other
// ending the male one. For "vvm" (length 3) the prefix is prepended once, giving "gr.großmutter",
// then the first letter becomes 'G'; an empty path yields "Vater".
QString OverTreeWidget::relationLabel(const QString &path)
{
    const qsizetype n = path.size();
    const bool mother = path.endsWith(QLatin1Char('m'));
    if (n <= 1)
        return mother ? tr("Mutter") : tr("Vater");
    if (n == 2)
        return mother ? tr("Großmutter") : tr("Großvater");
    QString word = mother ? tr("großmutter") : tr("großvater");
    const QString prefix = mother ? QStringLiteral("gr.") : QStringLiteral("great");
    for (qsizetype i = 2; i < n; ++i)
        word.prepend(prefix);
    word[0] = QLatin1Char('G');
    return word;
}

QString OverTreeWidget::currentAnimal()
{
    return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed();
}

void OverTreeWidget::buildTree(const QString &id)
{
    // The history restarts with this id alone, so goBack has nothing to return to.
    m_history = {id};
    rebuild(id);
}

void OverTreeWidget::followBranch(const QString &id)
{
    m_history.append(id);
    rebuild(id);
    // The root rectangle is mapped through the zoom, giving widget coordinates for centring.
    emit pleaseCenter(zoomMatrix().mapRect(rootRect()));
}

void OverTreeWidget::goBack()
{
    // The first entry is never removed; with a single entry nothing happens.
    if (m_history.size() < 2)
        return;
    m_history.removeLast();
    rebuild(m_history.last());
    emit pleaseCenter(zoomMatrix().mapRect(rootRect()));
}

// The view is saved to the settings, and the tree is rebuilt from the current stock animal, which
// also resets the history; the result is always true.
bool OverTreeWidget::setFullMode(int view)
{
    m_view = view;
    ProgramSettings::instance().writeInt(SettingId::Fullmodus, view);
    const QString id = currentAnimal();
    if (!id.isEmpty())
        buildTree(id);
    return true;
}

std::unique_ptr<OvtLayout> OverTreeWidget::makeLayout() const
{
    // Any view value other than the two named ones gives the vertical layout.
    switch (m_view) {
    case Horizontal:
        return std::make_unique<OvtLayoutHorizontal>();
    case VerticalReversed:
        return std::make_unique<OvtLayoutVerticalReversed>();
    default:
        return std::make_unique<OvtLayoutVertical>();
    }
}

void OverTreeWidget::clearTree()
{
    m_boxes.clear();
    m_ids.clear();
    m_paths.clear();
    m_childEnds.clear();
    m_parentEnds.clear();
    m_offsets.clear();
    m_lastRects.clear();
    m_lastIds.clear();
    m_lastPaths.clear();
    m_looks.clear();
    m_addRects.clear();
    m_addPaths.clear();
    m_addOwners.clear();
    m_branchRects.clear();
    m_branchIds.clear();
    m_tipRects.clear();
    m_tipTexts.clear();
    // The size falls back to 1000 by 1000; m_backRect is reset in rebuild instead.
    m_treeSize = QSize(1000, 1000);
    m_childId.clear();
}

void OverTreeWidget::rebuild(const QString &id)
{
    clearTree();
    // placeMarkers sets the back marker only when there is history to return to, so an old one
    // must not survive.
    m_backRect = QRect();
    {
        // The wait cursor lasts through the layout and the store reads, and ends before resizing
        // and painting.
        WaitCursor wait;
        std::unique_ptr<OvtLayout> layout = makeLayout();
        QSize picture = layout->layout(id);
        // In the horizontal view the last generation's markers lie to the right of its boxes, and
        // the picture gets 100 extra pixels of width.
        if (m_view == Horizontal)
            picture.rwidth() += 100;
        m_treeSize = picture;
        m_boxes = layout->boxes;
        m_ids = layout->ids;
        m_paths = layout->paths;
        m_childEnds = layout->childEnds;
        m_parentEnds = layout->parentEnds;
        m_offsets = layout->generationOffsets;
        // These three lists are index-aligned: rect, id and path of the same last-generation box
        // share one index.
        m_lastRects = layout->lastGenerationRects();
        m_lastIds = layout->lastGenerationIds();
        m_lastPaths = layout->lastGenerationPaths();
        // The looks need m_ids, and the markers need the last-generation lists and m_history, so
        // both follow the copies.
        readBoxLooks();
        placeMarkers();
    }
    fitToZoom();
    buildTips();
    update();
}

// Names and sexes are read once per rebuild, not on every paint.
void OverTreeWidget::readBoxLooks()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    m_looks.clear();
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        const QString &id = m_ids[i];
        BoxLook look;
        // The root box takes only its name from the animal store, so its sex flag keeps the
        // default; every name is cut to three characters, and empty, "n" and "no" ids keep a
        // default look.
        if (i == 0) {
            look.name = store.animals().getTierName(id).left(3);
        } else if (AnimalKey::isForeign(id)) {
            const FREMDTIER_ animal = store.foreign().getFremdtier(id);
            look.name = animal.name.left(3);
            look.female = SexWords::isFemale(animal.sex);
        } else if (!id.isEmpty() && id != QLatin1String("n") && id != QLatin1String("no")) {
            const STAMMTIER_ animal = store.stock().getStammtier(id);
            look.name = animal.name.left(3);
            look.female = SexWords::isFemale(animal.sex);
        }
        m_looks.append(look);
    }
}

// The branch triangles, add fields and the back marker of the current picture.
void OverTreeWidget::placeMarkers()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    for (qsizetype i = 0; i < m_lastRects.size(); ++i) {
        const QRect &r = m_lastRects[i];
        const QString &id = m_lastIds[i];
        const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
        // An animal with parents in the store gets a branch triangle one box length beyond it;
        // otherwise a real id gets two add fields.
        if (store.animals().countTierEltern(id)) {
            QRect t;
            if (m_view == Horizontal)
                t = corners(x2 + 10, y1, 2 * x2 - x1 + 9, y2);
            else if (m_view == VerticalReversed)
                t = corners(x1, y2 + 10, x2 - 1, 2 * y2 - y1 + 10);
            else
                t = corners(x1, y1 - 28, x2 - 1, y2 - 28);
            m_branchRects.append(t);
            m_branchIds.append(id);
        } else if (!id.isEmpty() && id != QLatin1String("n") && id != QLatin1String("no")) {
            QRect father, mother;
            if (m_view == Horizontal) {
                // Each add field is 18 by 18 pixels, centred on the box's near corners, e.g. y1-9
                // to y1+8 in the horizontal view.
                father = corners(x2 + 10, y1 - 9, x2 + 27, y1 + 8);
                mother = corners(x2 + 10, y2 - 9, x2 + 27, y2 + 8);
            } else if (m_view == VerticalReversed) {
                father = corners(x1, y2 + 10, x1 + 17, y2 + 27);
                mother = corners(x2 - 18, y2 + 10, x2 - 1, y2 + 27);
            } else {
                father = corners(x1, y1 - 28, x1 + 17, y1 - 11);
                mother = corners(x2 - 18, y1 - 28, x2 - 1, y1 - 11);
            }
            // Fields go in father-then-mother pairs, with paths ending in 'v' and 'm' and both
            // owners set to the box index; drawMarkers reads them two at a time.
            m_addRects << father << mother;
            m_addPaths << m_lastPaths[i] + QLatin1Char('v') << m_lastPaths[i] + QLatin1Char('m');
            m_addOwners << int(i) << int(i);
        }
    }
    // The back marker sits on the root's far side from the ancestors; horizontally, a root from x
    // 100 to 159 gives a marker from 30 to 88.
    if (m_history.size() > 1 && !m_boxes.isEmpty()) {
        const QRect &r = m_boxes.first();
        const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
        if (m_view == Horizontal)
            m_backRect = corners(2 * x1 - x2 - 11, y1, x1 - 12, y2);
        else if (m_view == VerticalReversed)
            m_backRect = corners(x1, 2 * y1 - y2 - 11, x2 - 1, y1 - 11);
        else
            m_backRect = corners(x1, y2 + 10, x2 - 1, 2 * y2 - y1 + 10);
    }
}

// The widget takes the zoomed picture's size, so that a scroll area reaches
// every part of it.
void OverTreeWidget::fitToZoom()
{
    // With a negative stored width the widget keeps its size.
    if (m_treeSize.width() < 0)
        return;
    // The picture rectangle goes through the zoom, so at factor 2 a 1000 by 1000 tree makes the
    // widget 2000 by 2000.
    const QRect zoomed = zoomMatrix().mapRect(QRect(QPoint(0, 0), m_treeSize));
    resize(zoomed.size());
}

void OverTreeWidget::zoom(double factor)
{
    // Factors multiply onto the shared transform, so two calls with 2 give four times the size.
    overZoom().scale(factor, factor);
    fitToZoom();
    update();
}

void OverTreeWidget::resetZoom()
{
    overZoom().reset();
    fitToZoom();
    update();
}

void OverTreeWidget::setLegendShown(bool shown)
{
    m_legend = shown;
    update();
}

void OverTreeWidget::paintEvent(QPaintEvent *)
{
    // Nothing is painted until rebuild has placed a box.
    if (m_boxes.isEmpty())
        return;
    QPainter painter(this);
    // All drawing below is in tree coordinates; the transform maps it onto the widget.
    painter.setWorldTransform(zoomMatrix());
    // Bands and legend need more than one generation offset.
    if (m_legend && m_offsets.size() > 1) {
        paintBands(painter);
        paintLegend(painter);
    }
    const QRect root = rootRect();
    painter.fillRect(root, RootFill);
    painter.setPen(Qt::black);
    // value(0) yields an empty name if no looks were read.
    painter.drawText(root, Qt::AlignCenter, m_looks.value(0).name);
    if (m_backRect.isValid()) {
        QPolygon back;
        const QRect &t = m_backRect;
        // The triangle's base lies on the side facing the root, and its tip at the rectangle's
        // centre horizontally or at its far edge vertically.
        if (m_view == Horizontal)
            back << QPoint(t.right(), t.bottom()) << QPoint(t.right(), t.top()) << QPoint(midX(t), midY(t));
        else if (m_view == VerticalReversed)
            back << QPoint(t.left(), t.bottom()) << QPoint(t.right(), t.bottom()) << QPoint(midX(t), t.top());
        else
            back << QPoint(t.left(), t.top()) << QPoint(t.right(), t.top()) << QPoint(midX(t), t.bottom());
        // The rectangle fill is clipped to the triangle; restore removes the clip before the
        // outline is drawn.
        painter.save();
        QPainterPath clip;
        clip.addPolygon(back);
        painter.setClipPath(clip);
        painter.fillRect(back.boundingRect(), Qt::red);
        painter.restore();
        painter.setPen(Qt::black);
        painter.drawPolygon(back);
    }
    painter.setPen(Qt::darkBlue);
    painter.drawRect(outline(root));
    // Index 0 is the root, already drawn above.
    for (int i = 1; i < boxCount(); ++i)
        drawAhnenBox(painter, i);
    // Links come before the markers, so the markers are drawn over them.
    drawLinks(painter);
    drawMarkers(painter);
}

void OverTreeWidget::paintBands(QPainter &painter)
{
    const QRect root = rootRect();
    const int width = std::max(m_treeSize.width(), 0);
    const int height = std::max(m_treeSize.height(), 0);
    painter.setPen(Qt::black);
    // Each generation j from 1 gets a band at its offset: a 40-wide full-height strip
    // horizontally, otherwise a 20-high full-width strip, with its number in a root-sized
    // rectangle at the root's position across the band.
    for (int j = 1; j < m_offsets.size(); ++j) {
        const int offset = m_offsets[j];
        QRect band, number;
        if (m_view == Horizontal) {
            band = QRect(offset, 0, 40, height);
            number = corners(offset, root.top(), offset + root.width() - 1, root.bottom());
        } else {
            band = QRect(0, offset, width, 20);
            number = corners(root.left(), offset, root.right(), offset + root.height() - 1);
        }
        painter.fillRect(band, bandColor(j));
        painter.drawText(number, Qt::AlignCenter, QString::number(j));
    }
}

void OverTreeWidget::paintLegend(QPainter &painter)
{
    struct Offsets
    {
        QPoint first, foreign, stock, female, male;
    };
    // Rows hold offsets from the root box: row 0 for the vertical view and any unnamed one, row 1
    // horizontal, row 2 vertically reversed.
    static const Offsets table[3] = {
        {{-100, 50}, {0, 30}, {0, 60}, {160, 30}, {160, 60}},
        {{-180, 50}, {0, 30}, {0, 60}, {0, 90}, {0, 120}},
        {{-160, -90}, {100, 0}, {100, 30}, {260, 0}, {260, 30}},
    };
    const Offsets &o = table[m_view == Horizontal ? 1 : m_view == VerticalReversed ? 2 : 0];
    const QRect first = rootRect().translated(o.first);
    // Legend text starts 60 pixels into the sample box and reaches 120 beyond its right edge.
    const auto textRect = [](const QRect &l) { return corners(l.left() + 60, l.top(), l.right() + 120, l.bottom()); };
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(corners(first.left(), first.top(), first.right() + 60, first.bottom()),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Legende:"));
    painter.setFont(font());
    // An invalid fill leaves the sample unfilled; a non-black frame adds the same 5 by 5 corner
    // patch that marks sex on the boxes.
    const auto entry = [&](const QPoint &at, const QString &text, const QColor &fill, const QColor &frame) {
        const QRect l = first.translated(at);
        if (fill.isValid())
            painter.fillRect(l, fill);
        painter.setPen(frame);
        painter.drawRect(outline(l));
        if (frame != Qt::black)
            painter.fillRect(corners(l.right() - 5, l.top(), l.right() - 1, l.top() + 4), frame);
        painter.setPen(Qt::black);
        painter.drawText(textRect(l), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    entry(o.foreign, tr("...Fremdzuchttier"), ForeignFill, Qt::black);
    entry(o.stock, tr("...Stammtier"), StockFill, Qt::black);
    entry(o.female, tr("...weiblich"), QColor(), Qt::red);
    entry(o.male, tr("...männlich"), QColor(), Qt::blue);
}

void OverTreeWidget::drawAhnenBox(QPainter &painter, int i)
{
    const QRect &r = m_boxes[i];
    const QString &id = m_ids[i];
    // "no" boxes are drawn as a crossed grey frame only when Checkgen is 0, and are blank
    // otherwise; the setting is read on each paint.
    if (id == QLatin1String("no")) {
        if (ProgramSettings::instance().readInt(SettingId::Checkgen) == 0) {
            painter.setPen(Qt::gray);
            painter.drawLine(r.topLeft(), r.bottomRight());
            painter.drawRect(outline(r));
        }
        return;
    }
    // Empty and "n" ids are drawn as unknown boxes.
    if (id.isEmpty() || id == QLatin1String("n")) {
        painter.fillRect(r, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        painter.drawRect(outline(r));
        return;
    }
    painter.fillRect(r, AnimalKey::isForeign(id) ? ForeignFill : StockFill);
    painter.setPen(Qt::black);
    const BoxLook look = m_looks.value(i);
    painter.drawText(r, Qt::AlignCenter, look.name);
    // Without the legend the frame is black; with it the frame and corner patch are red for
    // females and blue for all others.
    if (!m_legend) {
        painter.drawRect(outline(r));
        return;
    }
    const QColor sex = look.female ? QColor(Qt::red) : QColor(Qt::blue);
    painter.setPen(sex);
    painter.drawRect(outline(r));
    painter.fillRect(corners(r.right() - 5, r.top(), r.right() - 1, r.top() + 4), sex);
}

void OverTreeWidget::drawLinks(QPainter &painter)
{
    painter.setPen(Qt::black);
    // Child and parent ends are paired by index, up to the shorter list; each link is a short stub
    // out of each end and a straight line between the stubs.
    for (qsizetype i = 0; i < m_childEnds.size() && i < m_parentEnds.size(); ++i) {
        const QPoint c = m_childEnds[i];
        const QPoint p = m_parentEnds[i];
        QPoint cOut, pOut;
        if (m_view == Horizontal) {
            cOut = c + QPoint(6, 0);
            pOut = p - QPoint(5, 0);
        } else if (m_view == VerticalReversed) {
            cOut = c + QPoint(0, 6);
            pOut = p - QPoint(0, 5);
        } else {
            cOut = c - QPoint(0, 7);
            pOut = p + QPoint(0, 5);
        }
        painter.drawLine(cOut, c);
        painter.drawLine(pOut, p);
        painter.drawLine(cOut, pOut);
    }
}

void OverTreeWidget::drawTriangle(QPainter &painter, const QRect &t, const QColor &fill)
{
    QPolygon triangle;
    // The tip points away from the box: horizontally the base is on the left and the tip at the
    // centre, reversed the tip is at the bottom, vertically at the top.
    if (m_view == Horizontal)
        triangle << QPoint(t.left(), t.bottom()) << QPoint(t.left(), t.top()) << QPoint(midX(t), midY(t));
    else if (m_view == VerticalReversed)
        triangle << QPoint(t.left(), t.top()) << QPoint(t.right(), t.top()) << QPoint(midX(t), t.bottom());
    else
        triangle << QPoint(t.left(), t.bottom()) << QPoint(t.right(), t.bottom()) << QPoint(midX(t), t.top());
    painter.save();
    QPainterPath clip;
    clip.addPolygon(triangle);
    // IntersectClip keeps any clip already set while limiting the fill to the triangle.
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.fillRect(triangle.boundingRect(), fill);
    painter.restore();
    painter.setPen(Qt::black);
    painter.drawPolygon(triangle);
}

void OverTreeWidget::drawMarkers(QPainter &painter)
{
    for (const QRect &t : std::as_const(m_branchRects))
        drawTriangle(painter, t, Qt::blue);
    // Fields are read in pairs; the j + 1 test stops at an odd count, and the owner of the father
    // field picks the last-generation box to join.
    for (qsizetype j = 0; j + 1 < m_addRects.size(); j += 2) {
        drawUnknownField(painter, m_addRects[j]);
        drawUnknownField(painter, m_addRects[j + 1]);
        drawForkLines(painter, m_lastRects[m_addOwners[j]], m_addRects[j], m_addRects[j + 1]);
    }
}

void OverTreeWidget::drawUnknownField(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("?"));
    painter.drawRect(outline(rect));
}

void OverTreeWidget::drawForkLines(QPainter &painter, const QRect &r, const QRect &father, const QRect &mother)
{
    // A stub leaves the box, a bar joins the stubs in front of both fields, and a stub enters each
    // field, with the stub direction following the view.
    QPoint b, f, m, bOut, fOut, mOut;
    if (m_view == Horizontal) {
        b = {r.right(), midY(r)};
        f = {father.left(), midY(father)};
        m = {mother.left(), midY(mother)};
        bOut = b + QPoint(6, 0);
        fOut = f - QPoint(5, 0);
        mOut = m - QPoint(5, 0);
    } else if (m_view == VerticalReversed) {
        b = {midX(r), r.bottom()};
        f = {midX(father), father.top()};
        m = {midX(mother), mother.top()};
        bOut = b + QPoint(0, 5);
        fOut = f - QPoint(0, 5);
        mOut = m - QPoint(0, 5);
    } else {
        b = {midX(r), r.top()};
        f = {midX(father), father.bottom()};
        m = {midX(mother), mother.bottom()};
        bOut = b - QPoint(0, 6);
        fOut = f + QPoint(0, 5);
        mOut = m + QPoint(0, 5);
    }
    painter.setPen(Qt::black);
    painter.drawLine(bOut, b);
    painter.drawLine(fOut, mOut);
    painter.drawLine(fOut, f);
    painter.drawLine(mOut, m);
}

#include "moc_OverTreeWidget.cpp"
