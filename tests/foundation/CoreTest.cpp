/*
 * Covers the small services that other code builds on: lazily made singletons, the object pool,
 * levelled and tagged logging, cached settings and the coordinate helpers of nodes. The logging
 * tests listen to the engine's log and compare the lines that got through, in order. The others
 * call a helper and check its result directly.
 */
#include "engine/core/Log.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/Logging.h"
#include "foundation/core/MyQueue.h"
#include "foundation/core/Singleton.h"
#include "foundation/saves/StoreDataService.h"
#include "foundation/settings/BMSConfig.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

// Counts its own constructions, so a second instance or one made too early would show.
class Counted : public Singleton<Counted> {
public:
    Counted() { ++made; }
    static inline int made = 0;
};

using CoreServices = EngineTest;

TEST_F(CoreServices, ASingletonIsMadeOnceOnFirstUse) {
    EXPECT_EQ(Counted::made, 0);
    Counted& first = Counted::instance();
    EXPECT_EQ(&Counted::instance(), &first);
    EXPECT_EQ(Counted::made, 1);
}

TEST_F(CoreServices, APoolGivesBackTheOldestOrANewOne) {
    MyQueue<std::string> pool;
    const std::shared_ptr<std::string> fresh = pool.Dequeue();
    // An empty pool answers with a newly made, default value, so the caller gets an object and not
    // null.
    EXPECT_EQ(*fresh, "");
    const auto x = std::make_shared<std::string>("x"), y = std::make_shared<std::string>("y");
    pool.Enqueue(x);
    pool.Enqueue(y);
    EXPECT_EQ(pool.Dequeue(), x);
    EXPECT_EQ(pool.Dequeue(), y);
    // Objects that were handed out do not return by themselves: y is still outside, so this is a
    // new one.
    EXPECT_NE(pool.Dequeue(), y);
}

/// Hears the lines that reach the engine's log.
class Logging : public EngineTest {
protected:
    Logging() {
        // The callback captures the fixture and must not run after it is gone, hence the wrapper.
        Log::Listen(self.WhileAlive([this](Log::Severity, const std::string& line) { lines.push_back(line); }));
    }
    std::vector<std::string> lines;
};

class LogLevels : public Logging, public testing::WithParamInterface<std::pair<int, std::vector<std::string>>> {};

TEST_P(LogLevels, AMessageIsWrittenWhenTheLevelReachesIt) {
    // The level is a global setting read at the time of each message. At 0 nothing is written,
    // errors need 1, information needs 3 and debug lines need 4.
    BMSConfig::data.LOGLEVEL = GetParam().first;
    LogManager::Log("debug");
    LogManager::Log("info", LogLevel::Info);
    LogManager::LogWarning("warning");
    LogManager::LogError("error");
    EXPECT_EQ(lines, GetParam().second);
    // Takes away the error logged from level 1 upwards, which the comparison above has already
    // covered.
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Remote, LogLevels,
                         testing::Values(std::pair{0, std::vector<std::string>{}},
                                         std::pair{1, std::vector<std::string>{"error"}},
                                         std::pair{3, std::vector<std::string>{"info", "warning", "error"}},
                                         std::pair{4, std::vector<std::string>{"debug", "info", "warning", "error"}}));

TEST_F(Logging, TaggedLinesNameTheLoggerAndTheFeature) {
    FerolinLogger::Log("Turntable", "x");
    // A single argument is the message itself, so no feature appears in the line.
    FerolinLogger::LogWarning("plain");
    EXPECT_THAT(lines, ElementsAre("FerolinLogger - Turntable - x", "FerolinLogger - plain"));
}

TEST_F(CoreServices, StoredValuesReadAsZeroOrEmptyUntilWritten) {
    EXPECT_EQ(LocalStorageUtil::GetCacheInt("Music"), 0);
    EXPECT_EQ(LocalStorageUtil::GetCacheStr("Music"), "");
    LocalStorageUtil::SetCacheInt("Music", 1);
    EXPECT_EQ(LocalStorageUtil::GetCacheInt("Music"), 1);
    LocalStorageUtil::DeleteCache("Music");
    // Deleting a key that is already gone must do no harm.
    LocalStorageUtil::DeleteCache("Music");
    EXPECT_EQ(LocalStorageUtil::GetCacheInt("Music"), 0);
}

TEST_F(CoreServices, SettingOneCoordinateKeepsTheOthers) {
    const Ref<Node> parent = Node::Create("Parent");
    const Ref<Node> child = Node::Create("Child", parent);
    parent->SetPosition({10, 0, 0});
    child->SetLocalPosition({1, 2, 3});
    SetLocalPosX(child, 5);
    // Sets the world height. The parent stands at height 0, so the local value also becomes 7.
    SetPosY(child, 7);
    EXPECT_EQ(child->LocalPosition(), Vec3(5, 7, 3));
    // The world position adds the parent's 10 to the local 5.
    EXPECT_FLOAT_EQ(GetPosX(child), 15);
    EXPECT_EQ(ToInt(LogLevel::Warning), 2);
}

}  // namespace
