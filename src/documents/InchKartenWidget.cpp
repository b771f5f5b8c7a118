/*
 * Paints up to nine small or six large stable cards onto one landscape sheet. Each card's data is
 * read by key, and its colours and shown rows come from the settings and the settings menu. The
 * format is read again whenever the keys change and fixes the title rectangles, which decide where
 * each card goes and how many are drawn. Screen painting applies a zoom shared by every such view;
 * output paints at the device's paper size without it.
 */
#include "InchKartenWidget.h"

#include "PageText.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StableCard.h"
#include "StableCardMenu.h"
#include "ThemeIcon.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace {
// Height of a card's grey border: the last of seven rows starts at 70 + 6 × 22 = 202 and, 19
// pixels high, ends at 221, inside it.
constexpr int InchCardHeight = 227;
constexpr int InchTitleBand = 30;
constexpr int InchRowPitch = 22;

// One zoom for every painted card view of the run.
QTransform &inchCardZoom()
{
    // A function-local static, so every view reads and writes the same transform.
    static QTransform zoom;
    return zoom;
}

const qreal InchZoomFactors[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3};
} // namespace

InchKartenWidget::InchKartenWidget(QWidget *parent)
    : PaintedSheet(QPageLayout::Landscape, tr("Die Stallkarten konnten nicht ausgegeben werden:\n%1"), parent)
    , m_menu(new StableCardMenu(
          {int(SettingId::Sk2Colme), int(SettingId::Sk2Colwom), int(SettingId::Sk2Fonme), int(SettingId::Sk2Fonwom),
           int(SettingId::Sk2Colequ), int(SettingId::StakaBasis2), 7,
           tr("Es können maximal sieben Datenzeilen angezeigt werden!\nBitte entfernen Sie eine Datenart, bevor Sie "
              "eine neue auswählen.")},
          this))
{
    m_paper = pageSize();
    // A reported width below 840 is taken as unusable and replaced by the fixed 1040 by 690 sheet.
    if (m_paper.width() - 40 < 800)
        m_paper = QSize(1040, 690);
    // Opening a new view resets the shared zoom to 100 % for all views.
    inchCardZoom().reset();
    setFixedSize(m_paper);
    readFormat();
    connect(m_menu, &StableCardMenu::changed, this, qOverload<>(&QWidget::update));
    connect(m_menu, &StableCardMenu::made, this, &InchKartenWidget::addScaleMenu);
}

QFont InchKartenWidget::titleFont()
{
    QFont font(QStringLiteral("Ms Sans Serif"), 14, QFont::Bold);
    font.setItalic(false);
    // The family is seldom installed: its name stays, a sans face draws it.
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Ms Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    return font;
}

void InchKartenWidget::readFormat()
{
    m_large = ProgramSettings::instance().readInt(SettingId::StableCardLarge) == 1;
    // Titles are laid out row by row: in the small format, index 3 is the first card of the second
    // row, at 40, 271; the large format's two columns give six cards.
    const QList<int> columns = m_large ? QList<int>{10, 431} : QList<int>{40, 309, 578};
    const QList<int> rows = m_large ? QList<int>{10, 241, 472} : QList<int>{40, 271, 502};
    m_titles.clear();
    for (int y : rows)
        for (int x : columns)
            m_titles.append(QRect(x, y, cardWidth(), 20));
}

int InchKartenWidget::cardWidth() const
{
    return m_large ? 417 : 265;
}

qreal InchKartenWidget::zoom() const
{
    return inchCardZoom().m11();
}

void InchKartenWidget::setAnimals(const QStringList &keys)
{
    // The format is read again here so that a changed card size setting takes effect with the next
    // set of cards.
    readFormat();
    m_keys = keys;
    update();
}

void InchKartenWidget::setBlankCards(int count)
{
    readFormat();
    m_keys = QStringList(count, QString());
    update();
}

void InchKartenWidget::paintSheet(QPainter &painter, const Target &target)
{
    if (target.output()) {
        paintCards(painter, target.paper.size());
        return;
    }
    painter.setWorldTransform(inchCardZoom());
    paintCards(painter, m_paper);
}

void InchKartenWidget::paintCards(QPainter &painter, const QSize &paper)
{
    painter.setPen(Qt::black);
    painter.fillRect(QRect(QPoint(0, 0), paper), Qt::white);
    // Keys beyond the format's card count are not drawn: twelve keys in the small format show only
    // the first nine.
    for (int k = 0; k < m_keys.size() && k < m_titles.size(); ++k)
        paintCard(painter, m_keys.at(k), m_titles.at(k));
}

void InchKartenWidget::paintCard(QPainter &painter, const QString &key, const QRect &title)
{
    const StableCard card = StableCard::read(key, StableCard::Painted);
    ProgramSettings &settings = ProgramSettings::instance();
    const int x = title.x();
    const int y = title.y();
    const int W = cardWidth();

    painter.fillRect(QRect(x, y, W, InchTitleBand), QColor(214, 237, 223));
    painter.setFont(titleFont());
    painter.drawText(QRect(x, y, W, InchTitleBand), Qt::AlignCenter, card.name);
    painter.setFont(font());
    painter.drawText(QRect(x, y + 40, W, 20), Qt::AlignCenter, card.kennel);

    // With the equal-colours setting on, every card uses the male background; the text colour
    // always follows the sex.
    const bool equal = settings.readInt(SettingId::Sk2Colequ) != 0;
    const QColor background
        = settings.readColor(!equal && card.female ? SettingId::Sk2Colwom : SettingId::Sk2Colme);
    const QColor text = settings.readColor(card.female ? SettingId::Sk2Fonwom : SettingId::Sk2Fonme);
    const QList<bool> rows = m_menu->rows();
    // The values start 79 pixels into the card, as the captions fit there in
    // the Windows dialog font; a wider face moves them on, so that no caption
    // runs into its value.
    int caption = 79;
    // Only shown rows count. Example: a shown caption 90 pixels wide moves the values to 104.
    for (int i = 0; i < StableCard::RowCount; ++i) {
        if (rows.at(i))
            caption = qMax(caption, painter.fontMetrics().horizontalAdvance(StableCard::Captions[i]) + 14);
    }
    // Rows start 70 pixels below the title's top, under the title band and the kennel line, and
    // follow each other every 22 pixels with a field 19 pixels high.
    int r = y + 70;
    for (int i = 0; i < StableCard::RowCount; ++i) {
        if (!rows.at(i))
            continue;
        painter.fillRect(QRect(QPoint(x + caption, r), QPoint(x + W - 2, r + 19)), background);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(x + 10, r), QPoint(x + caption + 10, r + 19)), Qt::AlignLeft | Qt::AlignVCenter,
                         StableCard::Captions[i]);
        QString value = card.values[i];
        // Only the breed colour is shortened, to the room right of the caption.
        if (i == StableCard::BreedColour)
            value = PageText::cutToWidth(painter.fontMetrics(), value, W - caption - 11, 3);
        painter.setPen(text);
        painter.drawText(QRect(QPoint(x + caption + 10, r), QPoint(x + W + 8, r + 19)),
                         Qt::AlignLeft | Qt::AlignVCenter, value);
        r += InchRowPitch;
    }
    painter.setPen(Qt::lightGray);
    // Shrunk by one pixel so that the border stays within the card's width and height.
    painter.drawRect(QRect(x, y, W, InchCardHeight).adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
}

bool InchKartenWidget::printCards()
{
    return printWithDialog();
}

bool InchKartenWidget::pdfCards()
{
    return savePdf();
}

void InchKartenWidget::showSettingsMenu(const QPoint &point)
{
    m_menu->menu()->popup(mapToGlobal(point - QPoint(250, 0)));
}

void InchKartenWidget::contextMenuEvent(QContextMenuEvent *event)
{
    m_menu->menu()->popup(event->globalPos());
}

void InchKartenWidget::addScaleMenu(QMenu *menu)
{
    QMenu *scale = menu->addMenu(themeIcon("zoom-in", QStyle::SP_ArrowUp), tr("Skalieren"));
    auto *group = new QActionGroup(scale);
    group->setExclusive(true);
    // Steps 0 to 7 stand for 100 % down to 30 % in tens, matching InchZoomFactors; each step is
    // carried in its action's data.
    for (int step = 0; step < 8; ++step) {
        QAction *action = scale->addAction(QStringLiteral("%1%").arg(100 - 10 * step));
        action->setCheckable(true);
        action->setChecked(step == 0);
        action->setData(step);
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, [this](QAction *action) { setScale(action->data().toInt()); });
}

void InchKartenWidget::setScale(int step)
{
    // Only this view repaints at once; other views pick up the shared transform at their next
    // paint, and scaling() passes the step on.
    if (step < 0 || step > 7)
        return;
    QTransform &zoom = inchCardZoom();
    zoom.reset();
    zoom.scale(InchZoomFactors[step], InchZoomFactors[step]);
    update();
    emit scaling(step);
}

#include "moc_InchKartenWidget.cpp"
