/*
 * Checks that the diary report builds a fixed HTML page: the currently loaded stock animal from a
 * test herd gives the escaped name in the heading, and the given diary rows are placed unchanged
 * inside the inner table.
 */
#include "TGBuchParser.h"

#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"
#include "StoreStock.h"

#include <gtest/gtest.h>

namespace {

// The diary's rows are HTML by contract and go in unchanged; the animal's name is escaped.
TEST(TGBuchParserTest, WrapsTheDiaryRowsUnderTheCurrentAnimalsName)
{
    DataFolderBuilder herd;
    const QString id = herd.addStammtier("Bella <Sonnenhof>", "weiblich");
    // The heading takes its name from the currently loaded animal, so this load has to succeed
    // before the page is built.
    ASSERT_TRUE(ObjectDataStore::instance().stock().loadCurrentStammtier(id));
    const QString rows = "<tr><td bgcolor=#FFFFAB>01.03.2008</td><td><b>Wurf</b> &amp; mehr</td></tr>";

    const QString html = TGBuchParser(-1, rows).htmlText();
    EXPECT_EQ(html, "<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Tagebuch</title></head>"
                    "<body><table width=100% border=0 bgcolor=#FFFFFF><tr><td><table bgcolor=#E2E2E2 border=0 "
                    "width=100%><tr><td align=\"center\"><font size=+2>Tagebuch für Bella &lt;Sonnenhof&gt;</font>"
                    "</td></tr></table></td></tr><tr><td><hr></td></tr><tr><td></td></tr><tr><td><table width=100% "
                    "border=0 cellpadding=2 cellspacing=2>"
                    + rows + "</table></td></tr></table>");
}

} // namespace
