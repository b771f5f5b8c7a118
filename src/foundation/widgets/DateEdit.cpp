#include "DateEdit.h"

#include "Clock.h"
#include "DateArithmetic.h"
#include "ProgramSettings.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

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

const QDate earliestDate(1950, 1, 1);
} // namespace

DateEdit::DateEdit(QWidget *parent, int upperLimit, bool dateRequired)
    : QWidget(parent)
    , m_editor(new QDateEdit(this))
    , m_placeholder(new QLineEdit(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_editor->setCalendarPopup(true);
    m_editor->setDisplayFormat(QString::fromLatin1(ProgramSettings::instance().qtDateFormatLatin1()));
    if (upperLimit == 1)
        m_editor->setMaximumDate(Clock::today());
    m_editor->setMinimumDate(earliestDate);
    m_editor->setDate(Clock::today());

    m_placeholder->setReadOnly(true);
    m_placeholder->setText(QStringLiteral("--.--.----"));

    createButton();
    if (dateRequired) {
        m_button->hide();
        enterDateMode();
    } else {
        enterNoDateMode();
    }

    layout->addWidget(m_editor);
    layout->addWidget(m_placeholder);
    layout->addWidget(m_button);
    connect(m_editor, &QDateEdit::dateChanged, this, &DateEdit::modOnDate);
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
    if (text.isEmpty() || !text.at(0).isDigit()) {
        enterNoDateMode();
        return;
    }
    enterDateMode();
    m_editor->setDate(parseDate(text)); // the editor ignores an invalid date and clamps to its range
}

void DateEdit::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_editor->setDate(date);
    if (m_noDate)
        enterDateMode();
}

void DateEdit::clearDate()
{
    enterNoDateMode();
}

QString DateEdit::dateText() const
{
    return m_noDate ? QString() : dayString(m_editor->date());
}

QDate DateEdit::date() const
{
    return m_editor->date();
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
    emit textChanged(dayString(date));
}

// The mode is kept in a flag rather than read from the editor's visibility,
// which is false for every child until the window is first shown.
void DateEdit::enterDateMode()
{
    m_noDate = false;
    m_placeholder->hide();
    m_editor->show();
    m_button->setIcon(QPixmap(blueCross));
    m_button->setToolTip(tr("<qt>Anklicken, um <b>kein</b> Datum zu setzen</qt>"));
    emit textChanged(m_editor->text());
}

void DateEdit::enterNoDateMode()
{
    m_noDate = true;
    m_button->setIcon(QPixmap(calendarSheet));
    m_button->setToolTip(tr("Anklicken, um das Datum zu bearbeiten"));
    m_editor->hide();
    m_placeholder->show();
    emit textChanged(QString());
}

QString DateEdit::dayString(const QDate &date) const
{
    return date.toString(QString::fromLatin1(ProgramSettings::instance().qtDateFormatLatin1()));
}
