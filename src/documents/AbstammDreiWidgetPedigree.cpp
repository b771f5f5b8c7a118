/*
 * Paints the pedigree of design III and provides the static helpers for its column widths and
 * breed text. paintPedigree splits the space below the data block into the sire's box above and
 * the dam's below. paintParent then walks outward: the parents of each painted ancestor go into
 * the lower and upper half of its box moved into the next column, mother below and father above,
 * and an unknown ancestor stops the walk on its branch. Captions use style B, a female's box C, a
 * male's M and the unknown text U. Every text line goes through paintText, which cuts it to width
 * once per place and width and keeps it in m_cuts.
 */
#include "AbstammDreiWidget.h"

#include "AbstammDesign.h"
#include "AnimalKey.h"
#include "NachweisLabels.h"
#include "PageBox.h"
#include "PageText.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// A caption strip spans StripHeight + 1 rows, from T to T + 19, and the box body starts on its
// last row.
constexpr int StripHeight = 19;
// Label number handed to NachweisLabels for the text shown in place of an unknown animal.
constexpr int Unknown = 20;

// A line of a box: the box's slot and the line's position in it.
int dreiPlace(int slot, int line)
{
    return slot * 8 + line;
}

// The lower and upper half of a box, moved into the next column of width w.
QRect dreiLowerHalf(const QRect &box, int w)
{
    const int T = box.top();
    const int B = box.bottom();
    // For a box from row 100 to 199 and w = 200 beside right edge 299: the lower half spans rows
    // 149 to 198 and columns 301 to 500; the upper half, below, spans rows 100 to 149, so the two
    // share row 149.
    return QRect(QPoint(box.right() + 2, (T + B) / 2), QPoint(box.right() + 1 + w, (B - T + 1) / 2 + (T + B) / 2 - 1));
}

QRect dreiUpperHalf(const QRect &box, int w)
{
    const int T = box.top();
    const int B = box.bottom();
    return QRect(QPoint(box.right() + 2, T), QPoint(box.right() + 1 + w, (B - T + 1) / 2 + T - 1));
}
} // namespace

AbstammDreiWidget::Columns AbstammDreiWidget::columnsFor(int W, int m, int proportions, bool justThree)
{
    // A is W cut down to a multiple of 3, plus 3, less both margins: W = 1100 and m = 30 give 1098
    // + 3 - 60 = 1041.
    const int A = 3 * (W / 3) + 3 - 2 * m;
    // The three-generations switch adds 10, so keys 0 to 2 choose a four-column split and 10 to 13
    // a three-column split with c4 = 0; any other key, such as 3 without the switch, gives four
    // quarters.
    switch (proportions + (justThree ? 10 : 0)) {
    case 1:
        // With A = 1041: A / 40 = 26, so 234, 260, 260 and 286; integer division leaves a pixel or
        // so unused.
        return {9 * (A / 40), A / 4, A / 4, 11 * (A / 40)};
    case 2:
        // With A = 1041: A / 4 = 260, giving 195, 260, 260 and 325.
        return {3 * (A / 4) / 4, A / 4, A / 4, 5 * (A / 4) / 4};
    case 10:
        return {28 * (A / 100), 36 * (A / 100), 36 * (A / 100), 0};
    case 11:
        return {24 * (A / 100), 38 * (A / 100), 38 * (A / 100), 0};
    case 12:
    case 13:
        return {20 * (A / 100), 38 * (A / 100), 42 * (A / 100), 0};
    default:
        return {A / 4, A / 4, A / 4, A / 4};
    }
}

// Replaced where it stands, so that a breed named before it keeps its name.
QString AbstammDreiWidget::breedLine(const QString &breed, const QString &marking)
{
    static const QString swiss = QStringLiteral("Schweizer");
    QString text = breed;
    const qsizetype at = text.indexOf(swiss);
    if (at >= 0) {
        const qsizetype end = at + swiss.size();
        // The blank after the word goes with it only when one is there: "Schweizer Widder" becomes
        // "CH-Widder", "Schweizerwidder" becomes "CH-widder"; only the first occurrence is
        // replaced.
        text.replace(at, end < text.size() && text.at(end) == QLatin1Char(' ') ? swiss.size() + 1 : swiss.size(),
                     QStringLiteral("CH-"));
    }
    // The marking follows after a blank even when it is empty.
    return text + QLatin1Char(' ') + marking;
}

// The sex mark is read from keys of this design alone: 1 gives "0/1" or "1/0",
// any other form the sex as stored; position 3 marks the name, any other the birth line.
QString AbstammDreiWidget::itemText(int slot, int item) const
{
    const CertificateData::Ancestor &ancestor = m_data->slot(slot);
    QString text;
    if (item == CertificateData::ItemBreed)
        text = breedLine(ancestor.breed, ancestor.items.at(item).mid(ancestor.breed.size() + 1));
    else
        text = CertificateData::plainItemText(ancestor, item, AbstammDesign::design3());
    const int marked = m_sexPosition == 3 ? CertificateData::ItemName : CertificateData::ItemBirth;
    if (m_sexShown != 0 && item == marked) {
        const QString mark = m_sexForm == 1 ? (ancestor.female ? QStringLiteral("0/1") : QStringLiteral("1/0"))
                                            : ancestor.sex;
        // The separator goes through tr, so a translation can change it.
        text += tr(", %1").arg(mark);
    }
    return text;
}

// The great-great-grandparent's line: the gene codes as stored; an item the
// animal has not is left out with its comma.
QString AbstammDreiWidget::greatGreatText(int slot) const
{
    QStringList shown;
    for (const int item : m_lines.at(3)) {
        if (item < 0)
            continue;
        // The gene code line takes the slot's stored codes directly instead of itemText; a
        // blank-only text counts as empty and is skipped, so no commas are doubled.
        const QString text = item == CertificateData::ItemGenotype ? m_data->slot(slot).codes : itemText(slot, item);
        if (!text.trimmed().isEmpty())
            shown.append(text);
    }
    return shown.join(QStringLiteral(", "));
}

void AbstammDreiWidget::paintText(QPainter &painter, const QRect &rect, int place,
                                  const std::function<QString()> &text, const QFont &font, int width)
{
    painter.setFont(font);
    // Place in the upper 32 bits, width in the lower: the text callback runs only on a miss, so a
    // cached line is neither built nor measured again.
    const quint64 key = (quint64(place) << 32) | quint32(width);
    auto cut = m_cuts.constFind(key);
    if (cut == m_cuts.constEnd())
        cut = m_cuts.insert(key, PageText::cutToWidth(QFontMetrics(font), text(), width));
    painter.drawText(rect, Qt::AlignCenter, cut.value());
}

void AbstammDreiWidget::paintPart(QPainter &painter, const QRect &part, Style style)
{
    // B and M parts pass a radius of 110 to PageBox::brush, C and U parts the part's width.
    const qreal radius = style == B || style == M ? 110 : part.width();
    PageBox::paint(painter, part, m_styles.at(style), PageBox::brush(m_styles.at(style), part, radius));
}

void AbstammDreiWidget::paintPedigree(QPainter &painter, int d)
{
    const Geometry &g = geometry();
    const int m = g.m;
    const Columns columns = columnsFor(g.W, m, m_proportions, m_justThree);
    // half is the height of each parent's box: printH = 760, m = 30 and d = 200 give half = 265,
    // the sire from row 220 to 484 and the dam from 484 to 748.
    const int half = (g.printH - m - d) / 2;
    const QRect sire(QPoint(m, d + 20), QPoint(m + columns.c1 - 1, half + d + 19));
    paintParent(painter, CertificateData::sireOf(0), 14, sire, columns);
    // The dam's box starts on the sire's last row, so the two share one row.
    const QRect dam(QPoint(m, sire.bottom()), QPoint(m + columns.c1 - 1, half + sire.bottom() - 1));
    paintParent(painter, CertificateData::damOf(0), 13, dam, columns);
}

// A parent with its mother below and its father above in the next column,
// and theirs in the third; an animal not painted takes its ancestors with it.
void AbstammDreiWidget::paintParent(QPainter &painter, int slot, int caption, const QRect &box, const Columns &columns)
{
    if (!paintAncestor(painter, slot, 1, caption, box))
        return;
    // The dam's half is painted before the sire's; captions 15 and 16 name the dam's and the
    // sire's side, 17 and 18 the same one generation further.
    const std::pair<int, QRect> grandparents[] = {{CertificateData::damOf(slot), dreiLowerHalf(box, columns.c2)},
                                                  {CertificateData::sireOf(slot), dreiUpperHalf(box, columns.c2)}};
    for (const auto &[grand, rect] : grandparents) {
        if (!paintAncestor(painter, grand, 2, grand == CertificateData::damOf(slot) ? 15 : 16, rect))
            continue;
        const std::pair<int, QRect> greats[] = {{CertificateData::damOf(grand), dreiLowerHalf(rect, columns.c3)},
                                                {CertificateData::sireOf(grand), dreiUpperHalf(rect, columns.c3)}};
        for (const auto &[great, place] : greats) {
            // The three-generations switch stops the walk at the great-grandparents; otherwise a
            // known great-grandparent gets its parents in the fourth column.
            if (paintAncestor(painter, great, 3, great == CertificateData::damOf(grand) ? 17 : 18, place) &&
                !m_justThree)
                paintGreatGreat(painter, great, place, columns.c4);
        }
    }
}

bool AbstammDreiWidget::paintAncestor(QPainter &painter, int slot, int generation, int caption, const QRect &box)
{
    const CertificateData::Ancestor &ancestor = m_data->slot(slot);
    // Returning false whether or not the unknown strip is drawn keeps paintParent from painting
    // ancestors of an unknown animal.
    if (!ancestor.known) {
        paintUnknown(painter, caption, box);
        return false;
    }
    const int L = box.left();
    const int T = box.top();
    const int R = box.right();
    // The strip spans T to T + 19; the body below starts at T + StripHeight and ends one row above
    // the box's bottom.
    const QRect strip(QPoint(L, T), QPoint(R, T + StripHeight));
    paintPart(painter, strip, B);
    painter.save();
    painter.setFont(m_styles.at(B).font);
    painter.setPen(m_styles.at(B).textColour);
    painter.drawText(strip.adjusted(m_captionLeft, 0, -m_captionRight, 0), m_captionAlignment,
                     NachweisLabels::instance().label(caption));
    painter.restore();

    // A female's box takes style C, a male's style M.
    const Style style = ancestor.female ? C : M;
    paintPart(painter, QRect(QPoint(L, T + StripHeight), QPoint(R, box.bottom() - 1)), style);
    painter.save();
    painter.setPen(m_styles.at(style).textColour);
    paintBoxLines(painter, slot, generation, box, m_styles.at(style).font);
    painter.restore();
    return true;
}

// A box whose lines are all left out keeps its strips and shows no text.
void AbstammDreiWidget::paintBoxLines(QPainter &painter, int slot, int generation, const QRect &box,
                                      const QFont &font)
{
    const QList<int> &lines = m_lines.at(generation - 1);
    // Great-grandparents always show two lines built from their four entries; other generations
    // split the height among their entries not left out, e.g. {1, 2, -1, 4, -1, 6} gives 4 lines
    // of (height - 19) / 4 rows.
    const int count = generation == 3 ? 2 : int(lines.size() - lines.count(-1));
    if (count == 0)
        return;
    const int L = box.left();
    const int R = box.right();
    const int h = (box.bottom() - box.top() - StripHeight) / count;
    // Texts are cut 20 pixels narrower than the box.
    const int width = R - L + 1 - 20;
    const auto shown = [&](int entry) {
        return entry < 0 ? QString() : itemText(slot, entry);
    };
    const int place = dreiPlace(slot, 0);
    if (generation == 3) {
        const auto first = [&] {
            QString line = shown(lines.at(0));
            // Entries 0 and 1 make the first line joined by ", "; the second line takes entries 2
            // and 3 the same way, or entry 3 alone when entry 2 is empty.
            if (const QString next = shown(lines.at(1)); !next.isEmpty())
                line += QStringLiteral(", ") + next;
            return line;
        };
        const auto second = [&] {
            QString line = shown(lines.at(2));
            if (const QString next = shown(lines.at(3)); !next.isEmpty())
                line = line.isEmpty() ? next : line + QStringLiteral(", ") + next;
            return line;
        };
        const int top = box.top() + StripHeight;
        paintText(painter, QRect(QPoint(L, top), QPoint(R, top + h - 1)), place, first, font, width);
        // The second line starts 4 rows above the first line's end, so the two overlap, and takes
        // place + 1 as its cache key.
        paintText(painter, QRect(L, top + h - 4, R - L + 1, h), place + 1, second, font, width);
        return;
    }
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    int y = box.top() + StripHeight;
    for (int j = 0; j < lines.size(); ++j) {
        const int e = lines.at(j);
        // A left-out entry takes no height, and y advances only for painted lines; place + j keeps
        // each line's cache key fixed by its entry position.
        if (e < 0 || e > CertificateData::ItemEmpty)
            continue;
        // The first entry, shown or not, is the only one in bold.
        const QFont &lineFont = j == 0 ? bold : font;
        const auto text = [&] { return itemText(slot, e); };
        // With captions in the parents, every line but the name gets its caption in the left 56
        // pixels and its text from L + 60.
        if (generation == 1 && m_captionsInParents && e != CertificateData::ItemName) {
            paintText(painter, QRect(QPoint(L + 60, y), QPoint(R, y + h - 1)), place + j, text, lineFont, width);
            painter.drawText(QRect(QPoint(L + 4, y), QPoint(L + 59, y + h - 1)), Qt::AlignLeft | Qt::AlignVCenter,
                             m_captions.at(e));
        } else {
            paintText(painter, QRect(QPoint(L, y), QPoint(R, y + h - 1)), place + j, text, lineFont, width);
        }
        y += h;
    }
}

void AbstammDreiWidget::paintUnknown(QPainter &painter, int caption, const QRect &box)
{
    // With unknown animals hidden the space stays empty, and paintAncestor still returns false.
    if (m_hideUnknown)
        return;
    const int L = box.left();
    const int w = box.width();
    // s centres the strip: a box from row 100 to 300 gives (200 - 19) / 2 = 90, so s = 190; the
    // caption with a colon fills the left half, the unknown text in style U the right.
    const int s = box.top() + (box.bottom() - box.top() - StripHeight) / 2;
    paintPart(painter, QRect(QPoint(L, s), QPoint(box.right(), s + StripHeight)), B);
    painter.save();
    painter.setFont(m_styles.at(B).font);
    painter.setPen(m_styles.at(B).textColour);
    painter.drawText(QRect(QPoint(L + 10, s), QPoint(L + 10 + w / 2 - 1, s + StripHeight)), Qt::AlignCenter,
                     NachweisLabels::instance().label(caption) + QLatin1Char(':'));
    const QRect right(QPoint(L + w / 2, s), QPoint(L + w / 2 + w / 2 - 1, s + StripHeight));
    paintPart(painter, right, U);
    painter.setFont(m_styles.at(U).font);
    painter.setPen(m_styles.at(U).textColour);
    painter.drawText(right, Qt::AlignCenter, NachweisLabels::instance().label(Unknown));
    painter.restore();
}

// The great-grandparent's parents beside its box under one caption strip:
// the father's line above, the mother's below.
void AbstammDreiWidget::paintGreatGreat(QPainter &painter, int slot, const QRect &box, int c4)
{
    const int T = box.top();
    const int R = box.right();
    const NachweisLabels &labels = NachweisLabels::instance();
    paintPart(painter, QRect(QPoint(R + 1, T), QPoint(R + c4, T + StripHeight)), B);
    painter.save();
    painter.setFont(m_styles.at(B).font);
    painter.setPen(m_styles.at(B).textColour);
    painter.drawText(QRect(QPoint(R + 1, T), QPoint(R + c4 - 4, T + StripHeight)), Qt::AlignCenter, labels.label(19));
    // Box rows 100 to 199 give half = 50: the father's part spans rows 119 to 159, the mother's
    // 159 to 199, sharing row 159.
    const int half = (box.bottom() - T + 1) / 2;
    const std::pair<int, QRect> parents[] = {
        {CertificateData::damOf(slot), QRect(QPoint(R + 1, T + half + 9), QPoint(R + c4, T + 2 * half - 1))},
        {CertificateData::sireOf(slot), QRect(QPoint(R + 1, T + StripHeight), QPoint(R + c4, T + half + 9))}};
    for (const auto &[parent, part] : parents) {
        // Here an unknown parent is found from its key with AnimalKey::isKnown, not from the known
        // flag paintAncestor uses.
        if (!AnimalKey::isKnown(m_data->slot(parent).key)) {
            paintPart(painter, part, U);
            painter.setFont(m_styles.at(U).font);
            painter.setPen(m_styles.at(U).textColour);
            painter.drawText(part, Qt::AlignCenter, labels.label(Unknown));
            continue;
        }
        const Style style = parent == CertificateData::damOf(slot) ? C : M;
        paintPart(painter, part, style);
        painter.setPen(m_styles.at(style).textColour);
        // The text is cut to c4 - 20 pixels; the font and pen set in the loop are undone by the
        // restore after it.
        paintText(painter, part, dreiPlace(parent, 0), [&] { return greatGreatText(parent); }, m_styles.at(style).font,
                  c4 - 20);
    }
    painter.restore();
}
