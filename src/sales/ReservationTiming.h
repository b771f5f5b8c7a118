#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

struct AngebotRow;

// Where a reservation stands in time, as the reservations tab groups it: an
// agreed appointment, overdue, ready or still too young, with the text of its
// first column. Overdue counts the days since the ready date, as the ready
// texts do: "ab.fähig seit 20 Tagen" is twenty days past readiness.
struct ReservationTiming
{
    Q_DECLARE_TR_FUNCTIONS(ResWidget)

public:
    // The group codes, kept by the group rows.
    enum Group { TooYoung = 0, Appointment = 1, Overdue = 2, Ready = 3 };

    Group group = Ready;
    QString whenText;          // the appointment with its distance, or the readiness of a young
    bool pastAppointment = false;
    std::optional<int> readyDays; // today minus the ready date; none without a birth date

    // readyAfter: days from birth to readiness; allowedDelay: days after it that count as ready.
    static ReservationTiming of(const AngebotRow &row, const QDate &today, int readyAfter, int allowedDelay);

    // "+N" from the ready date on, the negative number before; empty without a birth date.
    QString readyDaysText() const;

private:
    static QString appointmentSuffix(int days);
    static QString readinessText(int readyDays);
};
