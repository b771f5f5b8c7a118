/*
 * Works out where a reservation stands in time from its offer row and today's date: the days since
 * readiness, the text of the first column and the group the tab sorts it into. of fills readyDays
 * first, because both the first column's text and the group depend on it, and uses the two private
 * helpers for the texts; readyDaysText formats readyDays afterwards.
 */
#include "ReservationTiming.h"

#include "AngebotRow.h"

ReservationTiming ReservationTiming::of(const AngebotRow &row, const QDate &today, int readyAfter, int allowedDelay)
{
    ReservationTiming timing;
    if (row.birth.isValid())
        timing.readyDays = int(row.birth.addDays(readyAfter).daysTo(today));
    const bool hasAppointment = !row.appointmentText.isEmpty();
    if (hasAppointment) {
        timing.whenText = row.appointmentText;
        if (row.appointment.isValid()) {
            const int days = int(today.daysTo(row.appointment));
            timing.whenText += appointmentSuffix(days);
            timing.pastAppointment = days < 0;
        }
    } else if (row.young && timing.readyDays) {
        timing.whenText = readinessText(*timing.readyDays);
    }
    // TooYoung wins even over an appointment, and an appointment wins over overdue: readyDays 10
    // with allowedDelay 7 is Overdue only without an appointment.
    if (timing.readyDays && *timing.readyDays < 0)
        timing.group = TooYoung;
    else if (hasAppointment)
        timing.group = Appointment;
    else if (timing.readyDays && *timing.readyDays > allowedDelay)
        timing.group = Overdue;
    else
        timing.group = Ready;
    return timing;
}

QString ReservationTiming::appointmentSuffix(int days)
{
    switch (days) {
    case 0:
        return tr(", heute");
    case 1:
        return tr(", morgen");
    case -1:
        return tr(", gestern");
    default:
        // Here days is at least 2 or at most -2; a past distance is shown positive, so -5 gives ",
        // vor 5 Tagen".
        return days > 1 ? tr(", in %1 Tagen").arg(days) : tr(", vor %1 Tagen").arg(-days);
    }
}

QString ReservationTiming::readinessText(int readyDays)
{
    if (readyDays == -1)
        return tr("noch einen Tag");
    if (readyDays < -1)
        return tr("noch %1 Tage").arg(-readyDays);
    if (readyDays == 1)
        return tr("ab.fähig seit einem Tag");
    return tr("ab.fähig seit %1 Tagen").arg(readyDays);
}

QString ReservationTiming::readyDaysText() const
{
    if (!readyDays)
        return QString();
    return *readyDays >= 0 ? QStringLiteral("+%1").arg(*readyDays) : QString::number(*readyDays);
}
