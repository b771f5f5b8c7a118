/*
 * Builds a row of a "Zeitraum" label, a combo of six periods and a hidden range row holding two
 * date fields and a button. Choosing an entry runs newZeitraum, which either reveals the range row
 * for "Benutzerdefiniert" or hides it (unless keepRangeShown is set) and emits periodChosen. The
 * button emits rangeRequested only after DateEdit::acceptTyped accepts both fields. period() hands
 * the combo index, today and both field dates to BookingPeriod::of.
 */
#include "PeriodChoice.h"

#include "Clock.h"
#include "DateEdit.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PeriodChoice::PeriodChoice(QWidget *parent) : PeriodChoice(parent, Options{}) {}

PeriodChoice::PeriodChoice(QWidget *parent, Options options)
    : QWidget(parent), m_options(options), m_combo(new QComboBox(this)), m_rangeRow(new QFrame(this)),
      m_from(new DateEdit(m_rangeRow)), m_to(new DateEdit(m_rangeRow)), m_button(new QPushButton(m_rangeRow))
{
    m_combo->setEditable(false);
    // The entry order has to match BookingPeriod's values, because the combo index itself is the
    // choice: ThisYear is used as an index and UserDefined is compared with one.
    m_combo->addItems({tr("Dieses Jahr"), tr("Letztes Jahr"), tr("Dieser Monat"), tr("Letzter Monat"),
                       tr("Benutzerdefiniert"), tr("ohne Angabe")});
    m_combo->setCurrentIndex(BookingPeriod::ThisYear);

    const QString from = tr("beginnend mit:");
    m_button->setIcon(themeIcon("view-filter", QStyle::SP_BrowserReload));
    m_button->setToolTip(tr("Benutzerdefinierte Buchungen anzeigen"));
    m_button->setFixedSize(options.buttonSize, options.buttonSize);
    auto *range = new QHBoxLayout(m_rangeRow);
    range->setContentsMargins(0, 0, 0, 0);
    // With leadingBlank the label reads " beginnend mit:", with one extra space in front.
    range->addWidget(new QLabel(options.leadingBlank ? QLatin1Char(' ') + from : from, m_rangeRow));
    range->addWidget(m_from);
    range->addWidget(new QLabel(tr("bis:"), m_rangeRow));
    range->addWidget(m_to);
    range->addWidget(m_button);
    // The range row stays hidden until the user-defined entry is chosen in newZeitraum.
    m_rangeRow->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Zeitraum: "), this));
    layout->addWidget(m_combo);
    layout->addWidget(m_rangeRow);
    layout->addStretch(1);

    // QComboBox::activated fires on every user choice, also when the same entry is picked again,
    // so choosing the current period again emits periodChosen again.
    connect(m_combo, &QComboBox::activated, this, &PeriodChoice::newZeitraum);
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (DateEdit::acceptTyped({m_from, m_to}))
            emit rangeRequested();
    });
}

int PeriodChoice::choice() const
{
    return m_combo->currentIndex();
}

BookingPeriod PeriodChoice::period() const
{
    return BookingPeriod::of(choice(), Clock::today(), m_from->date(), m_to->date());
}

BookingPeriod PeriodChoice::userRange() const
{
    return BookingPeriod::between(m_from->date(), m_to->date());
}

void PeriodChoice::newZeitraum(int choice)
{
    // The user-defined entry emits nothing here; its rows are asked for only through the range
    // button.
    if (choice == BookingPeriod::UserDefined) {
        m_rangeRow->show();
        return;
    }
    if (!m_options.keepRangeShown)
        m_rangeRow->hide();
    emit periodChosen(choice);
}

#include "moc_PeriodChoice.cpp"
