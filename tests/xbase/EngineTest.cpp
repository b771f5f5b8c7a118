#include "XbaseTestFiles.h"

#include "DiskFile.h"
#include "Engine.h"

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Engine;
using xbase::FieldType;
using xbase::Status;

namespace {

const QList<xbase::FieldSpec> Fields{{"ID", FieldType::Character, 7, 0}};

void addRow(xbase::Table &table, const char *id)
{
    table.appendStart();
    table.blank();
    table.assign(0, id);
    ASSERT_EQ(table.append(), Status::Ok);
}

} // namespace

TEST(Engine, FlushAllWritesPendingChangesOfEveryTable)
{
    Engine engine;
    auto a = engine.create(path("a.dbf"), Fields, {});
    auto b = engine.create(path("b.dbf"), Fields, {});
    ASSERT_TRUE(a && b);
    addRow(*a.value(), "1");
    addRow(*b.value(), "2");
    a.value()->assign(0, "AAA");
    b.value()->assign(0, "BBB");
    ASSERT_TRUE(engine.flushAll());
    EXPECT_TRUE(readFile(path("a.dbf")).contains("AAA"));
    EXPECT_TRUE(readFile(path("b.dbf")).contains("BBB"));
}

TEST(Engine, CloseAllClosesEveryTableAndReportsFailure)
{
    Engine engine;
    auto a = engine.create(path("a.dbf"), Fields, {});
    auto b = engine.open(path("a.dbf"), {});
    ASSERT_TRUE(a && b);
    addRow(*a.value(), "1");
    a.value()->assign(0, "X");
    xbase::DiskFile::failWriteAfter(1);
    EXPECT_FALSE(engine.closeAll());
    xbase::DiskFile::failWriteAfter(0);
    EXPECT_TRUE(a.value()->isOpen()); // could not write back: stays open
    EXPECT_FALSE(b.value()->isOpen());
    EXPECT_TRUE(engine.closeAll());
    EXPECT_FALSE(a.value()->isOpen());
    EXPECT_TRUE(readFile(path("a.dbf")).contains("X      "));
}

TEST(Engine, TablesMayOutliveTheEngineAndLeaveItEarly)
{
    std::unique_ptr<xbase::Table> kept;
    {
        Engine engine;
        auto early = engine.create(path("a.dbf"), Fields, {});
        early.value().reset();
        kept = std::move(engine.create(path("b.dbf"), Fields, {}).value());
        ASSERT_TRUE(engine.closeAll());
    }
    EXPECT_FALSE(kept->isOpen());
}

TEST(Engine, OptionsAreHarmless)
{
    Engine engine;
    engine.setExclusive(true);
    engine.optimizeAll();
    engine.optimizeStart();
    engine.unlockAll();
    engine.optimizeSuspend();
    EXPECT_TRUE(engine.create(path("a.dbf"), Fields, {}));
}
