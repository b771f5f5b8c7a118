/*
 * Combines a line edit for date mode, a read-only placeholder line edit for no-date mode, a toggle
 * button and a calendar pop-up made on first use. m_date holds the last good date, kept between
 * the earliest date and the optional maximum. The editor's text may differ from it while the user
 * types: typed updates m_date only when the text parses, and settle brings the two together on
 * focus-out and Enter. One event filter on both line edits handles keys and focus changes. Mode
 * changes and real date changes emit textChanged.
 */
#include "DateEdit.h"

#include "Clock.h"
#include "DateArithmetic.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "TemplateText.h"
#include "ThemeIcon.h"

#include <QAction>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include <algorithm>

namespace {
// Shown in no-date mode: a click gives a date.
const char *const calendarSheet[] = {
    "12 15 5 1",
    "  c None",
    "# c #000000",
    "w c #FFFFFF",
    "r c #D01010",
    "g c #808080",
    " g g  g  g  ",
    "############",
    "#wwwwwwwwww#",
    "#wwwwwrrwww#",
    "#wwwwrrrwww#",
    "#wwwrrrrwww#",
    "#wwwwwrrwww#",
    "#wwwwwrrwww#",
    "#wwwwwrrwww#",
    "#wwwwwrrwww#",
    "#wwwwwrrwww#",
    "#wwwwrrrrww#",
    "#wwwwwwwwww#",
    "#wwwwwwwwwg#",
    "############",
};

// Shown in date mode: a click takes the date away.
const char *const blueCross[] = {
    "16 14 4 1",
    "  c None",
    "b c #2626C8",
    "k c #000000",
    "g c #808080",
    "kbbg         kbb",
    " kbbg       kbbg",
    "  kbbg     kbbg ",
    "   kbbg   kbbg  ",
    "    kbbg kbbg   ",
    "     kbbgbbg    ",
    "      kbbbg     ",
    "      kbbbg     ",
    "     kbbgbbg    ",
    "    kbbg kbbg   ",
    "   kbbg   kbbg  ",
    "  kbbg     kbbg ",
    " kbbg       kbbg",
    "kbbg         kbb",
};

// Lower bound of every field: bounded raises earlier dates to it, and the calendar offers none
// before it.
const QDate earliestDate(1950, 1, 1);

// Each use reads the setting anew; a field takes its length limit and validator from it once, when
// it is constructed.
QString userFormat()
{
    return QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1());
}

// What may be typed: digits and the characters of the format that are no letters,
// up to the format's length.
QValidator *typingValidator(QObject *parent)
{
    const QString format = userFormat();
    QString separators;
    // Collects each character of the format that is neither letter nor digit, once each; a format
    // that joins its parts with dots gives just ".".
    for (const QChar c : format) {
        if (!c.isLetterOrNumber() && !separators.contains(c))
            separators.append(c);
    }
    // Only the characters and the length are checked, not their order, so "3.2." passes while
    // typing and is refused later by acceptTyped. escape keeps a separator from acting as a regex
    // metacharacter inside the class.
    const QString pattern = QStringLiteral("[0-9%1]{0,%2}")
                                .arg(QRegularExpression::escape(separators))
                                .arg(format.size());
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}
} // namespace

DateEdit::DateEdit(QWidget *parent, int upperLimit, bool dateRequired)
    : QWidget(parent)
    , m_dateRequired(dateRequired)
    , m_minimum(earliestDate)
    , m_editor(new QLineEdit(this))
    , m_placeholder(new QLineEdit(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Only the value 1 sets a maximum; any other value leaves the field unbounded above.
    if (upperLimit == 1)
        m_maximum = Clock::today();
    // Today, clamped, so the field holds a valid date in range even before any text is set.
    m_date = bounded(Clock::today());
    m_editor->setObjectName(QStringLiteral("dateText"));
    m_editor->setMaxLength(int(userFormat().size()));
    m_editor->setValidator(typingValidator(m_editor));
    m_editor->setText(userDateText(m_date));
    QAction *popUp = m_editor->addAction(themeIcon("view-calendar", QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(popUp, &QAction::triggered, this, &DateEdit::showCalendar);
    // typed keeps m_date in step with each edit; the second connection passes every edit on to
    // callers unfiltered.
    connect(m_editor, &QLineEdit::textEdited, this, &DateEdit::typed);
    connect(m_editor, &QLineEdit::textEdited, this, &DateEdit::textEdited);
    // The filter is installed on both line edits, and eventFilter tells them apart by watched.
    m_editor->installEventFilter(this);
    // Wide enough for the date and the pop-up's button in any style.
    m_editor->setMinimumWidth(m_editor->fontMetrics().horizontalAdvance(m_editor->text() + QStringLiteral("00")) + 30);

    m_placeholder->setObjectName(QStringLiteral("noDate"));
    m_placeholder->setReadOnly(true);
    m_placeholder->setText(QStringLiteral("--.--.----"));
    m_placeholder->installEventFilter(this);

    // The button has to exist before either mode function runs, since both set its icon and
    // tooltip.
    createButton();
    // A required field hides the button, so the user cannot switch to no-date mode; settle does
    // not enter it on empty text either.
    if (dateRequired) {
        m_button->hide();
        enterDateMode();
    } else {
        enterNoDateMode();
    }

    // Both line edits sit in the layout, but the mode functions keep only one of them visible.
    layout->addWidget(m_editor);
    layout->addWidget(m_placeholder);
    layout->addWidget(m_button);
}

void DateEdit::createButton()
{
    m_button = new QPushButton(this);
    m_button->setAutoFillBackground(true);
    m_button->setFixedSize(16, 16);
    m_button->setIcon(QPixmap(calendarSheet));
    QPalette palette = m_button->palette();
    palette.setColor(QPalette::Window, QColor(193, 197, 225));
    m_button->setPalette(palette);
    m_button->setToolTip(tr("Anklicken, um das Datum zu bearbeiten"));
    connect(m_button, &QPushButton::clicked, this, &DateEdit::pushTheButton);
}

void DateEdit::setDateText(const QString &text)
{
    // A text not starting with a digit, such as "" or "-", means no date.
    if (text.isEmpty() || !text.at(0).isDigit()) {
        enterNoDateMode();
        return;
    }
    enterDateMode();
    // As the date module writes it, in any case of "dd"; else read at the format's places.
    const QDate written = typedUserDate(text);
    const QDate date = written.isValid() ? written : parseDate(text);
    showDate(date.isValid() ? bounded(date) : m_date); // no valid date: the field keeps its date
}

void DateEdit::setDate(const QDate &date)
{
    // showDate runs before enterDateMode so that the text enterDateMode writes from m_date is
    // already the new date.
    if (!date.isValid())
        return;
    showDate(bounded(date));
    if (m_noDate)
        enterDateMode();
}

void DateEdit::clearDate()
{
    enterNoDateMode();
}

QString DateEdit::dateText() const
{
    // m_date keeps the last date in this mode, but it is not reported here.
    if (m_noDate)
        return QString();
    const QString shown = m_editor->text();
    const QDate typed = typedUserDate(shown);
    // A parsed date comes back clamped and rewritten in the user format even while the editor
    // still shows the raw typing; a year before 1950 comes back as the earliest date.
    return typed.isValid() ? userDateText(bounded(typed)) : shown;
}

QDate DateEdit::date() const
{
    return m_date;
}

bool DateEdit::acceptTyped()
{
    // settle runs first, so an emptied optional field has already become no-date and passes.
    settle();
    if (m_noDate || typedUserDate(m_editor->text()).isValid())
        return true;
    // The tab is brought to the front before the message, so the field is in view when the box
    // closes.
    showItsPage();
    MessageBoxes::warning(this, tr("Ouupss..."),
                          fillTemplate(tr("Das Datum ist inkorrekt?!<br>Das kann für das Datum selbst oder dessen "
                                          "Format gelten.<br>Es wird folgendes Format erwartet:<br><br>%1<br><br>"
                                          "Bitte verbessern Sie Ihre Eingabe!"),
                                       {userFormat().toHtmlEscaped()}));
    m_editor->setFocus();
    m_editor->selectAll();
    return false;
}

bool DateEdit::acceptTyped(std::initializer_list<DateEdit *> fields)
{
    // all_of stops at the first false, so later fields are not checked and the focus stays on the
    // refused one.
    return std::all_of(fields.begin(), fields.end(), [](DateEdit *field) { return field->acceptTyped(); });
}

// What leaving the field makes of the typing: a date shows as the field holds
// it, an emptied optional date is none; anything else stays as typed.
void DateEdit::settle()
{
    if (m_noDate)
        return;
    const QString shown = m_editor->text();
    const QDate typed = typedUserDate(shown);
    // Rewrites the editor in the user format of the clamped date.
    if (typed.isValid())
        showDate(bounded(typed));
    else if (shown.isEmpty() && !m_dateRequired)
        enterNoDateMode();
}

// A field refused on a tab not shown is brought to the front, where its text can be mended.
void DateEdit::showItsPage()
{
    // Walks every ancestor, so each tab widget of a nested set switches to the page that holds the
    // field.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(up);
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(this))
                tabs->setCurrentIndex(page);
        }
    }
}

QCalendarWidget *DateEdit::calendarWidget()
{
    // Created once and parented to the field; Qt::Popup makes it a pop-up window.
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setMinimumDate(m_minimum);
        if (m_maximum.isValid())
            m_calendar->setMaximumDate(m_maximum);
        // A click sets the date, switching to date mode if needed, and gives the focus back to the
        // editor.
        connect(m_calendar, &QCalendarWidget::clicked, this, [this](const QDate &date) {
            m_calendar->hide();
            setDate(date);
            m_editor->setFocus();
        });
        // activated only hides the pop-up; it sets no date of its own.
        connect(m_calendar, &QCalendarWidget::activated, m_calendar, &QWidget::hide);
    }
    return m_calendar;
}

void DateEdit::showCalendar()
{
    QCalendarWidget *calendar = calendarWidget();
    const QDate typed = typedUserDate(m_editor->text());
    // Opens on the typed date when it parses, else on the last date held.
    calendar->setSelectedDate(typed.isValid() ? bounded(typed) : m_date);
    // Placed just below the editor's bottom-left corner.
    calendar->move(m_editor->mapToGlobal(QPoint(0, m_editor->height())));
    calendar->show();
    calendar->setFocus();
}

void DateEdit::pushTheButton()
{
    if (m_noDate)
        enterDateMode();
    else
        enterNoDateMode();
}

void DateEdit::modOnDate(const QDate &date)
{
    // Within this file it is called only after m_date has actually changed.
    emit textChanged(userDateText(date));
}

bool DateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The placeholder acts only on digit keys; everything else passes through.
    if (watched == m_placeholder)
        return typedInPlaceholder(event);
    if (watched != m_editor)
        return false;
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // The pop-up and a window change leave the typing where it is.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            settle();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Returning true swallows the key, so the line edit does not also act on it.
    switch (key->key()) {
    case Qt::Key_Up:
        return stepDays(1);
    case Qt::Key_Down:
        // Alt+Down opens the pop-up; plain Down steps back one day.
        if (key->modifiers() & Qt::AltModifier) {
            showCalendar();
            return true;
        }
        return stepDays(-1);
    case Qt::Key_F4:
        showCalendar();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // What is no date goes on as typed: the window's check on its default button speaks.
        settle();
        // Returning false lets Enter go on to the window's default button.
        return false;
    default:
        return false;
    }
}

// A digit typed while no date is set starts a date with it.
bool DateEdit::typedInPlaceholder(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The key's text is tested rather than its code, so keys that give no text are ignored.
    if (key->text().isEmpty() || !key->text().at(0).isDigit())
        return false;
    enterDateMode();
    m_editor->setFocus();
    // The digit replaces the text that enterDateMode has just filled from m_date. typed is called
    // directly because setText does not emit textEdited.
    m_editor->setText(key->text());
    typed(m_editor->text());
    return true;
}

void DateEdit::typed(const QString &text)
{
    const QDate typed = typedUserDate(text);
    // Text that is no date leaves m_date as it was, and a date equal to the held one after
    // clamping emits nothing.
    if (!typed.isValid() || bounded(typed) == m_date)
        return;
    const QDate date = bounded(typed);
    m_date = date;
    modOnDate(date);
}

void DateEdit::showDate(const QDate &date)
{
    // Compared before assigning, so modOnDate fires only on a real change; the text is set only
    // when it differs, so typing that already matches stays untouched.
    const bool changed = date != m_date;
    m_date = date;
    const QString text = userDateText(date);
    if (m_editor->text() != text)
        m_editor->setText(text);
    if (changed)
        modOnDate(date);
}

QDate DateEdit::bounded(const QDate &date) const
{
    // With the maximum at today, a typed date next year gives today.
    if (date < m_minimum)
        return m_minimum;
    if (m_maximum.isValid() && date > m_maximum)
        return m_maximum;
    return date;
}

bool DateEdit::stepDays(int days)
{
    const QDate typed = typedUserDate(m_editor->text());
    // Steps from the typed date when it parses, else from the held one; selectAll lets the next
    // typing replace the whole text.
    showDate(bounded((typed.isValid() ? typed : m_date).addDays(days)));
    m_editor->selectAll();
    return true;
}

// The mode is kept in a flag rather than read from the editor's visibility,
// which is false for every child until the window is first shown.
void DateEdit::enterDateMode()
{
    m_noDate = false;
    // Refills the editor from m_date, dropping any text that was not a date.
    m_editor->setText(userDateText(m_date));
    m_placeholder->hide();
    m_editor->show();
    m_button->setIcon(QPixmap(blueCross));
    m_button->setToolTip(tr("<qt>Anklicken, um <b>kein</b> Datum zu setzen</qt>"));
    // Emitted even when the field was already in date mode, for example when setDateText is called
    // again.
    emit textChanged(userDateText(m_date));
}

void DateEdit::enterNoDateMode()
{
    m_noDate = true;
    m_button->setIcon(QPixmap(calendarSheet));
    m_button->setToolTip(tr("Anklicken, um das Datum zu bearbeiten"));
    m_editor->hide();
    m_placeholder->show();
    // Empty text tells listeners there is no date; m_date is kept for date() and for the next
    // switch back.
    emit textChanged(QString());
}

#include "moc_DateEdit.cpp"
