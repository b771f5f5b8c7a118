/*
 * Edits one appointment through a form of title, category, priority, optional time and
 * description, either creating a new one for a given day or changing one loaded by ID. load pairs
 * each stored value with how its field shows it. edited builds the appointment from the loaded one
 * and writes a field's stored text back when the user left that field as shown. save checks only
 * what changed, adds or modifies through the calendar store, and reports one of four outcomes,
 * which the OK button and the close box act on differently.
 */
#include "DateWidgetDlg.h"

#include "ColumnLimit.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ComboText.h"
#include "ProgramSettings.h"
#include "StorableText.h"
#include "StoreCalendar.h"
#include "StoreColumns.h"
#include "WriteCheck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTextEdit>

#include <algorithm>

namespace {
// The usual title limit; load widens it to fit a longer stored title.
constexpr int TitleLength = 28;
// Stored for an untimed appointment; load treats any stored time containing two dashes as untimed.
const QString NoTime = QStringLiteral("--:--");
const QString TimeFormat = QStringLiteral("hh:mm");
const QString DayFormat = QStringLiteral("dd.MM.yyyy"); // how the store reads and returns the day

// "10:45", "9.45", "1045" and "945": the hour's one or two digits, a colon, a
// point or nothing, and the minutes' two.
QTime typedTime(const QString &text)
{
    // Hours 0 to 23 with an optional leading digit and minutes 00 to 59: "945" gives 09:45, "145"
    // backtracks to 01:45, while "24:00" and "9:5" fail.
    static const QRegularExpression form(QStringLiteral("^([01]?[0-9]|2[0-3])[:.]?([0-5][0-9])$"));
    const QRegularExpressionMatch match = form.match(text);
    return match.hasMatch() ? QTime(match.captured(1).toInt(), match.captured(2).toInt()) : QTime();
}
} // namespace

const QStringList &DateWidgetDlg::categoryNames()
{
    static const QStringList names{QStringLiteral("Common"), QStringLiteral("Information"), QStringLiteral("Disease"),
                                   QStringLiteral("Event"),  QStringLiteral("Cleaning"),    QStringLiteral("Other")};
    return names;
}

const QStringList &DateWidgetDlg::priorityNames()
{
    static const QStringList names{QStringLiteral("Very important"), QStringLiteral("Important"), QStringLiteral("Basic"),
                                   QStringLiteral("Minor"), QStringLiteral("Uninteresting")};
    return names;
}

DateWidgetDlg::DateWidgetDlg(QWidget *parent, const QString &terminId, const QDate &day)
    : QDialog(parent), m_terminId(terminId), m_day(day)
{
    buildControls();
    if (m_terminId.isEmpty()) {
        // The title shows the day in the program's date format, formatted with the C locale.
        const QString format = QString::fromLatin1(ProgramSettings::instance().qtDateFormatLatin1());
        setWindowTitle(tr("Eingabe für den %1").arg(QLocale::c().toString(day, format)));
        // A new appointment starts with the box unticked and the time field disabled, so it stays
        // untimed unless the user ticks the box.
        m_time->setEnabled(false);
    } else {
        load();
    }
    setFixedSize(350, 250);
    m_title->setFocus();
}

void DateWidgetDlg::buildControls()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    auto *grid = new QGridLayout(frame);
    m_title = new QLineEdit(frame);
    m_title->setObjectName(QStringLiteral("title"));
    ColumnLimit::text(m_title, store::TableId::Dtw, col::KURZ);
    ColumnLimit::within(m_title, TitleLength);
    m_category = new QComboBox(frame);
    m_category->addItems(categoryNames());
    m_prio = new QComboBox(frame);
    m_prio->addItems(priorityNames());
    m_timeBox = new QCheckBox(tr("Uhrzeit:"), frame);
    m_time = new QLineEdit(QStringLiteral("12:00"), frame);
    m_time->setObjectName(QStringLiteral("time"));
    ColumnLimit::text(m_time, store::TableId::Dtw, col::TIME);
    // The validator lets only digits, colons and points be typed; typedTime checks the form later.
    m_time->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:.]*")), m_time));
    m_description = new QTextEdit(frame);
    grid->addWidget(new QLabel(tr("Bezeichnung:"), frame), 0, 0);
    grid->addWidget(m_title, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Kategorie:"), frame), 1, 0);
    grid->addWidget(m_category, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Priorität:"), frame), 2, 0);
    grid->addWidget(m_prio, 2, 1, 1, 2);
    grid->addWidget(m_timeBox, 3, 0);
    grid->addWidget(m_time, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Beschreibung:"), frame), 4, 0);
    grid->addWidget(m_description, 5, 0, 1, 4);
    grid->setColumnStretch(3, 300);

    auto *buttons = new DialogButtons(this);
    QPushButton *ok = buttons->addButton(tr("&Ok"));
    buttons->addCancel();
    auto *outer = new QGridLayout(this);
    outer->addWidget(frame, 0, 0, 1, 3);
    outer->addWidget(buttons, 1, 0, 1, 3);
    connect(ok, &QPushButton::clicked, this, &DateWidgetDlg::ok_pressed);
    connect(m_timeBox, &QCheckBox::clicked, this, &DateWidgetDlg::timeChecked);
}

// Every field shows its stored value whole: a title longer than the field
// takes, a category or priority none of the choices names, a time in another
// form. What the user leaves as it was is written back as stored.
void DateWidgetDlg::load()
{
    m_loaded = ObjectDataStore::instance().calendar().getTermin(m_terminId);
    const TERMIN_ &appointment = m_loaded;
    setWindowTitle(tr("Eintrag vom %1 bearbeiten").arg(appointment.dateText));
    m_description->setPlainText(appointment.bem);
    // written later gives back the stored text while the field still shows this value.
    m_text = KeptValue(appointment.bem, m_description->toPlainText());
    if (appointment.kat.isEmpty())
        m_category->setCurrentIndex(-1);
    else
        selectOrAddText(m_category, appointment.kat);
    // Any stored time containing "--" counts as untimed; the field then keeps its default 12:00
    // while disabled.
    const bool timed = !appointment.time.contains(QLatin1String("--"));
    m_timeBox->setChecked(timed);
    m_time->setEnabled(timed);
    if (timed)
        m_time->setText(appointment.time);
    // Taken after the box and field are set, so it records exactly what the form shows for the
    // stored time, for example "--:--" when untimed.
    m_storedTime = KeptValue(appointment.time, shownTime());
    bool number = false;
    const int priority = appointment.prio.toInt(&number);
    // A priority that is not a number, or lies outside the list, leaves the combo box empty (index
    // -1); the stored text is then kept unless the user picks a priority.
    m_prio->setCurrentIndex(number && priority >= 0 && priority < m_prio->count() ? priority : -1);
    m_priority = KeptValue(appointment.prio, QString::number(m_prio->currentIndex()));
    // The title limit is raised to the stored title's length before the text is set, so a long
    // stored title is shown whole.
    ColumnLimit::within(m_title, std::max<int>(TitleLength, appointment.kurz.size()));
    m_title->setText(appointment.kurz);
}

QString DateWidgetDlg::shownTime() const
{
    return m_timeBox->isChecked() ? m_time->text() : NoTime;
}

TERMIN_ DateWidgetDlg::edited() const
{
    TERMIN_ appointment = m_loaded;
    if (m_terminId.isEmpty()) {
        appointment.dateText = m_day.toString(DayFormat);
        // For a new appointment, an empty priority choice is stored as 0.
        appointment.prio = QString::number(std::max(0, m_prio->currentIndex()));
        appointment.bem = m_description->toPlainText();
    } else {
        appointment.prio = m_priority.written(QString::number(m_prio->currentIndex()));
        appointment.bem = m_text.written(m_description->toPlainText());
    }
    // Category and title always come from the fields; an empty category selection gives an empty
    // text.
    appointment.kat = m_category->currentText();
    appointment.kurz = m_title->text();
    // The time is reformatted only for a new appointment or a changed field, so "945" is stored as
    // "09:45".
    if (m_terminId.isEmpty() || m_storedTime.changed(shownTime()))
        appointment.time = m_timeBox->isChecked() ? typedTime(m_time->text()).toString(TimeFormat) : NoTime;
    return appointment;
}

void DateWidgetDlg::timeChecked()
{
    m_time->setEnabled(m_timeBox->isChecked());
}

// The checks speak only of what the user changed: a stored value they would
// refuse is kept as it is, and an appointment left as it was writes nothing.
DateWidgetDlg::Outcome DateWidgetDlg::save()
{
    const bool added = m_terminId.isEmpty();
    const TERMIN_ appointment = edited();
    // An existing appointment left unchanged counts as saved and writes nothing.
    if (!added && appointment == m_loaded)
        return Outcome::Saved;
    MandatoryFields required(this);
    // The title is required for a new appointment, and for an existing one only when the title was
    // changed.
    if (added || appointment.kurz != m_loaded.kurz)
        required.require(m_title, {QMessageBox::Information, tr("Unvollständig"),
                                   tr("Eine Bezeichnung ist sinnvoll, um ein gezieltes Bearbeiten<br>dieses Eintrags "
                                      "zu ermöglichen.<p>Bitte ergänzen Sie den Eintrag \"Bezeichnung!\"")});
    if (!required.confirm())
        return Outcome::NoTitle;
    // The time is checked only when new or changed, so a stored time in another form passes as it
    // is.
    const bool timeTyped = added || m_storedTime.changed(shownTime());
    if (timeTyped && m_timeBox->isChecked() && !typedTime(m_time->text()).isValid()) {
        MessageBoxes::information(this, tr("Uhrzeit..."),
                                  tr("Die Uhrzeit ist inkorrekt!\n\nBitte geben Sie die Uhrzeit als Stunden und "
                                     "Minuten ein,\nz.B. \"10:45\", \"9.45\" oder einfach \"1045\"."));
        m_time->setFocus();
        m_time->selectAll();
        return Outcome::Refused;
    }
    if (!StorableText::check(this))
        return Outcome::Refused;
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    if (!added) {
        store.calendar().modTermin(m_terminId, appointment);
    } else {
        const QString id = store.calendar().addTermin(appointment);
        // The new ID is kept only after a non-empty ID and a clean write, so a later save modifies
        // the appointment instead of adding it again.
        if (id.isEmpty() || !check.ok())
            return Outcome::WriteFailed;
        m_terminId = id;
    }
    return check.ok() ? Outcome::Saved : Outcome::WriteFailed;
}

void DateWidgetDlg::ok_pressed()
{
    // A refusal or a failed write keeps the dialog open.
    if (save() == Outcome::Saved)
        accept();
}

// The close box saves; without a title the message is shown and the window closes unsaved.
void DateWidgetDlg::closeEvent(QCloseEvent *event)
{
    switch (save()) {
    case Outcome::Saved:
        accept();
        event->accept();
        break;
    case Outcome::NoTitle:
        QDialog::closeEvent(event);
        break;
    case Outcome::Refused:
    case Outcome::WriteFailed:
        // A refused time, refused text or failed write keeps the window open.
        event->ignore();
        break;
    }
}

#include "moc_DateWidgetDlg.cpp"
