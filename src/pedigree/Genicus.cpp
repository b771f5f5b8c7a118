/*
 * Paints the standard pedigree chart of one animal and handles clicks on it. A ParentsRecord holds
 * the animal's parents, while grandparents and great-grandparents are fetched through
 * StoreParentSource during each paint. On screen the chart shows the current stock animal's name,
 * its parents and grandparents; in image mode, set by saveImage or saveJungImage, it adds
 * great-grandparents and is rendered into a JPEG in the temporary directory. Every paint refills
 * the parallel lists m_boxRects and m_boxIds, which the mouse handlers use for hit-testing.
 * drawFork hands its end points back through m_forkPoints, which callers copy before the next fork
 * overwrites them.
 */
#include "Genicus.h"

#include "AnimalKey.h"
#include "AppPaths.h"
#include "COLOR_.h"
#include "CutText.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SexWords.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreParentSource.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "WaitCursor.h"
#include "WriteCheck.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Both an empty id and "n" mean no animal.
bool isUnknownId(const QString &id) { return id.isEmpty() || id == QLatin1String("n"); }

// The five lines of a known animal's box; empty when the store holds no such animal.
struct Animal
{
    bool known = false;
    QString sex;
    QStringList lines; // name, kennel, birth date, colour, origin
};

// Foreign ids are read from the foreign-animal store and all others from the stock; a record whose
// id is "nf" counts as not found. Stock animals take kennel and origin from their HERKUNFT_ entry.
Animal readAnimal(const QString &id)
{
    Animal animal;
    if (isUnknownId(id))
        return animal;
    ObjectDataStore &store = ObjectDataStore::instance();
    if (AnimalKey::isForeign(id)) {
        const FREMDTIER_ foreign = store.foreign().getFremdtier(id);
        if (foreign.id == QLatin1String("nf"))
            return animal;
        animal.known = true;
        animal.sex = foreign.sex;
        animal.lines = {foreign.name, foreign.clanName, formatPedigreeDate(foreign.birth),
                        store.foreign().getFremdtierColor(id).namesText, foreign.breederName};
        return animal;
    }
    const STAMMTIER_ stock = store.stock().getStammtier(id);
    if (stock.id == QLatin1String("nf"))
        return animal;
    const HERKUNFT_ origin = store.addresses().getHerkunft(stock.herkunft);
    animal.known = true;
    animal.sex = stock.sex;
    animal.lines = {stock.name, origin.clan, formatPedigreeDate(stock.birth), store.stock().getStammColor(id, false).namesText,
                    origin.displayName};
    return animal;
}

const QColor boxFill(255, 233, 205);

} // namespace

Genicus::Genicus(QWidget *parent) : QWidget(parent)
{
    m_font = QFont(tr("Serif"), 8);
    setMouseTracking(true);
}

Genicus::~Genicus()
{
    dropCursor();
}

// E.g. QRect(10, 218, 200, 30) has right() 209 and gives (209, 233), the first row of its lower
// half.
QPoint Genicus::rectRightCenter(const QRect &r)
{
    return {r.right(), r.top() + (r.bottom() - r.top() + 1) / 2};
}

QString Genicus::imagePath()
{
    return QDir(AppPaths::instance().tempDir()).filePath(QStringLiteral("stamm.jpg"));
}

void Genicus::loadTier(const QString &id)
{
    // An existing record is reloaded rather than replaced.
    if (m_parents)
        m_parents->reload(id);
    else
        m_parents = std::make_unique<ParentsRecord>(ObjectDataStore::instance(), id);
    // The hit lists are emptied so stale boxes cannot be clicked before the next paint refills
    // them.
    m_boxRects.clear();
    m_boxIds.clear();
    update();
}

void Genicus::clearTier()
{
    // Without a record, paintEvent paints nothing.
    m_parents.reset();
    m_boxRects.clear();
    m_boxIds.clear();
    m_forkPoints.clear();
    update();
}

QColor Genicus::linePen() const
{
    const ProgramSettings &settings = ProgramSettings::instance();
    // In design mode the lines take the configured colour, otherwise black.
    return settings.readInt(SettingId::SpSimple) != 0 ? settings.readColor(SettingId::Aeste) : QColor(Qt::black);
}

void Genicus::paintEvent(QPaintEvent *)
{
    if (!m_parents)
        return;
    QPainter painter(this);
    paintChart(painter);
}

void Genicus::paintChart(QPainter &painter)
{
    // Cleared first because each paint records its boxes afresh.
    m_boxRects.clear();
    m_boxIds.clear();
    if (m_imageMode)
        paintImage(painter);
    else
        paintScreen(painter);
}

void Genicus::record(const QRect &rect, const QString &id)
{
    m_boxRects.append(rect);
    m_boxIds.append(id);
}

// From the point: a stub to the right, up and down by half, then right to reach.
void Genicus::drawFork(QPainter &painter, QPoint from, int stub, int half, int reach)
{
    painter.setPen(linePen());
    const QPoint bend(from.x() + stub, from.y());
    painter.drawLine(from, bend);
    painter.drawLine(bend, QPoint(bend.x(), bend.y() - half));
    painter.drawLine(bend, QPoint(bend.x(), bend.y() + half));
    painter.drawLine(QPoint(bend.x(), bend.y() - half), QPoint(from.x() + reach, from.y() - half));
    painter.drawLine(QPoint(bend.x(), bend.y() + half), QPoint(from.x() + reach, from.y() + half));
    // The upper end comes first and the lower second; callers use index 0 for the father and 1 for
    // the mother.
    m_forkPoints = {QPoint(from.x() + reach, from.y() - half), QPoint(from.x() + reach, from.y() + half)};
}

void Genicus::paintScreen(QPainter &painter)
{
    const ProgramSettings &settings = ProgramSettings::instance();
    const bool design = settings.readInt(SettingId::SpSimple) != 0;
    const QRect nameBox(10, 218, 200, 30);
    painter.setPen(design ? settings.readColor(SettingId::Brahmen) : QColor(Qt::black));
    painter.setBrush(design ? settings.readColor(SettingId::Binnen) : QColor(230, 230, 230));
    painter.drawRect(nameBox);
    QFont bold = m_font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(design ? settings.readColor(SettingId::Btext) : QColor(Qt::black));
    // The name comes from the store's current stock animal, not from m_parents.
    const QString name = ObjectDataStore::instance().stock().getCurrentStammtier().name;
    painter.drawText(QRect(10, 223, 200, 20), Qt::AlignCenter, cutText(name, QFontMetrics(bold), 160));

    // From (209, 233) this fork ends at (229, 125) for the father and (229, 341) for the mother.
    drawFork(painter, rectRightCenter(nameBox), 10, 108, 20);
    const QList<QPoint> parents = m_forkPoints;
    const QString ids[2] = {m_parents->eltern.father, m_parents->eltern.mother};
    StoreParentSource source;
    for (int i = 0; i < 2; ++i) {
        // Each parent box is 230 × 100 and centred on its fork end, so the father's spans 75 to
        // 174.
        const QRect box(parents[i].x(), parents[i].y() - 50, 230, 100);
        // An unknown parent is drawn as "unbekannt" but is not recorded and gets no grandparents.
        if (!drawBox(painter, box, ids[i]))
            continue;
        record(box, ids[i]);
        const ParentSource::Parents grand = source.parents(ids[i]);
        drawFork(painter, rectRightCenter(box), 10, 55, 20);
        const QList<QPoint> ends = m_forkPoints;
        // ends[1] is the lower end, so the mother's box sits below and the father's above.
        const QRect motherBox(ends[1].x(), ends[1].y() - 50, 230, 100);
        const QRect fatherBox(ends[0].x(), ends[0].y() - 50, 230, 100);
        if (drawBox(painter, motherBox, grand.mother))
            record(motherBox, grand.mother);
        if (drawBox(painter, fatherBox, grand.father))
            record(fatherBox, grand.father);
    }
}

void Genicus::paintImage(QPainter &painter)
{
    // From (4, 356) the parents' fork ends at (19, 182) and (19, 530).
    drawFork(painter, QPoint(4, 356), 10, 174, 15);
    const QList<QPoint> parents = m_forkPoints;
    const QString ids[2] = {m_parents->eltern.father, m_parents->eltern.mother};
    StoreParentSource source;
    for (int i = 0; i < 2; ++i) {
        const QRect box(parents[i].x(), parents[i].y() - 45, 160, 90);
        if (!drawBox(painter, box, ids[i]))
            continue;
        record(box, ids[i]);
        const ParentSource::Parents grand = source.parents(ids[i]);
        // The grandparents' fork leaves the box at its top and bottom middle.
        const QPoint r = rectRightCenter(box);
        painter.setPen(linePen());
        // r.x() − 80 lies near the horizontal middle of the 160-wide box; each branch runs 48 past
        // the box edge at ±45, then right to where the grandparent box starts.
        painter.drawLine(QPoint(r.x() - 80, r.y() - 45), QPoint(r.x() - 80, r.y() - 93));
        painter.drawLine(QPoint(r.x() - 80, r.y() - 93), QPoint(r.x() - 45, r.y() - 93));
        painter.drawLine(QPoint(r.x() - 80, r.y() + 45), QPoint(r.x() - 80, r.y() + 93));
        painter.drawLine(QPoint(r.x() - 80, r.y() + 93), QPoint(r.x() - 45, r.y() + 93));
        // Index 0 is the lower box (mother) and index 1 the upper (father), each 160 × 90 and
        // centred 93 from the parent's centre.
        const QRect grandBoxes[2] = {QRect(r.x() - 45, r.y() + 93 - 45, 160, 90),
                                     QRect(r.x() - 45, r.y() - 93 - 45, 160, 90)};
        const QString grandIds[2] = {grand.mother, grand.father};
        for (int g = 0; g < 2; ++g) {
            if (!drawBox(painter, grandBoxes[g], grandIds[g]))
                continue;
            record(grandBoxes[g], grandIds[g]);
            const ParentSource::Parents great = source.parents(grandIds[g]);
            // Great-grandparents get a smaller fork and 74-high boxes with four lines.
            drawFork(painter, rectRightCenter(grandBoxes[g]), 5, 41, 10);
            const QList<QPoint> ends = m_forkPoints;
            const QRect motherBox(ends[1].x(), ends[1].y() - 37, 160, 74);
            const QRect fatherBox(ends[0].x(), ends[0].y() - 37, 160, 74);
            if (drawSmallBox(painter, motherBox, great.mother))
                record(motherBox, great.mother);
            if (drawSmallBox(painter, fatherBox, great.father))
                record(fatherBox, great.father);
        }
    }
}

void Genicus::drawUnknown(QPainter &painter, const QRect &rect, const QColor &frame, const QColor &fill,
                          const QColor &text)
{
    // The placeholder is narrower and half as tall: for a 230 × 100 rect it is 190 × 50, starting
    // 25 below the rect's top.
    const QRect box(rect.x(), rect.y() + 25, rect.width() - 40, rect.height() / 2);
    painter.setPen(frame);
    painter.setBrush(fill);
    painter.drawRect(box);
    QFont bold = m_font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(text);
    painter.drawText(QRect(box.x(), box.y() + 15, box.width(), 20), Qt::AlignCenter, tr("unbekannt"));
}

// Line i is centred between rect's edges from t to t + 13, t = top + c + ascent;
// c starts at `start` and grows by the line's height plus `gap`.
void Genicus::drawLines(QPainter &painter, const QRect &rect, const QStringList &lines, int start, int gap)
{
    QFont bold = m_font;
    bold.setBold(true);
    int c = start;
    for (int i = 0; i < lines.size(); ++i) {
        // The first line, the name, is bold and the rest regular; each is cut to 150.
        const QFont &font = i == 0 ? bold : m_font;
        const QFontMetrics metrics(font);
        painter.setFont(font);
        const int t = rect.top() + c + metrics.ascent();
        painter.drawText(QRect(QPoint(rect.left(), t), QPoint(rect.right(), t + 13)), Qt::AlignCenter,
                         cutText(lines[i], metrics, 150));
        c += metrics.ascent() + metrics.descent() + gap;
    }
}

bool Genicus::drawBox(QPainter &painter, const QRect &rect, const QString &id)
{
    // The design box is used only on screen; image mode always takes the plain style.
    if (!m_imageMode && ProgramSettings::instance().readInt(SettingId::SpSimple) != 0)
        return drawDesignBox(painter, rect, id);
    // A count of -1 makes mid keep every line.
    return drawPlainBox(painter, rect, id, -1, -5, 3);
}

bool Genicus::drawSmallBox(QPainter &painter, const QRect &rect, const QString &id)
{
    // Only the first four lines, leaving out the origin.
    return drawPlainBox(painter, rect, id, 4, -7, 5);
}

bool Genicus::drawPlainBox(QPainter &painter, const QRect &rect, const QString &id, int lineCount, int top, int gap)
{
    const Animal animal = readAnimal(id);
    // Unknown animals get the placeholder and false, so callers skip recording them and drawing
    // their ancestors.
    if (!animal.known) {
        drawUnknown(painter, rect, Qt::darkBlue, boxFill, Qt::darkBlue);
        return false;
    }
    painter.setPen(Qt::darkBlue);
    painter.setBrush(boxFill);
    painter.drawRect(rect);
    painter.setPen(Qt::darkBlue);
    drawLines(painter, rect, animal.lines.mid(0, lineCount), top, gap);
    return true;
}

bool Genicus::drawDesignBox(QPainter &painter, const QRect &rect, const QString &id)
{
    const ProgramSettings &settings = ProgramSettings::instance();
    const QColor text = settings.readColor(SettingId::Ctext);
    const Animal animal = readAnimal(id);
    if (!animal.known) {
        drawUnknown(painter, rect, Qt::black, QColor(240, 240, 240), text);
        return false;
    }
    // Females take the Crahmen and Cinnen colours, all other animals the Mrahmen and Minnen ones.
    const bool female = SexWords::isFemale(animal.sex);
    painter.setPen(settings.readColor(female ? SettingId::Crahmen : SettingId::Mrahmen));
    painter.setBrush(settings.readColor(female ? SettingId::Cinnen : SettingId::Minnen));
    painter.drawRect(rect);
    painter.setPen(text);
    drawLines(painter, rect, animal.lines, -2, 5);
    return true;
}

QString Genicus::boxAt(const QPoint &pos) const
{
    // The first recorded box containing the point wins; foreign ids and ids starting with 'n' are
    // never returned, so only stock animals are clickable.
    for (int i = 0; i < m_boxRects.size(); ++i) {
        const QString &id = m_boxIds[i];
        if (m_boxRects[i].contains(pos) && !AnimalKey::isForeign(id) && !id.startsWith(QLatin1Char('n')))
            return id;
    }
    return QString();
}

void Genicus::dropCursor()
{
    m_hand.reset();
}

void Genicus::mouseMoveEvent(QMouseEvent *event)
{
    // While the pointer is over a clickable box, a WaitCursor with the pointing hand is held;
    // moving off every box releases it and clears m_hoverId.
    const QString id = boxAt(event->position().toPoint());
    if (!id.isEmpty()) {
        m_hoverId = id;
        if (!m_hand)
            m_hand = std::make_unique<WaitCursor>(Qt::PointingHandCursor);
    } else if (m_hand) {
        dropCursor();
        m_hoverId.clear();
    }
}

void Genicus::leaveEvent(QEvent *event)
{
    dropCursor();
    QWidget::leaveEvent(event);
}

void Genicus::mousePressEvent(QMouseEvent *event)
{
    // A left click on a stock animal emits openStammtierByOVT; a right click anywhere emits popMe
    // with the global position and the id under it, empty off a box. A left click elsewhere does
    // nothing.
    m_hoverId.clear();
    dropCursor();
    const QString id = boxAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && !id.isEmpty())
        emit openStammtierByOVT(id);
    else if (event->button() == Qt::RightButton)
        emit popMe(mapToGlobal(event->position().toPoint()), id);
}

// Left empty so that QWidget's default, which calls mousePressEvent, does not repeat the press
// action on a double click.
void Genicus::mouseDoubleClickEvent(QMouseEvent *)
{
}

// The layout is painted onto an image of the grab size, the chart's area from
// (10, 10) on, on white.
bool Genicus::writeImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own scope so it has finished with the image before save runs.
        QPainter painter(&image);
        painter.translate(-10, -10);
        paintChart(painter);
    }
    // Written as a JPEG at quality 100; false when saving fails.
    return image.save(imagePath(), "JPEG", 100);
}

bool Genicus::saveImage(const QString &stockId)
{
    WaitCursor busy;
    // Image mode and a white window palette switch the chart to its printable layout before
    // loadTier sets the animal.
    m_imageMode = true;
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Window, Qt::white);
    setPalette(white);
    loadTier(stockId);
    if (!writeImage(QSize(460, 730))) {
        // The busy cursor is ended before the message box is shown.
        busy.end();
        MessageBoxes::information(this, tr("Fehler"), tr("Beim Erstellen der Grafik ist ein Fehler aufgetreten!"));
        return false;
    }
    return true;
}

bool Genicus::saveJungImage(const QString &youngId)
{
    WaitCursor busy;
    // An existing record is used as it is; otherwise the parents come from the young's litter.
    if (!m_parents) {
        ObjectDataStore &store = ObjectDataStore::instance();
        const QStringList litter = store.litters().getJungtierEltern(youngId);
        // A missing entry becomes empty through value and trimmed, and is stored as "n".
        const QString mother = litter.value(0).trimmed();
        const QString father = litter.value(1).trimmed();
        const auto stored = [](const QString &parent) { return parent.isEmpty() ? QStringLiteral("n") : parent; };
        const ELTERN_ row = store.pedigree().getEltern(youngId);
        // Opening a sheet writes nothing that is already there; a young no
        // litter knows gets no row at all.
        const bool missing = row.id == ObjectDataStore::tr("Nix");
        const bool differs = row.mother != stored(mother) || row.father != stored(father);
        // A row is written only when the litter knows the young and its stored row is absent or
        // names other parents.
        if (!litter.isEmpty() && (missing || differs)) {
            const WriteCheck written(store); // a failure is the store's to tell; the sheet shows the litter's parents
            store.pedigree().modEltern(parentsRow(youngId, mother, father));
        }
        m_parents = std::make_unique<ParentsRecord>(store, mother, father);
        // Set by hand, since the record is built from the parents rather than from the young.
        m_parents->animalId = youngId;
    }
    m_imageMode = true;
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Window, Qt::white);
    setPalette(white);
    // The young's sheet is taller than the 730 used by saveImage.
    if (!writeImage(QSize(460, 848))) {
        busy.end();
        MessageBoxes::information(this, tr("Fehler"), tr("Beim Erstellen der Grafik ist ein Fehler aufgetreten!"));
        return false;
    }
    return true;
}

#include "moc_Genicus.cpp"
