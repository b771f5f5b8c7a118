/*
 * Checks the plain record types. AHNENBOX_ holds three texts, first, second and third, which
 * setName, setColor and setSex replace in turn. SUCHTREFFER_ and NAMEIDLISTEN_ hold lists that
 * each add call extends by one entry.
 */
#include "AHNENBOX_.h"
#include "NAMEIDLISTEN_.h"
#include "SUCHTREFFER_.h"

#include <QMap>

#include <gtest/gtest.h>

TEST(ValueRecords, MissingPedigreeBoxIsEmpty)
{
    const QMap<QString, AHNENBOX_> boxes{{"7", AHNENBOX_("Rex", "Gold")}};
    // QMap::value gives a default-constructed box for an absent key, and that box must have all
    // three texts empty.
    const AHNENBOX_ missing = boxes.value("8");
    EXPECT_TRUE(missing.first.isEmpty() && missing.second.isEmpty() && missing.third.isEmpty());
}

TEST(ValueRecords, BoxSettersReplaceTheirText)
{
    // The two-text constructor fills first and second and leaves third empty.
    AHNENBOX_ box("12", "u3"); // as a parent pair: mother and father keys
    EXPECT_EQ(box.third, QString());
    box.setName("Rex");
    box.setColor("Gold");
    box.setSex("m");
    EXPECT_EQ(box.first, QStringLiteral("Rex"));
    EXPECT_EQ(box.second, QStringLiteral("Gold"));
    EXPECT_EQ(box.third, QStringLiteral("m"));
}

TEST(ValueRecords, SearchHitsStayParallel)
{
    SUCHTREFFER_ hits;
    EXPECT_TRUE(hits.names.isEmpty() && hits.ids.isEmpty() && hits.codes.isEmpty());
    hits.addName("Rex");
    hits.addId("7");
    hits.addCode("ZB-1");
    hits.addName("Mia");
    hits.addId("u2");
    hits.addCode("Gold");
    EXPECT_EQ(hits.names, (QStringList{"Rex", "Mia"}));
    EXPECT_EQ(hits.ids, (QStringList{"7", "u2"}));
    EXPECT_EQ(hits.codes, (QStringList{"ZB-1", "Gold"}));

    NAMEIDLISTEN_ lists;
    lists.addName("Kapitel");
    lists.addId("3");
    EXPECT_EQ(lists.names, QStringList{"Kapitel"});
    EXPECT_EQ(lists.ids, QStringList{"3"});
}
