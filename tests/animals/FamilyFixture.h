/*
 * Test fixture helpers that enter related animals straight through the store instead of through
 * dialogs. stock and foreign create an animal and, where given, its parents; litter and mating
 * record litters and mating entries between ids the test already holds. An empty parent is written
 * as "n" wherever a parent is stored. The ids from foreign and litter are trimmed before they are
 * returned, while stock and mating return theirs as the store gives them.
 */
#pragma once

#include "AnimalsFixture.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "STAMMTIER_.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "ZUCHTPAAR_.h"

// Families entered through the store: stock and foreign-bred animals with
// their parents, litters and mating entries.
class FamilyTest : public AnimalsTest
{
protected:
    // Creates a stock animal with status "1" and the fixed birth text "01.02.2020"; the colour
    // travels separately in a COLOR_ record, and the false passed to addStammtier is kept as
    // given.
    QString stock(const QString &name, const QString &sex, const QString &mother = QString(),
                  const QString &father = QString(), const QString &colour = QString(), const QString &code = QString())
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.status = QStringLiteral("1");
        animal.birthText = QStringLiteral("01.02.2020");
        animal.code = code;
        COLOR_ c;
        c.farbe = colour;
        const QString id = store().stock().addStammtier(animal, c, false);
        // A parent record is written only when at least one parent is named; a missing side is
        // stored as "n", for example mother "12" with no father gives ELTERN_{id, "12", "n"}.
        if (!mother.isEmpty() || !father.isEmpty())
            store().pedigree().modEltern(ELTERN_{id, mother.isEmpty() ? QStringLiteral("n") : mother,
                                      father.isEmpty() ? QStringLiteral("n") : father});
        return id;
    }

    QString foreign(const QString &name, const QString &sex, const QString &mother = QString(),
                    const QString &father = QString())
    {
        FREMDTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        // Foreign animals carry their parents in the record itself, with an empty parent stored as
        // "n", just as stock does.
        animal.mother = mother.isEmpty() ? QStringLiteral("n") : mother;
        animal.father = father.isEmpty() ? QStringLiteral("n") : father;
        return store().foreign().addFremdtier(animal).trimmed();
    }

    QString litter(const QString &mother, const QString &father, const QString &day)
    {
        WURF_ l;
        l.mother = mother;
        l.father = father;
        l.dateText = day;
        return store().litters().addWurf(l).trimmed();
    }

    // A mating entry of the pair put together on the day ("dd.MM.yyyy"), linked to a litter when one is given.
    QString mating(const QString &male, const QString &female, const QString &day, const QString &wurf = QString())
    {
        ZUCHTPAAR_ pair;
        pair.male = male;
        pair.female = female;
        // The day is kept twice: parsed as a QDate for date logic and as the original text. A day
        // in any other format parses to an invalid QDate while the text is still stored.
        pair.together = QDate::fromString(day, QStringLiteral("dd.MM.yyyy"));
        pair.togetherText = day;
        const QString id = store().breeding().addZuchtpaar(pair);
        // The litter link is made only after the pair exists, because setZuchtpaarWurf needs the
        // id that addZuchtpaar returns.
        if (!wurf.isEmpty())
            store().breeding().setZuchtpaarWurf(id, wurf);
        return id;
    }
};
