/*
 * Paints one animal's pedigree sheet: a heading, an optional breeder block and signature line, the
 * animal's own box and up to four generations of ancestors joined by branch lines. reloadDesign
 * copies the design store into member fields. setAnimal loads the animal's box text and parents
 * and counts the generations. drawSheet paints from that cached state, so both must run before a
 * paint shows current data. placeAncestor recurses through buildFork to lay out the tree, and each
 * box drawn is recorded in m_drawn.
 */
#include "BaumWidget.h"

#include "AnimalKey.h"
#include "AppFonts.h"
#include "BaumDesign.h"
#include "CutText.h"
#include "PageBox.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DatePicture.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "TemplateText.h"
#include "TitleDesign.h"
#include "WURF_.h"
#include "WriteCheck.h"

#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Empty ids and "n" both mean an unknown parent; setAnimal stores "n" for either.
bool unknown(const QString &id) { return id.isEmpty() || id == QLatin1String("n"); }

} // namespace

BaumWidget::BaumWidget(QWidget *parent)
    : PaintedSheet(QPageLayout::Portrait, tr("Der Stammbaum konnte nicht ausgegeben werden auf:\n%1"), parent)
{
    setMouseTracking(true);
    setFont(QFont(QStringLiteral("Ms Sans Serif"), 8));
    reloadDesign();
    const QSize page = pageSize();
    m_pageWidth = page.width();
    m_pageHeight = page.height();
    // A page narrower than 500 pixels falls back to a fixed 762 × 1091 sheet, and the widget is
    // fixed at whichever size results.
    if (m_pageWidth < 500) {
        m_pageWidth = 762;
        m_pageHeight = 1091;
    }
    setFixedSize(m_pageWidth, m_pageHeight);
}

BaumWidget::~BaumWidget() = default;

// The shift pulls the ancestor column and each fork further left as the ancestor box widens. For
// width 250 it gives 62, so the first fork sits at margin + 100 + shift − 62. Any width other than
// the four listed gives 10.
int BaumWidget::sizeOffset(int width)
{
    switch (width) {
    case 200:
        return 12;
    case 225:
        return 38;
    case 250:
        return 62;
    case 275:
        return 87;
    default:
        return 10;
    }
}

QString BaumWidget::pedigreeDate(const QDate &date)
{
    // The stored picture format is converted to a Qt format, and month and day names always come
    // out in German, whatever the system locale.
    const QString format = DatePicture::qtFormat(BaumDesign::instance().stringValue(BaumDesign::DateFormatKey));
    return QLocale(QLocale::German, QLocale::Germany).toString(date, format);
}

void BaumWidget::reloadDesign()
{
    BaumDesign &design = BaumDesign::instance();
    // A nonzero value hides unknown-ancestor boxes and, for unknown ancestors, their branch arms
    // too.
    m_unknownHidden = design.intValue(57);
    m_baseWidth = design.intValue(49);
    m_ancestorWidth = design.intValue(51);
    m_unknownWidth = design.intValue(52);
    m_ancestorShift = sizeOffset(m_ancestorWidth);
    // Style blocks sit 12 keys apart at offsets 0, 12, 24 and 36, the same offsets
    // BaumConfDialog's pages edit.
    m_styleB = BoxStyle::read(BaumDesign::instance(), 0);
    m_styleC = BoxStyle::read(BaumDesign::instance(), 12);
    m_styleM = BoxStyle::read(BaumDesign::instance(), 24);
    m_styleU = BoxStyle::read(BaumDesign::instance(), 36);
    m_unknownText = design.stringValue(48);
    branchColour = design.color(53);
    backgroundColour = design.color(54);
    const TitleDesign &title = TitleDesign::baumTitle();
    m_titleStyle = BoxStyle::read(title, 0);
    m_titleAlignment = title.intValue(12);
    m_titleText = title.stringValue(20);
    m_noTitle = title.intValue(17) != 0;
    m_framedTitle = title.intValue(18) != 0;
    // The base and ancestor box styles are not read from the store again while painting, so a
    // design change shows only after this runs.
    update();
}

void BaumWidget::setBackgroundColor(const QColor &colour)
{
    backgroundColour = colour;
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, colour);
    setPalette(palette);
    update();
}

QStringList BaumWidget::boxLines(const QString &name, const HERKUNFT_ &origin, const QDate &birth, const QString &code,
                                 const QString &colourNames) const
{
    // Produces four lines in a fixed order: name with clan, birth line, colour names, and origin
    // with place. Without a valid birth date the birth line is "- - -" and the code is left out.
    QString first = name;
    if (!origin.clan.isEmpty())
        first += QStringLiteral(", ") + origin.clan;
    QString born = QStringLiteral("- - -");
    if (birth.isValid()) {
        born = fillTemplate(tr("%1 %2"), {BaumDesign::instance().stringValue(BaumDesign::BirthPrefixKey), pedigreeDate(birth)});
        if (!code.isEmpty())
            born += QStringLiteral(",    ") + code;
    }
    QString from = origin.displayName;
    if (!origin.ort.isEmpty())
        from += QStringLiteral(", ") + origin.ort;
    return {first, born, colourNames, from};
}

void BaumWidget::setAnimal(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    m_baseLines.clear();
    // For a young animal the parents come from its litter record, not from the pedigree table.
    if (AnimalKey::isYoung(id)) {
        m_isYoung = true;
        m_animalId.clear();
        m_youngId = id;
        m_litterId = AnimalKey::litterOf(id);
        const WURF_ litter = store.litters().getWurf(m_litterId);
        const JUNGTIER_ young = store.litters().getJungtier(id);
        const COLORDATA_ colour = store.litters().getJungtierColor(id);
        m_litterMother = litter.mother;
        m_litterFather = litter.father;
        const QString mother = unknown(litter.mother) ? QStringLiteral("n") : litter.mother;
        const QString father = unknown(litter.father) ? QStringLiteral("n") : litter.father;
        // The young's parents row follows its litter; it is written only when
        // it is missing or names other parents.
        const ELTERN_ stored = store.pedigree().getEltern(id);
        // A null stored mother counts as a missing row. A row naming other parents than the litter
        // is also rewritten, so the table follows the litter.
        const bool current = !stored.mother.isNull() && stored.mother == mother && stored.father == father;
        if (!current) {
            const WriteCheck written(store); // a failure is the store's to tell; the sheet shows the litter's parents
            store.pedigree().modEltern(parentsRow(id, mother, father));
        }
        // The young's record is rebuilt from the litter's parents each time, then tagged with the
        // young's own id.
        m_parents = std::make_unique<ParentsRecord>(store, mother, father);
        m_parents->animalId = id;
        m_baseLines = boxLines(young.name, store.addresses().getHerkunftByName(MyBreeding), young.birth, young.colorAdd,
                               colour.namesText);
    } else {
        m_isYoung = false;
        m_youngId.clear();
        m_litterId.clear();
        m_animalId = id;
        // For stock and foreign animals an existing record is reloaded in place rather than
        // rebuilt.
        if (!m_parents)
            m_parents = std::make_unique<ParentsRecord>(store, id);
        else
            m_parents->reload(id);
        if (AnimalKey::isForeign(id)) {
            const FREMDTIER_ animal = store.foreign().getFremdtier(id);
            m_baseLines = boxLines(animal.name, store.addresses().getHerkunft(animal.clan), animal.birth, animal.color,
                                   store.foreign().getFremdtierColor(id).namesText);
        } else {
            const STAMMTIER_ animal = store.stock().getStammtier(id);
            m_baseLines = boxLines(animal.name, store.addresses().getHerkunft(animal.herkunft), animal.birth, animal.code,
                                   store.stock().getStammColor(id, false).namesText);
        }
    }
    // countGenerations reads m_isYoung, m_animalId and the litter parents set above, so it must
    // run after both branches.
    m_depth = countGenerations();
    update();
}

QStringList BaumWidget::nextGeneration(const QStringList &ids) const
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QStringList next;
    for (const QString &id : ids)
        if (store.animals().isValidTierId(id))
            next += store.animals().getTierElternText(id).split(QStringLiteral("§§"), Qt::SkipEmptyParts);
    return next;
}

int BaumWidget::countGenerations() const
{
    int depth = 1;
    QStringList list = m_isYoung ? QStringList{m_litterMother, m_litterFather}
                                 : ObjectDataStore::instance().animals().getTierElternText(m_animalId).split(QStringLiteral("§§"),
                                                                                                  Qt::SkipEmptyParts);
    // Depth starts at 1 and rises once for each further generation that yields any parent ids,
    // capped at 6. Take an animal whose parents have parents but whose grandparents have none. The
    // parents yield the grandparents, so depth becomes 2. The grandparents yield nothing, so the
    // loop stops at 2.
    while (!list.isEmpty() && depth < 6) {
        const QStringList next = nextGeneration(list);
        if (!next.isEmpty())
            ++depth;
        list = next;
    }
    return depth;
}

void BaumWidget::paintSheet(QPainter &painter, const Target &target)
{
    if (!target.output() && !m_parents)
        return;
    // A PDF has no printer margin of its own, so the sheet keeps a little more.
    const int extra = target.kind == Target::Pdf ? 4 : 0;
    // The PDF margin is added only for this drawing and taken back afterwards, so m_margin is
    // unchanged between paints.
    m_margin += extra;
    drawSheet(painter);
    m_margin -= extra;
}

void BaumWidget::mousePressEvent(QMouseEvent *event)
{
    // A right click emits popMe at the global position; the event still goes on to QWidget.
    if (event->button() == Qt::RightButton)
        emit popMe(mapToGlobal(event->position().toPoint()));
    QWidget::mousePressEvent(event);
}

QRect BaumWidget::boxRectAt(const QPoint &anchor) const
{
    return QRect(anchor.x(), anchor.y() - 23, m_ancestorWidth, m_boxHeight);
}

void BaumWidget::drawSheet(QPainter &painter)
{
    m_drawn.clear();
    const int m = m_margin;
    painter.fillRect(QRect(QPoint(0, 0), QPoint(m_pageWidth - 1, m_pageHeight - 1)), backgroundColour);
    drawTitle(painter);
    drawBreederBlock(painter);
    drawSignature(painter);

    // Fewer generations move the own box right. With baseWidth 200 the shift is 0 for depth 3 or
    // more, 100 for depth 2 and 150 for depth 1.
    const int shift = m_depth >= 3 ? 0 : m_depth == 2 ? m_baseWidth / 2 : int((m_baseWidth / 2) * 1.5);
    // On the 1091-pixel fallback page, y0 is 545 − 23 + 10 = 532 with a title and 512 without. yc
    // = y0 + 23 is then the middle of the 47-pixel box.
    const int y0 = m_pageHeight / 2 - 23 + (m_noTitle ? -10 : 10);
    const QRect own(m + shift, y0, m_baseWidth, m_boxHeight);
    drawBaseBox(painter, own);
    m_drawn.append(own);

    const int yc = y0 + 23;
    const int xf = m + 100 + shift - m_ancestorShift;
    // The parents' anchors sit 243 pixels above and below the box middle. Each arm runs vertically
    // from the box edge and ends in a 5-pixel stub at its anchor.
    const QPoint upper(xf + 5, yc - 243);
    const QPoint lower(xf + 5, yc + 243);
    const QList<QLine> upperArm{QLine(xf, yc - 23, xf, yc - 243), QLine(xf, yc - 243, xf + 5, yc - 243)};
    const QList<QLine> lowerArm{QLine(xf, yc + 23, xf, yc + 243), QLine(xf, yc + 243, xf + 5, yc + 243)};
    // Title, breeder block, signature and own box are drawn even without a parents record; only
    // the tree needs it.
    if (!m_parents)
        return;
    // The father takes the upper branch and the mother the lower.
    placeAncestor(painter, 1, upper, m_parents->eltern.father, upperArm);
    placeAncestor(painter, 1, lower, m_parents->eltern.mother, lowerArm);
}

BaumWidget::Fork BaumWidget::buildFork(int generation, const QPoint &from) const
{
    const int rx = from.x();
    const int ry = from.y();
    Fork fork;
    // Generation 4 boxes hang off the right edge of their child: a 5-pixel stub, then 30 pixels up
    // or down, then a 5-pixel stub to anchors at rx + 10, ry ∓ 30.
    if (generation == 4) {
        const QLine stub(rx, ry, rx + 5, ry);
        fork.upper = {stub, QLine(rx + 5, ry, rx + 5, ry - 30), QLine(rx + 5, ry - 30, rx + 10, ry - 30)};
        fork.lower = {stub, QLine(rx + 5, ry, rx + 5, ry + 30), QLine(rx + 5, ry + 30, rx + 10, ry + 30)};
        fork.upperAnchor = QPoint(rx + 10, ry - 30);
        fork.lowerAnchor = QPoint(rx + 10, ry + 30);
        return fork;
    }
    // For generations 2 and 3 the fork rises from inside the child box's top or bottom edge. With
    // anchor x a, width 200 and shift 12, rx is a + 199, so xf = a + 199 − 100 − 12 = a + 87. The
    // vertical then runs 95 pixels past the edge for generation 2 and 36 for generation 3.
    const int xf = rx - m_ancestorWidth / 2 - m_ancestorShift;
    const int h = generation == 2 ? 95 : 36;
    fork.upper = {QLine(xf, ry - 23, xf, ry - 23 - h), QLine(xf, ry - 23 - h, xf + 5, ry - 23 - h)};
    fork.lower = {QLine(xf, ry + 23, xf, ry + 23 + h), QLine(xf, ry + 23 + h, xf + 5, ry + 23 + h)};
    fork.upperAnchor = QPoint(xf + 5, ry - 23 - h);
    fork.lowerAnchor = QPoint(xf + 5, ry + 23 + h);
    return fork;
}

void BaumWidget::placeAncestor(QPainter &painter, int generation, const QPoint &anchor, const QString &id,
                               const QList<QLine> &arm)
{
    // boxRectAt puts the anchor 23 pixels below the box top, so an anchor marks the vertical
    // middle of a 47-pixel box.
    const QRect rect = boxRectAt(anchor);
    const bool known = drawAhnenBox(painter, rect, id);
    // The arm is drawn for a known ancestor, and also for an unknown one while unknown boxes are
    // shown.
    if (known || m_unknownHidden == 0) {
        painter.setPen(branchColour);
        painter.drawLines(arm);
    }
    // Recursion stops at unknown ancestors and after generation 3, so at most 2 + 4 + 8 + 16 = 30
    // ancestor boxes are drawn.
    if (!known || generation > 3)
        return;
    QString mother, father;
    ObjectDataStore &store = ObjectDataStore::instance();
    // Foreign animals carry their own parents; all other ids are looked up in the pedigree table.
    if (AnimalKey::isForeign(id)) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(id);
        mother = animal.mother;
        father = animal.father;
    } else {
        const ELTERN_ parents = store.pedigree().getEltern(id);
        mother = parents.mother;
        father = parents.father;
    }
    const Fork fork = buildFork(generation + 1, QPoint(rect.right(), rect.top() + 23));
    // Below the first generation the mother's branch is drawn first, so in m_drawn each such pair
    // appears mother first.
    placeAncestor(painter, generation + 1, fork.lowerAnchor, mother, fork.lower);
    placeAncestor(painter, generation + 1, fork.upperAnchor, father, fork.upper);
}

bool BaumWidget::drawAhnenBox(QPainter &painter, const QRect &rect, const QString &id)
{
    // An unknown id returns false whether or not its box is drawn, which also ends the recursion
    // on that branch.
    if (unknown(id)) {
        if (!m_unknownHidden)
            drawUnknownBox(painter, rect);
        return false;
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    QStringList lines;
    QString sex;
    if (AnimalKey::isForeign(id)) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(id);
        // An animal whose record comes back with id "nf" is drawn as an unknown box while unknown
        // boxes are shown.
        if (animal.id == QLatin1String("nf") && !m_unknownHidden) {
            drawUnknownBox(painter, rect);
            return false;
        }
        lines = boxLines(animal.name, store.addresses().getHerkunft(animal.clan), animal.birth, animal.color,
                         store.foreign().getFremdtierColor(id).namesText);
        sex = animal.sex;
    } else {
        const STAMMTIER_ animal = store.stock().getStammtier(id);
        if (animal.id == QLatin1String("nf") && !m_unknownHidden) {
            drawUnknownBox(painter, rect);
            return false;
        }
        lines = boxLines(animal.name, store.addresses().getHerkunft(animal.herkunft), animal.birth, animal.code,
                         store.stock().getStammColor(id, false).namesText);
        sex = animal.sex;
    }
    // Sex is matched on its first character against the translated "m". Anything else, including
    // an empty value, gets the non-male style.
    const bool male = !sex.isEmpty() && sex.at(0) == tr("m").at(0);
    const BoxStyle &style = male ? m_styleM : m_styleC;
    drawStyled(painter, rect, style, male ? 110.0 : double(rect.width()));
    // Each line is cut to fit 5 pixels less than the ancestor width.
    drawLines(painter, rect, lines, style, m_ancestorWidth - 5);
    m_drawn.append(rect);
    return true;
}

void BaumWidget::drawBaseBox(QPainter &painter, const QRect &rect)
{
    drawStyled(painter, rect, m_styleB, 110.0);
    drawLines(painter, rect, m_baseLines, m_styleB, m_baseWidth - 5);
}

void BaumWidget::drawUnknownBox(QPainter &painter, const QRect &rect)
{
    // Centres a 16-pixel box vertically. For a 47-pixel rect, bottom − top is 46, so the box
    // starts (46 − 15) / 2 = 15 pixels down.
    const int top = rect.top() + (rect.bottom() - rect.top() - 15) / 2;
    const QRect box(rect.left(), top, m_unknownWidth, 16);
    drawStyled(painter, box, m_styleU, double(box.width()));
    painter.save();
    painter.setFont(m_styleU.font);
    painter.setPen(m_styleU.textColour);
    painter.drawText(box, Qt::AlignCenter, m_unknownText);
    painter.restore();
}

void BaumWidget::drawStyled(QPainter &painter, const QRect &rect, const BoxStyle &style, double radius)
{
    PageBox::paint(painter, rect, style, PageBox::brush(style, rect, radius));
}

void BaumWidget::drawLines(QPainter &painter, const QRect &rect, const QStringList &lines, const BoxStyle &style, int limit)
{
    painter.save();
    painter.setFont(style.font);
    painter.setPen(style.textColour);
    for (int i = 0; i < lines.size(); ++i) {
        // Lines are 10 pixels apart in 14-pixel bands, so the four lines of boxLines span top + 1
        // to top + 44 inside a 47-pixel box.
        const QRect band(QPoint(rect.left(), rect.top() + 1 + 10 * i), QPoint(rect.right(), rect.top() + 14 + 10 * i));
        painter.drawText(band, Qt::AlignCenter, fitted(lines.at(i), style.font, limit));
    }
    painter.restore();
}

QString BaumWidget::fitted(const QString &text, const QFont &font, int width) const
{
    return cutText(text, QFontMetrics(font), width);
}

void BaumWidget::drawTitle(QPainter &painter)
{
    const int m = m_margin;
    const QRect rect(QPoint(m, m), QPoint(m_pageWidth - 2 * m - 1, m + 39));
    // Sheets of foreign animals always get a fixed grey heading, whatever the title settings. The
    // widget font is set back after restore.
    if (AnimalKey::isForeign(m_animalId)) {
        painter.save();
        painter.setPen(QPen());
        painter.setBrush(QColor(230, 230, 230));
        painter.drawRect(rect);
        painter.setFont(boldFontSized(16));
        painter.drawText(rect, Qt::AlignCenter, tr("FREMDZUCHT-Stammbaum"));
        painter.restore();
        painter.setFont(font());
        return;
    }
    // For other animals a heading is painted only when titles are on and framed.
    if (m_noTitle || !m_framedTitle)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    // The gradient runs in page coordinates, from the page's origin.
    const int w = rect.width();
    // Gradient direction 0 runs across the title width; any other value runs downward over twice
    // the title height.
    const QLineF line(0, 0, m_titleStyle.gradientDirection == 0 ? w : 0, m_titleStyle.gradientDirection == 0 ? 0 : 2 * rect.height());
    PageBox::paint(painter, rect, m_titleStyle, PageBox::brush(m_titleStyle, line, QRectF(rect).center(), w / 2.0));
    painter.setFont(m_titleStyle.font);
    painter.setPen(m_titleStyle.textColour);
    // Alignment 0 is top left, 1 is top right, and any other value is centred.
    const Qt::Alignment alignment = m_titleAlignment == 0   ? Qt::AlignLeft | Qt::AlignTop
                                    : m_titleAlignment == 1 ? Qt::AlignRight | Qt::AlignTop
                                                            : Qt::AlignCenter;
    painter.drawText(rect, alignment, m_titleText);
    painter.restore();
}

void BaumWidget::drawBreederBlock(QPainter &painter)
{
    // A nonzero design value 55 leaves the breeder block out.
    if (BaumDesign::instance().intValue(55) != 0)
        return;
    const TitleDesign &design = TitleDesign::baumZuchter();
    const BoxStyle style = BoxStyle::read(design, 0);
    QList<int> switches = design.intList(21);
    while (switches.size() < 6)
        switches.append(0); // a shorter list leaves the missing lines out
    const HERKUNFT_ own = ObjectDataStore::instance().addresses().getHerkunftByName(MyBreeding);
    const QString fields[] = {own.nachname, own.strasse, own.plz, own.mail, own.http, own.telp};
    const QFontMetrics metrics(style.font);
    int width = 180;
    QStringList lines;
    for (int i = 0; i < 6; ++i) {
        if (switches.at(i) == 0)
            continue;
        QString text = fields[i];
        const int w = metrics.horizontalAdvance(text);
        // The block grows from 180 to the widest line plus 10, up to 280. A longer line is chopped
        // until it measures at most 265 pixels and gets "..." appended; a 300-pixel street line,
        // for example, sets the width to 280.
        if (w + 10 > width) {
            if (w + 10 <= 280) {
                width = w + 10;
            } else {
                width = 280;
                while (!text.isEmpty() && metrics.horizontalAdvance(text) > 265)
                    text.chop(1);
                text += QStringLiteral("...");
            }
        }
        lines.append(text);
    }
    const int m = m_margin;
    // Each shown line takes 20 pixels, so with every switch off the block has zero height.
    const QRect block(m, m + 55, width, 20 * int(lines.size()));
    drawStyled(painter, block, style, block.width());
    painter.save();
    painter.setFont(style.font);
    painter.setPen(style.textColour);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(m, block.top() + 20 * i, width, 20), Qt::AlignCenter, lines.at(i));
    painter.restore();
}

void BaumWidget::drawSignature(QPainter &painter)
{
    // A nonzero design value 56 leaves the signature line out.
    if (BaumDesign::instance().intValue(56) != 0)
        return;
    const int m = m_margin;
    painter.save();
    painter.setFont(boldFont());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(m + 4, m_pageHeight - m - 20), QPoint(m + 333, m_pageHeight - m - 1)),
                     Qt::AlignLeft | Qt::AlignTop, tr("Unterschrift:   _____________________________"));
    painter.restore();
    painter.setFont(font());
}

bool BaumWidget::printSheet()
{
    return printOnDefaultPrinter();
}

#include "moc_BaumWidget.cpp"
