#pragma once

#include "DiaryEvent.h"

#include <QCoreApplication>
#include <QList>

struct DIARY_;
struct STAMMTIER_;

// The rows of one stock animal's diary, read through the store by the animal's
// key: its own entries and the events of its records, category by category.
class DiaryEvents
{
    Q_DECLARE_TR_FUNCTIONS(DiaryEvents)

public:
    // The category's rows within the period; hand-over, death and birth whatever the period.
    static QList<DiaryEvent> load(int category, const STAMMTIER_ &animal, const DiaryPeriod &period);

    static DiaryEvent entryRow(const DIARY_ &entry);
    // The HTML row of the printed list; every value escaped.
    static QString listRow(const DiaryEvent &event);
    // An own entry in the printed list keeps its line breaks.
    static QString entryListRow(const DIARY_ &entry);

private:
    static QList<DiaryEvent> entries(const STAMMTIER_ &animal, const DiaryPeriod &period);
    static QList<DiaryEvent> common(const STAMMTIER_ &animal);
    static QList<DiaryEvent> litters(const STAMMTIER_ &animal, const DiaryPeriod &period);
    static QList<DiaryEvent> illnesses(const STAMMTIER_ &animal, const DiaryPeriod &period);
    static QList<DiaryEvent> weighings(const STAMMTIER_ &animal, const DiaryPeriod &period);
    static QList<DiaryEvent> prices(const STAMMTIER_ &animal, const DiaryPeriod &period);
};
