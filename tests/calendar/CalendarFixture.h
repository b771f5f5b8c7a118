#pragma once

#include "CalendarEvent.h"
#include "DataFolderBuilder.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class CalendarExtDlg;

// A data folder with the stock animals Bella and Bruno, today the 10th of March
// 2021. Message boxes are recorded and answered from a queue (empty: 0).
class CalendarTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    QString addCage(const QString &name, const QString &cleaned, const QString &nextClean);
    QString addAppointment(const QString &title, const QString &day, const QString &category = "Common",
                           const QString &time = "--:--");
    // A litter of Bella and Bruno on the litter day with the young Flocke
    // (the litter's key and the suffix), reserved for the reservation day; the young's key.
    QString addReservedYoung(const QString &litterDay, const QString &reservationDay,
                             const QString &suffix = "j1");
    // The days of an animal's other events: Bruno handed over and dead, the
    // young handed over, Bella received, and a guest's stay.
    struct AnimalEventDays
    {
        QString handOver, youngHandOver, received, death, stayFrom, stayUntil;
    };
    void addAnimalEvents(const QString &young, const AnimalEventDays &days, const QString &guestName);
    // Rows of a table of the data folder as python3-dbfread reads them.
    QStringList dbfRows(const QString &table, const QStringList &fields) const;

    // The text and the HTML of a day's cell of the month sheet.
    static QString cellText(const CalendarExtDlg &calendar, int day);
    static QString cellHtml(const CalendarExtDlg &calendar, int day);

    std::unique_ptr<DataFolderBuilder> m_builder;
    QString m_bella;
    QString m_bruno;
    QList<MessageRequest> m_shown;
    QList<int> m_answers;
};
