/*
 * Draws the breeding-date timeline on a fixed pixel layout centred on the frame's vertical middle
 * and makes the four span numbers clickable. The spans are read from consecutive program settings
 * at construction. setDeckDate derives the date texts from a start date and those spans, and
 * paintEvent draws the texts, captions and span fields. A click on a span opens DayDelayDlg,
 * writes the new value back to its setting and recomputes from the date list's current entry.
 * Outside free mode, a calendar button beside the date list picks any start date.
 */
#include "DDPaint.h"

#include "CalendarDlg.h"
#include "Clock.h"
#include "DayDelayDlg.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreBreeding.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
// Dates in the list and in the drawn boxes all use this form, and setNewDeckDate parses list
// entries with it.
const QString DayFormat = QStringLiteral("dd.MM.yyyy");
// Span i is read from and written to setting key FirstSpanKey + i, so the settings follow the
// order of the Span enum.
constexpr int FirstSpanKey = int(SettingId::ModNd);

// A rectangle given by its inclusive corners.
QRect box(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// Blank texts, used at construction and when a female is chosen, so the boxes draw empty until
// dates are computed.
QStringList emptyDates() { return QStringList(6, QString()); }
} // namespace

DDPaint::DDPaint(QWidget *parent, bool free)
    : QFrame(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 251, 231));
    setPalette(colours);
    setAutoFillBackground(true);
    setMouseTracking(true);

    m_combo = new QComboBox(this);
    m_combo->setEditable(false);
    // The free calculator has no calendar button here, so its date list takes the button's room as
    // well: 132 pixels wide instead of 110.
    m_combo->setGeometry(20, 115, free ? 132 : 110, 26);
    if (!free) {
        auto *calendar = new QPushButton(this);
        calendar->setGeometry(132, 118, 20, 20);
        calendar->setIcon(themeIcon("view-calendar", QStyle::SP_FileDialogDetailedView));
        calendar->setIconSize(QSize(16, 16));
        connect(calendar, &QPushButton::clicked, this, &DDPaint::setDate);
    }
    connect(m_combo, &QComboBox::textActivated, this, &DDPaint::setNewDeckDate);

    // One span per Span index, read in enum order.
    const ProgramSettings &settings = ProgramSettings::instance();
    for (int span = 0; span < SpanCount; ++span)
        m_spans.append(settings.readInt(FirstSpanKey + span));
    m_dates = emptyDates();
}

void DDPaint::setDeckDate(const QDate &start, bool insert)
{
    m_dates.clear();
    if (insert && start.isValid()) {
        // The new date goes to the top of the list and becomes its current entry, so later
        // recomputations start from it.
        m_combo->insertItem(0, start.toString(DayFormat));
        m_combo->setCurrentIndex(m_combo->findText(start.toString(DayFormat), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // An invalid start date gives empty texts.
    const QDate birth = start.addDays(m_spans[Gestation]);
    // Texts follow the DateText order. Next mating, separation and hand-over are counted from the
    // birth, not from the start: with a gestation of 30 and a separation of 40 days, the
    // separation falls 70 days after the start.
    m_dates << start.toString(DayFormat) << birth.addDays(m_spans[NextMating]).toString(DayFormat)
            << birth.toString(DayFormat) << birth.addDays(m_spans[Separation]).toString(DayFormat)
            << birth.addDays(m_spans[HandOver]).toString(DayFormat);
    update();
}

void DDPaint::setNewDeckDate(const QString &dateText)
{
    setDeckDate(QDate::fromString(dateText, DayFormat), false);
}

// The calendar opens at the date list's current entry; an accepted date is added to the list and
// computed.
void DDPaint::setDate()
{
    CalendarDlg dialog(this, QDate::fromString(m_combo->currentText(), DayFormat), QString());
    if (dialog.exec() == QDialog::Accepted)
        setDeckDate(dialog.chosenDate(), true);
}

// The female's mating dates replace the list; with none, today's date is entered and used instead.
void DDPaint::setWeibchen(const QString &animalKey)
{
    m_female = animalKey;
    m_dates = emptyDates();
    m_combo->clear();
    m_combo->addItems(ObjectDataStore::instance().breeding().getZuchtpaarDates(animalKey));
    if (!m_combo->currentText().isEmpty())
        setNewDeckDate(m_combo->currentText());
    else
        setDeckDate(Clock::today(), true);
    update();
}

// Span field rectangles in Span order, each 30 by 30 pixels and placed relative to the middle c.
// The gestation field sits on the line from mating to birth, and the other three sit beside the
// lines to the next-mating, separation and hand-over boxes.
QList<QRect> DDPaint::spanFields(int c)
{
    return {box(393, c - 47, 422, c - 18), box(174, c - 3, 203, c + 26), box(393, c - 3, 422, c + 26),
            box(393, c + 42, 422, c + 71)};
}

QRect DDPaint::captionBar(const QRect &bar, const QString &caption, const QFont &font)
{
    const int needed = QFontMetrics(font).horizontalAdvance(caption) + 8;
    if (needed <= bar.width())
        return bar;
    // Example: a bar 130 wide whose caption needs 141 pixels (advance plus 8) gets more = 11 and
    // grows by 5 to the left and 6 to the right, keeping its middle.
    const int more = needed - bar.width();
    return bar.adjusted(-more / 2, 0, more - more / 2, 0);
}

void DDPaint::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // Every position below is a fixed pixel offset from this middle row, matching spanFields.
    const int c = height() / 2;
    QPainter painter(this);
    painter.setPen(QPen(Qt::darkBlue, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // box is inclusive, and drawRect with a one-pixel pen draws one pixel beyond the right and
    // bottom edges; that is why the outlines here and in the boxes are shrunk by one.
    painter.drawRect(box(2, 2, width() - 3, height() - 3).adjusted(0, 0, -1, -1));

    const auto dateBox = [&](const QRect &rect, const QString &text) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.drawText(rect, Qt::AlignCenter, text);
    };
    // The start date has no box of its own: the date list under the first caption stands in for
    // it.
    dateBox(box(229, c, 358, c + 25), m_dates.value(BirthText));
    dateBox(box(438, c - 78, 567, c - 53), m_dates.value(NextMatingText));
    dateBox(box(438, c, 567, c + 25), m_dates.value(SeparationText));
    dateBox(box(438, c + 78, 567, c + 103), m_dates.value(HandOverText));

    QFont bold = font();
    bold.setBold(true);
    const auto caption = [&](const QRect &bar, const QString &text) {
        const QRect rect = captionBar(bar, text, bold);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::darkGray);
        painter.drawRect(rect);
        painter.setPen(Qt::yellow);
        painter.setFont(bold);
        painter.drawText(rect, Qt::AlignCenter, text);
        painter.setFont(font());
    };
    caption(box(20, c - 26, 149, c - 5), tr("gedeckt am:"));
    caption(box(229, c - 26, 358, c - 5), tr("Geburt:"));
    caption(box(438, c - 104, 567, c - 83), tr("nächster Decktermin:"));
    caption(box(438, c - 26, 567, c - 5), tr("Trennung:"));
    caption(box(438, c + 52, 567, c + 73), tr("Abgabe:"));

    painter.setPen(Qt::black);
    painter.drawLine(149, c + 12, 229, c + 12);
    for (const int y : {c - 66, c + 12, c + 90})
        painter.drawLine(358, c + 12, 438, y);

    // The rectangles are kept so that spanAt hit-tests against what was last drawn.
    m_areas = spanFields(c);
    painter.setBrush(Qt::white);
    for (int span = 0; span < SpanCount; ++span) {
        painter.drawRoundedRect(m_areas[span].adjusted(0, 0, -1, -1), 80, 80, Qt::RelativeSize);
        painter.drawText(m_areas[span], Qt::AlignCenter, QString::number(m_spans[span]));
    }
}

int DDPaint::spanAt(const QPoint &point) const
{
    // Before the first paint no rectangles are kept, so they are computed from the current height.
    const QList<QRect> areas = m_areas.isEmpty() ? spanFields(height() / 2) : m_areas;
    for (int span = 0; span < areas.size(); ++span) {
        if (areas[span].contains(point))
            return span;
    }
    return -1;
}

void DDPaint::mouseMoveEvent(QMouseEvent *event)
{
    if (spanAt(event->position().toPoint()) >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QFrame::mouseMoveEvent(event);
}

// Clicks outside the span fields are ignored. An accepted value replaces the span and its setting,
// and the dates are recomputed only when the date list has a current entry.
void DDPaint::mousePressEvent(QMouseEvent *event)
{
    const int span = spanAt(event->position().toPoint());
    if (span < 0)
        return;
    DayDelayDlg dialog(this, span, m_spans[span]);
    if (dialog.exec() == QDialog::Accepted) {
        m_spans[span] = dialog.value();
        ProgramSettings::instance().writeString(FirstSpanKey + span, QString::number(dialog.value()));
        if (!m_combo->currentText().isEmpty())
            setNewDeckDate(m_combo->currentText());
    }
    unsetCursor();
}

#include "moc_DDPaint.cpp"
