/*
 * Draws a sample ancestor box for certificate design 0, 1 or 2 in one generation, filled with
 * made-up animal data. setRows or setGeneration store six row codes. recompute then derives the
 * box height, and for design 2 the number of shown rows, and paintEvent hands off to one painter
 * per design. Every painter reads its texts through sample, which maps a row's code to an entry of
 * the sample table. The female and male box styles are read once from the design's store in the
 * constructor.
 */
#include "PreviewLabel.h"

#include "AbstammDesign.h"
#include "CutText.h"
#include "NachweisLabels.h"
#include "PageBox.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// This marks a row that is not drawn. Painters skip such a row without leaving a gap for it.
constexpr int PreviewHiddenRow = -1;
constexpr int PreviewEmptyCode = 9;
constexpr int PreviewHideCode = 10;

// By row code 0-9; the second animal appears in design III's oldest generation.
const std::array<std::array<const char *, 10>, 2> previewSamples = {{
    {"Horazius", "of Example", "06.11.2003", "Teddy", "Black", "Teddy, Black", "Max Musterman", "aa fzfz",
     "1. \"Best of Show\"", ""},
    {"Tilli", "of Sample", "12.01.2004", "Teddy", "Lilac", "Teddy, Lilac", "Mia Musterwoman", "aa fzfz pp",
     "3. \"Best of Show\"", ""},
}};

// Design III's first and oldest generations by the column proportions.
int previewWidthFirst(int proportion)
{
    // Proportions 1 and 2 give the first and oldest generations unequal widths; any other value
    // gives both 225.
    return proportion == 1 ? 198 : proportion == 2 ? 168 : 225;
}

int previewWidthLast(int proportion)
{
    return proportion == 1 ? 242 : proportion == 2 ? 281 : 225;
}
} // namespace

PreviewLabel::PreviewLabel(QWidget *parent, int design)
    : QLabel(parent)
    , m_design(design)
    , m_rows(6, PreviewHiddenRow)
{
    const AbstammDesign &store = AbstammDesign::ofDesign(design);
    m_female = BoxStyle::read(store, AbstammDesign::StyleC);
    m_male = BoxStyle::read(store, AbstammDesign::StyleM);
    // Designs other than 2 draw every generation 200 pixels wide. Design 2 takes its first and
    // oldest widths from the column-proportion setting and keeps the middle two at 225.
    m_widths.fill(200);
    if (design == 2) {
        const int proportion = store.intValue(AbstammDesign::ColumnProportions);
        m_widths = {previewWidthFirst(proportion), 225, 225, previewWidthLast(proportion)};
    }
    // All rows start hidden, so a design 0 or 1 box starts only 5 pixels high until rows are set.
    recompute();
}

int PreviewLabel::drawnCode(int design, int generation, int code)
{
    if (code < 0 || code >= PreviewHideCode)
        return PreviewHiddenRow;
    // In design 2's third and later generations, code 9 hides the row instead of drawing an empty
    // band.
    if (design == 2 && generation >= 2 && code == PreviewEmptyCode)
        return PreviewHiddenRow;
    return code;
}

void PreviewLabel::setRows(const QList<int> &codes)
{
    // Codes beyond six are dropped and missing ones are padded as hidden. For example, three codes
    // give three rows plus three hidden ones.
    m_rows = codes.mid(0, 6);
    while (m_rows.size() < 6)
        m_rows.append(PreviewHiddenRow);
    recompute();
}

void PreviewLabel::setGeneration(int generation, const QList<int> &codes)
{
    m_generation = generation;
    QList<int> drawn;
    for (int row = 0; row < 6; ++row)
        drawn.append(drawnCode(m_design, generation, codes.value(row, 0)));
    setRows(drawn);
}

int PreviewLabel::rowsInUse() const
{
    // Rows past this count are ignored by height and drawing even when their codes are set.
    if (m_design == 0)
        return m_generation == 2 ? 4 : 6;
    if (m_design == 2)
        return m_generation == 0 ? 6 : m_generation == 1 ? 5 : 4;
    return 6;
}

int PreviewLabel::shownAmong(int count) const
{
    int shown = 0;
    for (int row = 0; row < count; ++row)
        shown += m_rows.at(row) != PreviewHiddenRow;
    return shown;
}

void PreviewLabel::recompute()
{
    if (m_design == 2) {
        m_height = 230;
        // Design 2 boxes have fixed heights. Only its first two generations split the box into
        // bands, so only they need the count of shown rows; later generations join rows into
        // lines.
        m_count = m_generation <= 1 ? shownAmong(rowsInUse()) : 0;
    } else {
        // Each shown row takes 19 pixels, plus a 5-pixel margin. For example, four shown rows give
        // 5 + 76 = 81.
        m_height = 5 + 19 * shownAmong(rowsInUse());
    }
    update();
}

QString PreviewLabel::sample(int which, int row) const
{
    const int code = m_rows.at(row);
    // A hidden row yields an empty string, which joinedRows relies on to leave it out.
    return code == PreviewHiddenRow ? QString() : QString::fromUtf8(previewSamples[which][code]);
}

void PreviewLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_design == 0)
        paintDesignOne(painter);
    else if (m_design == 1)
        paintDesignTwo(painter);
    else
        paintDesignThree(painter);
}

// The shown rows of the first sample from the top, the first one bold; band k
// starts at bandTop + k * step.
void PreviewLabel::paintRows(QPainter &painter, const QRect &box, const BoxStyle &style, int bandTop, int step,
                             int bandHeight, int rowCount, int limit) const
{
    painter.setPen(style.textColour);
    int band = 0;
    for (int row = 0; row < rowCount; ++row) {
        if (m_rows.at(row) == PreviewHiddenRow)
            continue;
        QFont font = style.font;
        if (row == 0)
            font.setWeight(QFont::Bold);
        painter.setFont(font);
        const QRect area(box.left(), bandTop + band * step, box.width(), bandHeight);
        painter.drawText(area, Qt::AlignCenter, cutText(sample(0, row), QFontMetrics(font), limit));
        // The band advances only for drawn rows, so the shown rows pack together from bandTop. Row
        // 0 is bold only if it is drawn.
        ++band;
    }
}

void PreviewLabel::paintLabelBox(QPainter &painter, const QRect &box, const QString &text, int rightInset) const
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setFont(font());
    // rightInset narrows the text area from the right only, which moves the centred text to the
    // left.
    painter.drawText(box.adjusted(0, 0, -rightInset, 0), Qt::AlignCenter, text);
}

void PreviewLabel::paintDesignOne(QPainter &painter) const
{
    const QRect box(30, 30, 200, m_height);
    PageBox::paint(painter, box, m_female, PageBox::brush(m_female, box, box.width()));
    // Bands are 19 pixels apart, starting 5 below the box top, which matches the height formula in
    // recompute.
    paintRows(painter, box, m_female, box.top() + 5, 19, 14, rowsInUse(), 150);
}

void PreviewLabel::paintDesignTwo(QPainter &painter) const
{
    paintLabelBox(painter, QRect(5, 5, 200, 19), tr("Mutter"));
    const QRect box(5, 24, 200, m_height);
    PageBox::paint(painter, box, m_female, PageBox::brush(m_female, box, box.width()));
    // Design 1 passes all six rows with 20-pixel bands below its "Mutter" caption.
    paintRows(painter, box, m_female, box.top(), 20, 20, 6, box.width() - 10);
}

// The shown rows of sample which among rows first to last, joined by ", ".
QString PreviewLabel::joinedRows(int which, int first, int last) const
{
    QStringList parts;
    for (int row = first; row <= last; ++row) {
        const QString text = sample(which, row);
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(QStringLiteral(", "));
}

void PreviewLabel::paintDesignThree(QPainter &painter) const
{
    // generation must be 0 to 3, because std::array::at throws for any other index. Text is cut 20
    // pixels short of the box width.
    const int width = m_widths.at(m_generation);
    const int limit = width - 20;
    if (m_generation <= 1) {
        paintLabelBox(painter, QRect(10, 10, width, 20), m_generation == 0 ? tr("Vater") : tr("Großvater"));
        const QRect box(10, 30, width, m_generation == 0 ? 230 : 118);
        PageBox::paint(painter, box, m_male, PageBox::brush(m_male, box, box.width()));
        // With every row hidden the box stays empty.
        if (m_count > 0) {
            // Each shown row gets an equal share of the box. For example, generation 0 (230 high)
            // with 5 shown rows gives 46-pixel bands, and generation 1 (118 high) with 4 gives 29.
            const int step = box.height() / m_count;
            paintRows(painter, box, m_male, box.top(), step, step, rowsInUse(), limit);
        }
        return;
    }
    if (m_generation == 2) {
        paintLabelBox(painter, QRect(10, 10, width, 20), tr("UrgroßVater"));
        const QRect box(10, 30, width, 58);
        PageBox::paint(painter, box, m_male, PageBox::brush(m_male, box, box.width()));
        painter.setPen(m_male.textColour);
        painter.setFont(m_male.font);
        const QFontMetrics metrics(m_male.font);
        // The 58-pixel box holds two lines: rows 0 and 1 joined at the top, and rows 2 and 3
        // joined 25 pixels lower.
        painter.drawText(QRect(box.left(), box.top(), width, 28), Qt::AlignCenter,
                         cutText(joinedRows(0, 0, 1), metrics, limit));
        painter.drawText(QRect(box.left(), box.top() + 25, width, 28), Qt::AlignCenter,
                         cutText(joinedRows(0, 2, 3), metrics, limit));
        return;
    }
    // In the oldest generation the upper box shows the second sample animal in the male style,
    // with a brush width of 110. The lower box shows the first sample in the female style. Both
    // texts use the male font and colour.
    paintLabelBox(painter, QRect(5, 5, width, 20), NachweisLabels::instance().label(19), 4);
    const QRect upper(5, 24, width, 20);
    const QRect lower(5, 43, width, 20);
    PageBox::paint(painter, upper, m_male, PageBox::brush(m_male, upper, 110));
    PageBox::paint(painter, lower, m_female, PageBox::brush(m_female, lower, lower.width()));
    painter.setPen(m_male.textColour);
    painter.setFont(m_male.font);
    const QFontMetrics metrics(m_male.font);
    painter.drawText(lower, Qt::AlignCenter, cutText(joinedRows(0, 0, 3), metrics, limit));
    painter.drawText(upper, Qt::AlignCenter, cutText(joinedRows(1, 0, 3), metrics, limit));
}

#include "moc_PreviewLabel.cpp"
